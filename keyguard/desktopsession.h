#pragma once

class QProcessEnvironment;

// Whether the desktop session the program was started in is a Wayland one, as the session's
// environment tells it: the session manager's XDG_SESSION_TYPE, or a Wayland display to
// connect to. True also for a program that runs on the session's X server (Xwayland).
bool isWaylandSession(const QProcessEnvironment &environment);
