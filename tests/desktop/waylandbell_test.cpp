// The Wayland bell against a compositor of the test's own (in the same thread): which bell it
// rings for which globals, that it rings the window's surface, that it sends its requests itself,
// and that it never waits for the compositor.
#include "desktop/waylandbell.h"

#include "testcompositor.h"

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <memory>
#include <ostream>
#include <vector>

namespace {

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
    TestCompositor compositor(offer.systemBell, offer.gtkShell);
    const std::unique_ptr<wl_surface, void (*)(wl_surface *)> ownSurface(
            compositor.createSurface(), [](wl_surface *s) { wl_surface_destroy(s); });
    wl_surface *surface = ownSurface.get();
    int fallbacks = 0;
    const std::unique_ptr<zelk::WaylandBell> bell(
            zelk_new_wayland_bell(compositor.client(), [&] { ++fallbacks; }));

    // Three keys before the compositor has answered (it runs in this thread: a bell that waited
    // for it would never return), and one bell rings when the answer comes.
    for (int i = 0; i < 3; ++i)
        bell->ring(surface);
    compositor.exchange();
    EXPECT_EQ(bell->kind(), offer.kind);

    bell->ring(surface);
    compositor.exchange();
    if (!offer.bell) {
        EXPECT_TRUE(compositor.rings.empty());
        EXPECT_EQ(fallbacks, 2);
        return;
    }
    EXPECT_EQ(fallbacks, 0);
    const std::vector<TestCompositor::Ring> expected = {
            {offer.bell, nullptr}, // the early bell, for no surface
            {offer.bell, offer.namesSurface ? compositor.lastSurface : nullptr}};
    // A ring the bell did not flush, or sent other than as the compositor reads the protocol,
    // never arrives.
    ASSERT_EQ(compositor.rings.size(), expected.size()) << "rings the compositor took";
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
