// Rings the sound theme's bell once, and ends when the stand-in for libcanberra has written what
// became of it (the bell's thread first loads GIO and libcanberra).
#include "desktop/themebell.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zelk::ringThemeBell();
    const QString log = qEnvironmentVariable("ZELK_FAKE_CANBERRA_LOG");
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (QFileInfo(log).size() == 0) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "libcanberra heard nothing of the bell in 30 s\n");
            return 1;
        }
        QThread::msleep(10);
    }
    return 0;
}
