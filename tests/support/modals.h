// Modal windows in GUI tests: answer the ones a test expects, fail on the ones it does not,
// and never hang.
#pragma once

#include <QtCore/QPointer>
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

// The modal window a test is inspecting (see whileModal): expected, however long it stays.
inline QPointer<QWidget> &inspectedModal()
{
    static QPointer<QWidget> inspected;
    return inspected;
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
            inspectedModal() = modal;
            inspect(modal);
            inspectedModal() = nullptr;
        }
    });
    poll.start();
    open();
    return seen;
}

// Closes any modal window nobody inspects that is still open after a while (seen at two ticks
// in a row), and remembers its title, so a test that opens one by mistake fails instead of
// hanging. A modal window that merely happens to be open at one tick is left alone. At the end
// of the test (unexpectedAtEnd), every modal window still open is unexpected too: a test ends
// before two ticks, and one opened without blocking (QDialog::open) holds up nothing.
class ModalWatchdog : public QObject
{
public:
    explicit ModalWatchdog(int patienceMs = 2000)
    {
        timer_.setInterval(patienceMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal == inspectedModal())
                modal = nullptr;
            if (modal && modal == lastSeen_) {
                unexpected_.append(nameOf(modal));
                modal->close();
                modal = nullptr;
            }
            lastSeen_ = modal;
        });
        timer_.start();
    }
    // The titles of the unexpected modal windows, those still open now included, which it
    // closes: for the end of the test.
    QStringList unexpectedAtEnd()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->isModal() && window != inspectedModal()) {
                unexpected_.append(nameOf(window));
                window->close();
            }
        }
        return unexpected_;
    }

private:
    // Its title; one without a title is named all the same, so that it still fails the test.
    static QString nameOf(const QWidget *window)
    {
        return window->windowTitle().isEmpty()
                ? QStringLiteral("an untitled %1").arg(window->metaObject()->className())
                : window->windowTitle();
    }

    QTimer timer_;
    QPointer<QWidget> lastSeen_;
    QStringList unexpected_;
};

} // namespace zelk::testing
