/*
 * Implements TestCompositor: one libwayland server display and one client display, joined by a
 * Unix socket pair and run in the calling thread. The server always offers wl_compositor at
 * version 4, and each bell global only when asked. Every global's user data is this object, so the
 * bind handlers and their requests write straight into rings and lastSurface. Nothing moves until
 * exchange() pumps both ends, and createSurface() uses it for each round trip it needs.
 */
#include "testcompositor.h"

#include "gtk-shell-server-protocol.h"
#include "xdg-system-bell-v1-server-protocol.h"

#include <wayland-client.h>
#include <wayland-server.h>

#include <poll.h>
#include <sys/socket.h>

#include <string_view>

namespace {

// The bind handlers pass the TestCompositor given to wl_global_create as each resource's user
// data; this gets it back.
TestCompositor *compositorOf(wl_resource *resource)
{
    return static_cast<TestCompositor *>(wl_resource_get_user_data(resource));
}

// create_surface only makes a version-4 wl_surface resource with no implementation and keeps it as
// lastSurface; create_region is ignored.
void bindCompositor(wl_client *client, void *data, uint32_t version, uint32_t id)
{
    static const struct wl_compositor_interface implementation = {
            [](wl_client *c, wl_resource *r, uint32_t surfaceId) {
                compositorOf(r)->lastSurface =
                        wl_resource_create(c, &wl_surface_interface, 4, surfaceId);
            },
            [](wl_client *, wl_resource *, uint32_t) {}};
    auto *resource = wl_resource_create(client, &wl_compositor_interface, version, id);
    wl_resource_set_implementation(resource, &implementation, data, nullptr);
}

// The first request destroys the bell. The second writes down a ring together with the surface it
// named.
void bindSystemBell(wl_client *client, void *data, uint32_t version, uint32_t id)
{
    static const struct xdg_system_bell_v1_interface implementation = {
            [](wl_client *, wl_resource *r) { wl_resource_destroy(r); },
            [](wl_client *, wl_resource *r, wl_resource *surface) {
                compositorOf(r)->rings.push_back({"xdg_system_bell_v1", surface});
            }};
    auto *resource = wl_resource_create(client, &xdg_system_bell_v1_interface, version, id);
    wl_resource_set_implementation(resource, &implementation, data, nullptr);
}

// Only the third request writes down a ring; the other two are accepted and ignored.
void bindGtkShell(wl_client *client, void *data, uint32_t version, uint32_t id)
{
    static const struct gtk_shell1_interface implementation = {
            [](wl_client *, wl_resource *, uint32_t, wl_resource *) {},
            [](wl_client *, wl_resource *, const char *) {},
            [](wl_client *, wl_resource *r, wl_resource *surface) {
                compositorOf(r)->rings.push_back({"gtk_shell1", surface});
            }};
    auto *resource = wl_resource_create(client, &gtk_shell1_interface, version, id);
    wl_resource_set_implementation(resource, &implementation, data, nullptr);
}

} // namespace

// fds[0] becomes the server's side of the one client, and fds[1] the client display's connection.
// With SOCK_CLOEXEC, neither descriptor passes to a child process.
TestCompositor::TestCompositor(bool systemBell, bool gtkShell)
{
    server_ = wl_display_create();
    int fds[2];
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds);
    wl_client_create(server_, fds[0]);
    wl_global_create(server_, &wl_compositor_interface, 4, this, &bindCompositor);
    if (systemBell)
        wl_global_create(server_, &xdg_system_bell_v1_interface, 1, this, &bindSystemBell);
    if (gtkShell)
        wl_global_create(server_, &gtk_shell1_interface, 1, this, &bindGtkShell);
    client_ = wl_display_connect_to_fd(fds[1]);
}

// The client is disconnected first. The server's clients are then destroyed on purpose, since
// destroying the display would leave them behind.
TestCompositor::~TestCompositor()
{
    wl_display_disconnect(client_);
    // Destroying the display leaves its clients behind.
    wl_display_destroy_clients(server_);
    wl_display_destroy(server_);
}

// Gets the registry and binds wl_compositor when it is announced, then creates a surface. The
// first exchange delivers the globals, so compositor is set before it is used. The second exchange
// lets the server handle create_surface, so lastSurface names this surface when the function
// returns. Destroying the compositor proxy afterwards leaves the surface in place.
wl_surface *TestCompositor::createSurface()
{
    auto *registry = wl_display_get_registry(client_);
    static const wl_registry_listener listener = {
            [](void *data, wl_registry *r, uint32_t name, const char *interface, uint32_t) {
                if (std::string_view(interface) == "wl_compositor")
                    *static_cast<wl_compositor **>(data) = static_cast<wl_compositor *>(
                            wl_registry_bind(r, name, &wl_compositor_interface, 4));
            },
            [](void *, wl_registry *, uint32_t) {}};
    wl_compositor *compositor = nullptr;
    wl_registry_add_listener(registry, &listener, &compositor);
    wl_display_flush(client_);
    exchange();
    wl_surface *surface = wl_compositor_create_surface(compositor);
    wl_display_flush(client_);
    exchange();
    wl_compositor_destroy(compositor);
    wl_registry_destroy(registry);
    return surface;
}

// Four rounds, so that answers to answers also get through. Each round, the server dispatches
// without blocking and flushes to its client. The client then reads only what poll says is already
// there, so the function never waits.
void TestCompositor::exchange()
{
    for (int i = 0; i < 4; ++i) {
        wl_event_loop_dispatch(wl_display_get_event_loop(server_), 0);
        wl_display_flush_clients(server_);
        // prepare_read fails while events are still queued; dispatching them first lets the read
        // go ahead.
        while (wl_display_prepare_read(client_) != 0)
            wl_display_dispatch_pending(client_);
        pollfd ready{wl_display_get_fd(client_), POLLIN, 0};
        if (poll(&ready, 1, 0) > 0)
            wl_display_read_events(client_);
        else
            wl_display_cancel_read(client_);
        wl_display_dispatch_pending(client_);
    }
}
