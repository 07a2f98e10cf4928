#include "desktop/waylandbell.h"

#include <wayland-client-core.h>
#include <wayland-client-protocol.h>

#include <cstring>
#include <type_traits>

#include <dlfcn.h>

namespace {

// libwayland-client, as Qt's Wayland platform loaded it: the program does not link it, so that
// starting on another platform costs nothing.
struct WaylandClient
{
    decltype(&wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&wl_proxy_add_listener) addListener = nullptr;
    decltype(&wl_proxy_get_version) getVersion = nullptr;
    decltype(&wl_proxy_destroy) destroy = nullptr;
    decltype(&wl_display_flush) flush = nullptr;
    const wl_interface *registry = nullptr;
    const wl_interface *callback = nullptr;
};

const WaylandClient *waylandClient()
{
    static const WaylandClient *client = []() -> const WaylandClient * {
        void *library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return nullptr;
        auto *c = new WaylandClient;
        const auto get = [library](auto &pointer, const char *name) {
            pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(
                    dlsym(library, name));
            return pointer != nullptr;
        };
        if (get(c->marshalFlags, "wl_proxy_marshal_flags")
            && get(c->addListener, "wl_proxy_add_listener")
            && get(c->getVersion, "wl_proxy_get_version") && get(c->destroy, "wl_proxy_destroy")
            && get(c->flush, "wl_display_flush") && get(c->registry, "wl_registry_interface")
            && get(c->callback, "wl_callback_interface"))
            return c;
        delete c;
        return nullptr;
    }();
    return client;
}

} // namespace

// The protocols' own functions call the library's through these.
#define wl_proxy_marshal_flags waylandClient()->marshalFlags
#define wl_proxy_get_version waylandClient()->getVersion
#define wl_proxy_destroy waylandClient()->destroy
#include "gtk-shell-client-protocol.h"
#include "xdg-system-bell-v1-client-protocol.h"
#undef wl_proxy_marshal_flags
#undef wl_proxy_get_version
#undef wl_proxy_destroy

// The protocols' tables name wl_surface as the type of some arguments; the client side uses only
// its name, and this stands in for libwayland-client's own table (see ui/CMakeLists.txt).
extern "C" const wl_interface zelk_wl_surface_interface = {"wl_surface", 6, 0, nullptr, 0, nullptr};

namespace zelk {

bool WaylandBell::available()
{
    return waylandClient() != nullptr;
}

WaylandBell::WaylandBell(wl_display *display, std::function<void()> fallback)
    : display_(display)
    , fallback_(std::move(fallback))
{
    static const wl_registry_listener registryListener = {&global, &globalRemove};
    static const wl_callback_listener listedListener = {&listed};
    const WaylandClient &wl = *waylandClient();
    auto *proxy = reinterpret_cast<wl_proxy *>(display_);
    registry_ = reinterpret_cast<wl_registry *>(wl.marshalFlags(
            proxy, WL_DISPLAY_GET_REGISTRY, wl.registry, wl.getVersion(proxy), 0, nullptr));
    wl.addListener(
            reinterpret_cast<wl_proxy *>(registry_),
            reinterpret_cast<void (**)()>(const_cast<wl_registry_listener *>(&registryListener)),
            this);
    // The compositor answers the sync after it has listed every global.
    sync_ = reinterpret_cast<wl_callback *>(
            wl.marshalFlags(proxy, WL_DISPLAY_SYNC, wl.callback, wl.getVersion(proxy), 0, nullptr));
    wl.addListener(
            reinterpret_cast<wl_proxy *>(sync_),
            reinterpret_cast<void (**)()>(const_cast<wl_callback_listener *>(&listedListener)),
            this);
    wl.flush(display_); // never blocks: what the socket does not take waits for Qt's
}

WaylandBell::~WaylandBell()
{
    const WaylandClient &wl = *waylandClient();
    if (sync_)
        wl.destroy(reinterpret_cast<wl_proxy *>(sync_));
    if (systemBell_)
        xdg_system_bell_v1_destroy(systemBell_);
    if (gtkShell_)
        gtk_shell1_destroy(gtkShell_); // a request-less destroy: gtk_shell1 has no destructor
    wl.destroy(reinterpret_cast<wl_proxy *>(registry_));
}

namespace {

void *bind(wl_registry *registry, std::uint32_t name, const wl_interface *interface)
{
    const std::uint32_t version = 1; // all the bell needs
    auto *proxy = reinterpret_cast<wl_proxy *>(registry);
    return waylandClient()->marshalFlags(proxy, WL_REGISTRY_BIND, interface, version, 0, name,
                                         interface->name, version, nullptr);
}

} // namespace

void WaylandBell::global(void *data, wl_registry *registry, std::uint32_t name,
                         const char *interface, std::uint32_t)
{
    auto *bell = static_cast<WaylandBell *>(data);
    if (!bell->systemBell_ && std::strcmp(interface, xdg_system_bell_v1_interface.name) == 0) {
        bell->systemBell_ = static_cast<xdg_system_bell_v1 *>(
                bind(registry, name, &xdg_system_bell_v1_interface));
    } else if (!bell->gtkShell_ && std::strcmp(interface, gtk_shell1_interface.name) == 0) {
        bell->gtkShell_ = static_cast<gtk_shell1 *>(bind(registry, name, &gtk_shell1_interface));
    }
}

void WaylandBell::globalRemove(void *, wl_registry *, std::uint32_t) { }

void WaylandBell::listed(void *data, wl_callback *callback, std::uint32_t)
{
    auto *bell = static_cast<WaylandBell *>(data);
    waylandClient()->destroy(reinterpret_cast<wl_proxy *>(callback));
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
    waylandClient()->flush(display_);
}

} // namespace zelk
