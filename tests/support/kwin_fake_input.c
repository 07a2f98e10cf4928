// Keys and the pointer for the desktops stage's KWin session, through KWin's fake-input
// protocol: KWin 5 offers no virtual keyboard to wtype. Reads one event a line from standard
// input and answers "ok" once KWin has had it:
//   key CODE 1|0       an evdev key code pressed or released
//   button CODE 1|0    an evdev button code pressed or released
//   move X Y           the pointer to X, Y (logical pixels)
// KWin offers the protocol only to a program named by absolute path in the Exec= of a desktop
// entry that asks for it (X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input).
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake_input;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version)
{
    (void)data;
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_input: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr,
                "kwin_fake_input: the compositor offers no org_kde_kwin_fake_input "
                "version 4 to this program\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake_input, "Zelk desktops stage", "keys for the test");
    if (wl_display_roundtrip(display) < 0)
        return 1;
    printf("ready\n");
    fflush(stdout);

    char line[128];
    while (fgets(line, sizeof line, stdin)) {
        char what[16];
        int a = 0, b = 0;
        if (sscanf(line, "%15s %d %d", what, &a, &b) != 3) {
            fprintf(stderr, "kwin_fake_input: cannot read \"%s\"\n", line);
            return 1;
        }
        if (strcmp(what, "key") == 0)
            org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)a, (uint32_t)b);
        else if (strcmp(what, "button") == 0)
            org_kde_kwin_fake_input_button(fake_input, (uint32_t)a, (uint32_t)b);
        else if (strcmp(what, "move") == 0)
            org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(a),
                                                            wl_fixed_from_int(b));
        else {
            fprintf(stderr, "kwin_fake_input: no event \"%s\"\n", what);
            return 1;
        }
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "kwin_fake_input: the connection to the compositor ended\n");
            return 1;
        }
        printf("ok\n");
        fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(fake_input);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
