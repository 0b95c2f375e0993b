#pragma once
// The programs' windows as the benchmarks see them from outside: openbox's frames at the top
// of the X server's window tree.
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

// Top-level windows of the screen that are viewable: openbox's frames, one per client window.
inline std::vector<xcb_window_t> viewableTopLevels(xcb_connection_t *c, xcb_window_t root)
{
    std::vector<xcb_window_t> viewable;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return viewable;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_get_window_attributes(c, children[i]));
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, cookies[i], nullptr);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect)
            viewable.push_back(children[i]);
        free(a);
    }
    free(tree);
    return viewable;
}

// One pixel of the screen as the server holds it (0x00RRGGBB at depth 24), 0 when unreadable.
inline quint32 pixelAt(xcb_connection_t *c, xcb_window_t root, int x, int y)
{
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(x), qint16(y), 1, 1, ~0u), nullptr);
    quint32 pixel = 0;
    if (image && xcb_get_image_data_length(image) >= 4)
        std::memcpy(&pixel, xcb_get_image_data(image), 4);
    free(image);
    return pixel & 0xFFFFFF;
}

// Waits until a viewable top-level window that is not in `before` exists; the nanoseconds on
// `clock` when it was first seen, -1 when none came within timeoutMs.
inline qint64 waitForNewTopLevel(xcb_connection_t *c, xcb_window_t root,
    const std::vector<xcb_window_t> &before, const QElapsedTimer &clock, int timeoutMs)
{
    while (clock.elapsed() < timeoutMs) {
        const std::vector<xcb_window_t> now = viewableTopLevels(c, root);
        if (std::any_of(now.begin(), now.end(),
                [&](xcb_window_t w) { return std::find(before.begin(), before.end(), w) == before.end(); }))
            return clock.nsecsElapsed();
        QThread::usleep(500);
    }
    return -1;
}
