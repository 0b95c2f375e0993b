/*
 * Types keys into a wlroots compositor through a virtual keyboard device. The constructor binds a
 * seat and the keyboard manager, creates the device, uploads its keymap and checks that the
 * compositor accepted it. If a step fails, m_keyboard is null and m_error says why, so isValid()
 * is false and send() does nothing. Otherwise press() and release() both go through send(), which
 * stamps, queues and flushes one key event.
 */
#include "virtualkeyboard.h"

#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {

struct Globals
{
    wl_seat *seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *manager = nullptr;
};

// Keeps the first seat announced; whatever is not offered stays null for the constructor to check.
void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (!globals->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener { global, globalRemove };

// The protocol's key times are milliseconds on a clock of the sender's choosing; the
// compositor passes them on to the focused client as they are.
uint32_t nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 12 s and 345678901 ns give 12345. The cast keeps the low 32 bits, so the value
    // wraps round after about 49.7 days.
    return uint32_t(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

} // namespace

VirtualKeyboard::VirtualKeyboard(wl_display *display)
    : m_display(display)
{
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    // Waits until the globals have been announced; `globals` is read only after this.
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    m_seat = globals.seat;
    m_manager = globals.manager;
    if (!m_seat || !m_manager) {
        m_error = QStringLiteral("the compositor offers no seat or no virtual keyboards");
        return;
    }
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_manager, m_seat);
    // The keymap has to come before the first key: the protocol treats a key sent without one as
    // an error.
    if (!uploadKeymap()) {
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
        m_keyboard = nullptr;
        return;
    }
    // A compositor that refuses the keyboard says so with a protocol error here.
    if (wl_display_roundtrip(display) < 0) {
        m_error = QStringLiteral("the compositor refused the virtual keyboard");
        m_keyboard = nullptr;
    }
}

VirtualKeyboard::~VirtualKeyboard()
{
    if (m_keyboard)
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
    if (m_manager)
        zwp_virtual_keyboard_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    // Pushes out the destroy requests queued above; the display stays the caller's, so it must
    // outlive this object.
    wl_display_flush(m_display);
}

bool VirtualKeyboard::uploadKeymap()
{
    xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names us { "evdev", "pc105", "us", "", "" };
    xkb_keymap *keymap
        = context ? xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    char *text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    // A failure in any of the three steps above ends up here as null text. The string is a
    // separate allocation, so it outlives the keymap and context released above and is freed once
    // written.
    if (!text) {
        m_error = QStringLiteral("xkbcommon made no US keymap");
        return false;
    }
    // The compositor maps the keymap from a file; its size counts the closing zero.
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    // A short write counts as failure too, since the compositor would otherwise map a cut-off
    // keymap.
    const bool written = fd >= 0 && write(fd, text, size) == ssize_t(size);
    std::free(text);
    if (written)
        zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, uint32_t(size));
    else
        m_error = QStringLiteral("no memory file for the keymap");
    if (fd >= 0)
        close(fd); // the request carries a duplicate
    return written;
}

// `code` goes out unchanged, without the offset of 8 that XKB keycodes have: the A key is 30 here
// and 38 in the keymap. Each press needs its own release, or the key stays held.
void VirtualKeyboard::send(int code, bool down)
{
    if (!m_keyboard)
        return;
    zwp_virtual_keyboard_v1_key(m_keyboard, nowMs(), uint32_t(code),
        down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // Without the flush the event would wait in the client's buffer, and its time stamp would be
    // older than its sending.
    wl_display_flush(m_display);
}
