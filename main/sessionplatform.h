#pragma once
#include <QByteArray>
#include <QStringList>

class QProcessEnvironment;

// The Qt platform the toy asks for itself: on a Wayland session, when the user chose none
// (neither QT_QPA_PLATFORM nor -platform), Qt's Wayland plugin, so the toy is a Wayland
// window whose lock the compositor honours, never an Xwayland one whose lock it ignores;
// X11 only should the Wayland connection fail. Empty when Qt's own choice stands.
QByteArray sessionPlatform(const QProcessEnvironment &environment, const QStringList &arguments);

// Whether the toy has a desktop to show itself on. On Linux that is an X11 or Wayland session
// (a non-empty DISPLAY or WAYLAND_DISPLAY), or a platform the user chose with QT_QPA_PLATFORM or
// -platform (the tests' offscreen runs). Elsewhere there is always one.
bool hasDesktopSession(const QProcessEnvironment &environment, const QStringList &arguments);

// Says on standard error, in the user's language, that the toy needs a desktop session, and
// returns the exit status for that: a console start gets one clear line instead of Qt's abort.
int refuseWithoutDesktopSession(int argc, char *argv[]);
