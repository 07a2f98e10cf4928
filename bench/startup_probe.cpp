// Starts one window the way the program starts, and when the window has been painted for the
// first time prints the moment (CLOCK_MONOTONIC, nanoseconds) and the peak resident memory.
// Built twice: with PROBE_ZELK the real converter window, without it a bare window with the
// same controls. Both start as the program does (prepareApplication: the user's language from
// LANGUAGE with the same translations, the same dialog font), so that only what the converter
// adds is measured; the Zelk probe also follows the desktop's appearance, as the program does.
// Given "--about", the Zelk probe then opens the About window once and prints how long that took
// to its first paint.

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include "app/startup.h"

#ifdef PROBE_ZELK
#include "converter/form1.h"
#include "desktop/appearance.h"
#endif

namespace {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Calls back once, after the first paint of a top-level window that `accepts`: a zero timer
// fires when the whole window has been painted and flushed.
class FirstPaint : public QObject
{
public:
    template<typename Accepts, typename Done>
    FirstPaint(Accepts accepts, Done done)
        : accepts_(accepts)
        , done_(done)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && accepts_(watched)) {
            fired_ = true;
            auto *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, [this, window] { done_(window); });
        }
        return false;
    }

private:
    std::function<bool(QObject *)> accepts_;
    std::function<void(QWidget *)> done_;
    bool fired_ = false;
};

#ifndef PROBE_ZELK
// The converter's texts, in the language installed.
QString text(const char *english)
{
    return QCoreApplication::translate("zelk::Form1", english);
}

// The same controls as the converter, with the same texts, built the plainest way Qt allows.
class BareWindow : public QMainWindow
{
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Zelk"));
        auto *client = new QWidget(this);
        client->setFixedSize(313, 121);
        setCentralWidget(client);
        const char *captions[] = {"&Hexadecimal:", "&Decimal:", "&Octadecimal:", "&Binary:"};
        for (int row = 0; row < 4; ++row) {
            auto *label = new QLabel(text(captions[row]), client);
            label->setGeometry(8, 8 + 24 * row, 65, 17);
            auto *edit = new QLineEdit(QStringLiteral("0"), client);
            edit->setGeometry(80, 8 + 24 * row, 177, 19);
            label->setBuddy(edit);
        }
        auto *button = new QPushButton(QStringLiteral("&CE"), client);
        button->setGeometry(264, 8, 41, 25);
        QMenu *menu = menuBar()->addMenu(text("&Menu"));
        menu->addAction(text("&About Zelk"));
        menu->addSeparator();
        menu->addAction(text("E&xit Zelk"), this, &QWidget::close);
    }
};
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool about = app.arguments().contains(QStringLiteral("--about"));

    FirstPaint shown([](QObject *window) { return !qobject_cast<QDialog *>(window); },
                     [&](QWidget *) {
                         // Under callgrind, the instructions from exec to here go in one dump.
                         CALLGRIND_DUMP_STATS_AT("first paint");
                         std::printf("first_paint_ns=%lld vmhwm_kib=%ld\n", nowNs(),
                                     peakResidentKiB());
                         std::fflush(stdout);
                         if (!about)
                             QApplication::quit();
                     });

    zelk::prepareApplication();
#ifdef PROBE_ZELK
    zelk::followDesktopAppearance();
    zelk::Form1 window;
    long long aboutStart = 0;
    FirstPaint aboutShown(
            [](QObject *window) { return qobject_cast<QDialog *>(window) != nullptr; },
            [&](QWidget *dialog) {
                std::printf("about_first_paint_ns=%lld\n", nowNs() - aboutStart);
                std::fflush(stdout);
                static_cast<QDialog *>(dialog)->accept();
                QApplication::quit();
            });
    if (about) {
        // Once the converter is up, the About command, as the menu gives it.
        QTimer::singleShot(200, [&] {
            aboutStart = nowNs();
            window.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        });
    }
#else
    BareWindow window;
#endif
    window.show();
    return app.exec();
}
