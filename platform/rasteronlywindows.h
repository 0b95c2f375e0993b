#pragma once
#include <QByteArray>

// Keeps Qt's Wayland plugin from loading a GL driver for windows that never use one. Every
// window of the toy is drawn in memory and handed to the compositor as shared memory, yet
// Qt 6.4's Wayland plugin loads its EGL buffer integration, and with it Mesa's whole driver
// (some 50 MB resident), the first time a window asks whether Qt may draw its decorations.
// (Qt's X11 plugin loads no driver until something asks for OpenGL, which nothing of ours does.)
//
// Made before the QApplication, it sets the plugin's own switch for that,
// QT_WAYLAND_DISABLE_WINDOWDECORATION, unless the user set it: Qt then draws no decorations of
// its own; a desktop that draws them itself (sway, KDE) still does, GNOME shows those windows
// bare. The plugin reads it once, as the first window is made; release() takes it out of the
// environment again after that, so programs the toy starts (the browser showing its help) make
// their own choice.
class RasterOnlyWindows
{
public:
    RasterOnlyWindows();
    ~RasterOnlyWindows(); // releases
    RasterOnlyWindows(const RasterOnlyWindows &) = delete;
    RasterOnlyWindows &operator=(const RasterOnlyWindows &) = delete;

    // Takes out of the environment what this set; call it once the first window is shown.
    void release();

private:
    bool m_set = false;
};
