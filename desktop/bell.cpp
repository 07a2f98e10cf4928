#include "desktop/bell.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#ifdef ZELK_DESKTOP_BELLS
#include "desktop/themebell.h"
#include "desktop/waylandbell.h"

#include <QtGui/QWindow>
#include <qpa/qplatformnativeinterface.h>
#endif

namespace zelk {

#ifdef ZELK_DESKTOP_BELLS
namespace {

// The compositor's bell, set up at the first bell: a program that never beeps never asks the
// compositor for it. It lives as long as the connection, to the process's end.
WaylandBell *waylandBell()
{
    static WaylandBell *bell = [] {
        auto *display = static_cast<wl_display *>(
                QGuiApplication::platformNativeInterface()->nativeResourceForIntegration(
                        "wl_display"));
        return display && WaylandBell::available() ? new WaylandBell(display, ringThemeBell)
                                                   : nullptr;
    }();
    return bell;
}

wl_surface *waylandSurface(QWidget *window)
{
    QWindow *handle = window ? window->window()->windowHandle() : nullptr;
    if (!handle || !handle->handle())
        return nullptr;
    return static_cast<wl_surface *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
}

} // namespace
#endif

void ringBell(QWidget *window)
{
#ifdef ZELK_DESKTOP_BELLS
    const QString platform = QGuiApplication::platformName();
    if (platform == u"wayland") {
        if (WaylandBell *bell = waylandBell())
            bell->ring(waylandSurface(window));
        else
            ringThemeBell();
        return;
    }
    // Qt's X11 platform sends the X bell, which the desktop plays; the test platforms ring
    // nothing. Any other platform has no bell of its own.
    if (platform != u"xcb" && platform != u"offscreen" && platform != u"minimal") {
        ringThemeBell();
        return;
    }
#else
    Q_UNUSED(window);
#endif
    QApplication::beep();
}

} // namespace zelk
