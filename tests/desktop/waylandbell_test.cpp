// The Wayland bell against a compositor of the test's own (libwayland-server, in the same
// thread): which bell it rings for which globals, that it rings the window's surface, and that
// it never waits for the compositor.
#include "desktop/waylandbell.h"

#include "gtk-shell-server-protocol.h"
#include "xdg-system-bell-v1-server-protocol.h"

#include <gtest/gtest.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <poll.h>
#include <sys/socket.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {

// What the compositor received: for each ring, the interface and the surface it named.
struct Ring
{
    const char *bell;
    wl_resource *surface;
    bool operator==(const Ring &) const = default;
};

class Compositor
{
public:
    Compositor(bool systemBell, bool gtkShell)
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
    ~Compositor()
    {
        wl_display_disconnect(client_);
        // Destroying the display leaves its clients behind.
        wl_display_destroy_clients(server_);
        wl_display_destroy(server_);
    }

    wl_display *client() const { return client_; }

    // A surface of the client's, as Qt's window has, and the compositor's resource for it.
    wl_surface *createSurface()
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
        exchange();
        wl_surface *surface = wl_compositor_create_surface(compositor);
        exchange();
        wl_compositor_destroy(compositor);
        wl_registry_destroy(registry);
        return surface;
    }

    // Both sides handle what the other sent, without waiting for anything.
    void exchange()
    {
        for (int i = 0; i < 4; ++i) {
            wl_display_flush(client_);
            wl_event_loop_dispatch(wl_display_get_event_loop(server_), 0);
            wl_display_flush_clients(server_);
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

    std::vector<Ring> rings;
    wl_resource *lastSurface = nullptr;

private:
    static void bindCompositor(wl_client *client, void *data, uint32_t version, uint32_t id)
    {
        static const struct wl_compositor_interface implementation = {
                [](wl_client *c, wl_resource *r, uint32_t surfaceId) {
                    auto *self = static_cast<Compositor *>(wl_resource_get_user_data(r));
                    self->lastSurface = wl_resource_create(c, &wl_surface_interface, 4, surfaceId);
                },
                [](wl_client *, wl_resource *, uint32_t) {}};
        auto *resource = wl_resource_create(client, &wl_compositor_interface, version, id);
        wl_resource_set_implementation(resource, &implementation, data, nullptr);
    }
    static void bindSystemBell(wl_client *client, void *data, uint32_t version, uint32_t id)
    {
        static const struct xdg_system_bell_v1_interface implementation = {
                [](wl_client *, wl_resource *r) { wl_resource_destroy(r); },
                [](wl_client *, wl_resource *r, wl_resource *surface) {
                    static_cast<Compositor *>(wl_resource_get_user_data(r))
                            ->rings.push_back({"xdg_system_bell_v1", surface});
                }};
        auto *resource = wl_resource_create(client, &xdg_system_bell_v1_interface, version, id);
        wl_resource_set_implementation(resource, &implementation, data, nullptr);
    }
    static void bindGtkShell(wl_client *client, void *data, uint32_t version, uint32_t id)
    {
        static const struct gtk_shell1_interface implementation = {
                [](wl_client *, wl_resource *, uint32_t, wl_resource *) {},
                [](wl_client *, wl_resource *, const char *) {},
                [](wl_client *, wl_resource *r, wl_resource *surface) {
                    static_cast<Compositor *>(wl_resource_get_user_data(r))
                            ->rings.push_back({"gtk_shell1", surface});
                }};
        auto *resource = wl_resource_create(client, &gtk_shell1_interface, version, id);
        wl_resource_set_implementation(resource, &implementation, data, nullptr);
    }

    wl_display *server_ = nullptr;
    wl_display *client_ = nullptr;
};

using Kind = zelk::WaylandBell::Kind;

struct Offer
{
    const char *name;
    bool systemBell;
    bool gtkShell;
    Kind kind;
    const char *bell; // the global that rings, or nullptr for the fallback
    bool namesSurface; // whether the ring names the window's surface
};

void PrintTo(const Offer &offer, std::ostream *out)
{
    *out << offer.name;
}

class WaylandBellTest : public testing::TestWithParam<Offer>
{
};

TEST_P(WaylandBellTest, RingsTheBellTheCompositorOffers)
{
    const Offer offer = GetParam();
    Compositor compositor(offer.systemBell, offer.gtkShell);
    const std::unique_ptr<wl_surface, void (*)(wl_surface *)> ownSurface(
            compositor.createSurface(), [](wl_surface *s) { wl_surface_destroy(s); });
    wl_surface *surface = ownSurface.get();
    int fallbacks = 0;
    zelk::WaylandBell bell(compositor.client(), [&] { ++fallbacks; });

    // Three keys before the compositor has answered: nothing waits, and one bell rings then.
    for (int i = 0; i < 3; ++i)
        bell.ring(surface);
    EXPECT_EQ(bell.kind(), Kind::Unknown);
    EXPECT_TRUE(compositor.rings.empty());
    compositor.exchange();
    EXPECT_EQ(bell.kind(), offer.kind);

    bell.ring(surface);
    compositor.exchange();
    if (!offer.bell) {
        EXPECT_TRUE(compositor.rings.empty());
        EXPECT_EQ(fallbacks, 2);
        return;
    }
    EXPECT_EQ(fallbacks, 0);
    const std::vector<Ring> expected = {
            {offer.bell, nullptr}, // the early bell, for no surface
            {offer.bell, offer.namesSurface ? compositor.lastSurface : nullptr}};
    ASSERT_EQ(compositor.rings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_STREQ(compositor.rings[i].bell, expected[i].bell) << "ring " << i;
        EXPECT_EQ(compositor.rings[i].surface, expected[i].surface) << "ring " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
        Offers, WaylandBellTest,
        testing::Values(
                Offer{"SystemBellFirst", true, true, Kind::SystemBell, "xdg_system_bell_v1", true},
                Offer{"SystemBellOnly", true, false, Kind::SystemBell, "xdg_system_bell_v1", true},
                Offer{"GtkShell", false, true, Kind::GtkShell, "gtk_shell1", false},
                Offer{"Neither", false, false, Kind::Fallback, nullptr, false}),
        [](const testing::TestParamInfo<Offer> &info) { return info.param.name; });

} // namespace
