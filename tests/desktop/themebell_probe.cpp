// Rings the sound theme's bell once, then gives the bell's own thread a moment to play before it
// ends.
#include "desktop/themebell.h"

#include <QtGui/QGuiApplication>

#include <chrono>
#include <thread>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    zelk::ringThemeBell();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return 0;
}
