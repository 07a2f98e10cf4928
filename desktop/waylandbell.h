// The bell on Wayland: whichever bell the compositor offers, else a fallback. A module of its own,
// linked with libwayland-client: the program loads it on Wayland only, at the first bell, where
// Qt's Wayland platform has loaded libwayland-client already; linked into the program it would
// cost every start on any platform.
#pragma once

#include <functional>

struct wl_display;
struct wl_surface;

namespace zelk {

// Rings the standard xdg_system_bell_v1 where the compositor offers it (GNOME 47 and later),
// else GNOME's gtk_shell1 bell, else the fallback. It asks the compositor for its globals once,
// when made, and never waits for the answer: a bell rung before the answer came is rung when it
// comes. Its objects live on the display's default queue, which the program's event loop
// dispatches (Qt's Wayland platform does).
class WaylandBell
{
public:
    enum class Kind { Unknown, SystemBell, GtkShell, Fallback };

    virtual ~WaylandBell() = default;
    // `surface` is the window's, or null. A bell rung before the compositor's answer is rung
    // for no surface: by then the window could be gone.
    virtual void ring(wl_surface *surface) = 0;
    // Which bell rings; Unknown until the compositor has listed its globals.
    virtual Kind kind() const = 0;
};

} // namespace zelk

// The module's one entry point.
extern "C" zelk::WaylandBell *zelk_new_wayland_bell(wl_display *display,
                                                    std::function<void()> fallback);
