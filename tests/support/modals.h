// Modal windows in GUI tests: answer the ones a test expects, fail on the ones it does not,
// and never hang.
#pragma once

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <functional>

namespace zelk::testing {

struct SeenMessageBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
};

// Runs the action and answers, with its first button, every message box it opens. Returns
// what the boxes showed, in order.
inline QList<SeenMessageBox> answeringMessageBoxes(const std::function<void()> &action)
{
    QList<SeenMessageBox> seen;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.append({box->windowTitle(), box->text(), box->icon(),
                     static_cast<int>(box->buttons().size())});
        box->buttons().constFirst()->click();
    });
    answer.start();
    action();
    return seen;
}

// Runs `open`, which shows a modal window and returns once it is closed, and meanwhile runs
// `inspect` on that window; `inspect` is to close it. Returns whether a modal window came up.
inline bool whileModal(const std::function<void()> &open,
                       const std::function<void(QWidget *)> &inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll.stop();
            seen = true;
            inspect(modal);
        }
    });
    poll.start();
    open();
    return seen;
}

// Closes any modal window that is still open after a while, and remembers its title, so a
// test that opens one by mistake fails instead of hanging.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(int patienceMs = 2000)
    {
        timer_.setInterval(patienceMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                unexpected_.append(modal->windowTitle());
                modal->close();
            }
        });
        timer_.start();
    }
    const QStringList &unexpected() const { return unexpected_; }

private:
    QTimer timer_;
    QStringList unexpected_;
};

} // namespace zelk::testing
