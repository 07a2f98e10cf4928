#include "waylandbell.h"

#include "gtk-shell-client-protocol.h"
#include "xdg-system-bell-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstring>

namespace zelk {

WaylandBell::WaylandBell(wl_display *display, std::function<void()> fallback)
    : display_(display)
    , fallback_(std::move(fallback))
{
    static const wl_registry_listener registryListener = {&global, &globalRemove};
    static const wl_callback_listener listedListener = {&listed};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &registryListener, this);
    // The compositor answers the sync after it has listed every global.
    sync_ = wl_display_sync(display_);
    wl_callback_add_listener(sync_, &listedListener, this);
    wl_display_flush(display_); // never blocks: what the socket does not take waits for Qt's
}

WaylandBell::~WaylandBell()
{
    if (sync_)
        wl_callback_destroy(sync_);
    if (systemBell_)
        xdg_system_bell_v1_destroy(systemBell_);
    if (gtkShell_)
        gtk_shell1_destroy(gtkShell_); // a request-less destroy: gtk_shell1 has no destructor
    wl_registry_destroy(registry_);
}

void WaylandBell::global(void *data, wl_registry *registry, std::uint32_t name,
                         const char *interface, std::uint32_t)
{
    auto *bell = static_cast<WaylandBell *>(data);
    // Version 1 of each is all the bell needs.
    if (!bell->systemBell_ && std::strcmp(interface, xdg_system_bell_v1_interface.name) == 0) {
        bell->systemBell_ = static_cast<xdg_system_bell_v1 *>(
                wl_registry_bind(registry, name, &xdg_system_bell_v1_interface, 1));
    } else if (!bell->gtkShell_ && std::strcmp(interface, gtk_shell1_interface.name) == 0) {
        bell->gtkShell_ = static_cast<gtk_shell1 *>(
                wl_registry_bind(registry, name, &gtk_shell1_interface, 1));
    }
}

void WaylandBell::globalRemove(void *, wl_registry *, std::uint32_t) { }

void WaylandBell::listed(void *data, wl_callback *callback, std::uint32_t)
{
    auto *bell = static_cast<WaylandBell *>(data);
    wl_callback_destroy(callback);
    bell->sync_ = nullptr;
    bell->kind_ = bell->systemBell_ ? Kind::SystemBell
            : bell->gtkShell_       ? Kind::GtkShell
                                    : Kind::Fallback;
    if (bell->pending_) {
        bell->pending_ = false;
        bell->ringNow(nullptr);
    }
}

void WaylandBell::ring(wl_surface *surface)
{
    if (kind_ == Kind::Unknown)
        pending_ = true; // one bell however many keys came before the answer
    else
        ringNow(surface);
}

void WaylandBell::ringNow(wl_surface *surface)
{
    switch (kind_) {
    case Kind::SystemBell:
        xdg_system_bell_v1_ring(systemBell_, surface);
        break;
    case Kind::GtkShell:
        // For no surface in particular: naming the window would take a gtk_surface1 of our own
        // for Qt's surface, which the compositor allows only once per surface.
        gtk_shell1_system_bell(gtkShell_, nullptr);
        break;
    case Kind::Fallback:
        if (fallback_)
            fallback_();
        return;
    case Kind::Unknown:
        return;
    }
    wl_display_flush(display_);
}

} // namespace zelk
