// The bell on Wayland: whichever bell the compositor offers, else a fallback.
#pragma once

#include <cstdint>
#include <functional>

struct gtk_shell1;
struct wl_callback;
struct wl_display;
struct wl_registry;
struct wl_surface;
struct xdg_system_bell_v1;

namespace zelk {

// Rings the standard xdg_system_bell_v1 where the compositor offers it (GNOME 47, Plasma 6),
// else GNOME's gtk_shell1 bell, else `fallback`. It asks the compositor for its globals once,
// when made, and never waits for the answer: a bell rung before the answer came is rung when it
// comes. Its objects live on the display's default queue, which the program's event loop
// dispatches (Qt's Wayland platform does).
class WaylandBell
{
public:
    enum class Kind { Unknown, SystemBell, GtkShell, Fallback };

    // Whether the process has libwayland-client loaded (Qt's Wayland platform loads it): the
    // bell calls it there, and never loads it.
    static bool available();

    WaylandBell(wl_display *display, std::function<void()> fallback);
    ~WaylandBell();
    WaylandBell(const WaylandBell &) = delete;
    WaylandBell &operator=(const WaylandBell &) = delete;

    // `surface` is the window's, or null. A bell rung before the compositor's answer is rung
    // for no surface: by then the window could be gone.
    void ring(wl_surface *surface);
    // Which bell rings; Unknown until the compositor has listed its globals.
    Kind kind() const { return kind_; }

private:
    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                       std::uint32_t version);
    static void globalRemove(void *data, wl_registry *registry, std::uint32_t name);
    static void listed(void *data, wl_callback *callback, std::uint32_t serial);
    void ringNow(wl_surface *surface);

    wl_display *display_;
    std::function<void()> fallback_;
    wl_registry *registry_ = nullptr;
    wl_callback *sync_ = nullptr;
    xdg_system_bell_v1 *systemBell_ = nullptr;
    gtk_shell1 *gtkShell_ = nullptr;
    Kind kind_ = Kind::Unknown;
    bool pending_ = false;
};

} // namespace zelk
