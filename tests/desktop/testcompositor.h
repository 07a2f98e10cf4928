// A compositor of the tests' own (libwayland-server), with a client connected to it in the same
// thread: it offers the bells asked for, and writes down each ring. It is a library of its own,
// whose protocol tables are its own: it reads the protocols as a compositor built from their
// published descriptions does, and the bell as Zelk was built.
#pragma once

#include <vector>

struct wl_display;
struct wl_resource;
struct wl_surface;

class TestCompositor
{
public:
    // What the compositor received: for each ring, the interface and the surface it named.
    struct Ring
    {
        const char *bell;
        wl_resource *surface;
    };

    TestCompositor(bool systemBell, bool gtkShell);
    ~TestCompositor();
    TestCompositor(const TestCompositor &) = delete;
    TestCompositor &operator=(const TestCompositor &) = delete;

    wl_display *client() const { return client_; }

    // A surface of the client's, as Qt's window has; the compositor's resource for it is
    // lastSurface.
    wl_surface *createSurface();

    // The compositor handles what the client has sent it (what the client flushed: nothing
    // flushes for it) and answers; the client reads the answers and dispatches them. Never
    // waits.
    void exchange();

    std::vector<Ring> rings;
    wl_resource *lastSurface = nullptr;

private:
    wl_display *server_ = nullptr;
    wl_display *client_ = nullptr;
};
