#pragma once
#include <QString>

struct wl_display;
struct wl_seat;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;

// A keyboard of the benchmark's own on a wlroots compositor (zwp_virtual_keyboard_v1): one
// device with one US keymap, uploaded once, so keys reach the focused window the way a real
// keyboard's do and the moment each was sent is known to the caller.
class VirtualKeyboard
{
public:
    explicit VirtualKeyboard(wl_display *display);
    ~VirtualKeyboard();
    VirtualKeyboard(const VirtualKeyboard &) = delete;
    VirtualKeyboard &operator=(const VirtualKeyboard &) = delete;

    bool isValid() const { return m_keyboard != nullptr; }
    QString errorString() const { return m_error; }

    // Sends the press or release of a key by its Linux input event code and flushes: on
    // return it is in the compositor's socket.
    void press(int code) { send(code, true); }
    void release(int code) { send(code, false); }

private:
    void send(int code, bool down);
    bool uploadKeymap();

    wl_display *m_display;
    wl_seat *m_seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *m_manager = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    QString m_error;
};
