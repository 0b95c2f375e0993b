/* Keys for tests on kwin_wayland, as from a keyboard: kwin's fake-input protocol. Reads
 * lines of evdev key codes from standard input, a positive code pressing the key and a
 * negative one releasing it ("56 15 -15 -56" is Alt+Tab), and answers each line with "ok"
 * once kwin has taken it. Says "ready" when it may be used. */
#include "fake-input-client-protocol.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

static struct org_kde_kwin_fake_input *fake;

static void onGlobal(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
    uint32_t version)
{
    (void)data;
    if (!fake && strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4)
        fake = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
}

static void onGlobalRemoved(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = { onGlobal, onGlobalRemoved };

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fputs("kwinkeys: no Wayland display\n", stderr);
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (!fake) {
        fputs("kwinkeys: the compositor offers no fake input (version 4)\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fake, "plimzy tests", "keys for the tests");
    wl_display_roundtrip(display);
    puts("ready");
    fflush(stdout);

    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        for (char *word = strtok(line, " \n"); word; word = strtok(NULL, " \n")) {
            const int code = atoi(word);
            org_kde_kwin_fake_input_keyboard_key(fake, (uint32_t)abs(code), code > 0 ? 1 : 0);
        }
        if (wl_display_roundtrip(display) < 0)
            return 1;
        puts("ok");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
