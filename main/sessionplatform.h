#pragma once
#include <QByteArray>
#include <QStringList>

class QProcessEnvironment;

// The Qt platform the toy asks for itself: on a Wayland session, when the user chose none
// (neither QT_QPA_PLATFORM nor -platform), Qt's Wayland plugin, so the toy is a Wayland
// window whose lock the compositor honours, never an Xwayland one whose lock it ignores;
// X11 only should the Wayland connection fail. Empty when Qt's own choice stands.
QByteArray sessionPlatform(const QProcessEnvironment &environment, const QStringList &arguments);
