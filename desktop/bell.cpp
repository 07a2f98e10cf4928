#include "desktop/bell.h"
#include "desktop/bell_p.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#ifdef ZELK_THEME_BELL
#include "desktop/themebell.h"
#endif

#ifdef ZELK_WAYLAND_BELL
#include "desktop/lazylibrary.h"
#include "desktop/waylandbell.h"

#include <QtGui/QWindow>
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qpa/qplatformwindow_p.h>
#else
#include <qpa/qplatformnativeinterface.h>
#endif
#endif

namespace zelk {

namespace {

bool offscreenRingsThemeBell = false;

// The sound theme's bell where it is built, else (Windows, macOS) the system's beep.
void ringThemeBellOrBeep()
{
#ifdef ZELK_THEME_BELL
    ringThemeBell();
#else
    QApplication::beep();
#endif
}

#ifdef ZELK_WAYLAND_BELL
wl_display *waylandDisplay()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    return static_cast<wl_display *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
#endif
}

// The compositor's bell, set up at the first bell: a program that never beeps never asks the
// compositor for it. It lives as long as the connection, to the process's end.
WaylandBell *waylandBell()
{
    static WaylandBell *bell = []() -> WaylandBell * {
        wl_display *display = waylandDisplay();
        if (!display)
            return nullptr;
        QLibrary module(QCoreApplication::applicationDirPath() + u'/'
                        + QLatin1String(ZELK_WAYLAND_BELL_MODULE));
        decltype(&zelk_new_wayland_bell) newBell;
        return resolve(module, newBell, "zelk_new_wayland_bell")
                ? newBell(display, ringThemeBellOrBeep)
                : nullptr;
    }();
    return bell;
}

// Qt 6.8 still has no public interface for a window's surface.
wl_surface *waylandSurface(QWidget *window)
{
    QWindow *handle = window ? window->window()->windowHandle() : nullptr;
    if (!handle || !handle->handle())
        return nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto *wayland = handle->nativeInterface<QNativeInterface::Private::QWaylandWindow>();
    return wayland ? wayland->surface() : nullptr;
#else
    return static_cast<wl_surface *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
#endif
}
#endif

} // namespace

void ringBell(QWidget *window)
{
    const QString platform = QGuiApplication::platformName();
#ifdef ZELK_WAYLAND_BELL
    if (platform == u"wayland") {
        if (WaylandBell *bell = waylandBell()) {
            bell->ring(waylandSurface(window));
            return;
        }
    }
#else
    Q_UNUSED(window);
#endif
    // Qt's X11 platform sends the X bell, which the desktop plays; the test platforms ring
    // nothing. Any other platform has no bell of its own.
    const bool testPlatform =
            (platform == u"offscreen" && !offscreenRingsThemeBell) || platform == u"minimal";
    if (platform == u"xcb" || testPlatform)
        QApplication::beep();
    else
        ringThemeBellOrBeep();
}

void ringThemeBellOffscreen()
{
    offscreenRingsThemeBell = true;
}

} // namespace zelk
