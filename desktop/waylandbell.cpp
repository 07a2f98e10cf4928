/*
 * Builds the Wayland bell. When made, it asks for the registry and sends a sync. Each listed
 * global is checked, and the first xdg_system_bell_v1 and gtk_shell1 globals are bound. The sync's
 * answer fixes which kind rings. A ring before that answer only sets pending_, and the answer
 * rings it once for no surface. Everything runs on the display's default queue, so the event loop
 * must dispatch it.
 */
#include "desktop/waylandbell.h"

#include "gtk-shell-client-protocol.h"
#include "xdg-system-bell-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstring>

namespace zelk {

namespace {

class CompositorBell final : public WaylandBell
{
public:
    CompositorBell(wl_display *display, std::function<void()> fallback)
        : display_(display)
        , fallback_(std::move(fallback))
    {
        // Static, because libwayland keeps a pointer to each listener for as long as its proxy
        // lives.
        static const wl_registry_listener registryListener = {&global, &globalRemove};
        static const wl_callback_listener listedListener = {&listed};
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &registryListener, this);
        // The compositor answers the sync after it has listed every global.
        sync_ = wl_display_sync(display_);
        wl_callback_add_listener(sync_, &listedListener, this);
        wl_display_flush(display_); // never blocks: what the socket does not take waits for Qt's
    }

    ~CompositorBell() override
    {
        if (sync_)
            wl_callback_destroy(sync_);
        if (systemBell_)
            xdg_system_bell_v1_destroy(systemBell_);
        if (gtkShell_)
            gtk_shell1_destroy(gtkShell_); // a request-less destroy: gtk_shell1 has no destructor
        wl_registry_destroy(registry_);
    }

    CompositorBell(const CompositorBell &) = delete;
    CompositorBell &operator=(const CompositorBell &) = delete;

    void ring(wl_surface *surface) override
    {
        if (kind_ == Kind::Unknown)
            pending_ = true; // one bell however many keys came before the answer
        else
            ringNow(surface);
    }

    Kind kind() const override { return kind_; }

private:
    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                       std::uint32_t)
    {
        auto *bell = static_cast<CompositorBell *>(data);
        // Version 1 is bound whatever version the compositor offers in the unnamed last argument.
        const std::uint32_t version = 1; // all the bell needs
        // The null check keeps the first global of a name if the compositor lists it twice, so a
        // second bind cannot overwrite and leak the first proxy.
        if (!bell->systemBell_ && std::strcmp(interface, xdg_system_bell_v1_interface.name) == 0) {
            bell->systemBell_ = static_cast<xdg_system_bell_v1 *>(
                    wl_registry_bind(registry, name, &xdg_system_bell_v1_interface, version));
        } else if (!bell->gtkShell_ && std::strcmp(interface, gtk_shell1_interface.name) == 0) {
            bell->gtkShell_ = static_cast<gtk_shell1 *>(
                    wl_registry_bind(registry, name, &gtk_shell1_interface, version));
        }
    }

    // A removed global is ignored: a bound proxy stays and goes on being used.
    static void globalRemove(void *, wl_registry *, std::uint32_t) { }

    static void listed(void *data, wl_callback *callback, std::uint32_t)
    {
        auto *bell = static_cast<CompositorBell *>(data);
        // The callback is freed in its own handler, and sync_ is cleared so the destructor does
        // not free it again.
        wl_callback_destroy(callback);
        bell->sync_ = nullptr;
        // The system bell wins where both are offered; with neither, e.g. on a compositor without
        // GNOME's protocols, the kind is Fallback.
        bell->kind_ = bell->systemBell_ ? Kind::SystemBell
                : bell->gtkShell_       ? Kind::GtkShell
                                        : Kind::Fallback;
        if (bell->pending_) {
            bell->pending_ = false;
            // The surface of the early ring was never stored.
            bell->ringNow(nullptr);
        }
    }

    void ringNow(wl_surface *surface)
    {
        switch (kind_) {
        case Kind::SystemBell:
            xdg_system_bell_v1_ring(systemBell_, surface);
            break;
        case Kind::GtkShell:
            // For no surface in particular: naming the window would take a gtk_surface1 of our
            // own for Qt's surface, which the compositor allows only once per surface.
            gtk_shell1_system_bell(gtkShell_, nullptr);
            break;
        case Kind::Fallback:
            // An empty fallback leaves the bell silent.
            if (fallback_)
                fallback_();
            // No Wayland request was made, so there is nothing to flush.
            return;
        case Kind::Unknown:
            return;
        }
        // Sends the ring at once rather than at the event loop's next flush.
        wl_display_flush(display_);
    }

    wl_display *display_;
    std::function<void()> fallback_;
    wl_registry *registry_ = nullptr;
    wl_callback *sync_ = nullptr;
    xdg_system_bell_v1 *systemBell_ = nullptr;
    gtk_shell1 *gtkShell_ = nullptr;
    Kind kind_ = Kind::Unknown;
    bool pending_ = false;
};

} // namespace

} // namespace zelk

// Returns an object made with new, whose kind stays Unknown until the event loop dispatches the
// sync's answer.
zelk::WaylandBell *zelk_new_wayland_bell(wl_display *display, std::function<void()> fallback)
{
    return new zelk::CompositorBell(display, std::move(fallback));
}
