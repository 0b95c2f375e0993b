// Another program that takes the keyboard for a while, as a screenshot tool or another
// program's menu does: grabs it, says "grabbed" (or "busy" when someone else holds it) on
// standard output, and lets it go when a line arrives on standard input.
//
//     keyboard_grabber [window id]
//
// The grab is on the root window, or on the window given. A grab on the window that has the
// focus comes and goes without any focus event to that window: its owner is not told.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <xcb/xcb.h>

int main(int argc, char *argv[])
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection))
        return 2;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t window
        = argc > 1 ? xcb_window_t(std::strtoul(argv[1], nullptr, 0)) : screens.data->root;
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(connection,
        xcb_grab_keyboard(connection, 0, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    std::printf(grabbed ? "grabbed\n" : "busy\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_disconnect(connection);
    return grabbed ? 0 : 1;
}
