#pragma once

// Whether the toy has a desktop to show itself on. On Linux that is an X11 or Wayland session
// (DISPLAY or WAYLAND_DISPLAY), or a platform the caller chose with QT_QPA_PLATFORM or
// -platform (the tests' offscreen runs). Elsewhere there is always one.
bool hasDesktopSession(int argc, char *argv[]);

// Says on standard error, in the user's language, that the toy needs a desktop session, and
// returns the exit status for that: a console start gets one clear line instead of Qt's abort.
int refuseWithoutDesktopSession(int argc, char *argv[]);
