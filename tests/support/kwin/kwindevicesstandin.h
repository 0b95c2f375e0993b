#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QDBusConnection;

// A stand-in for kwin's input-device list on a bus (a PrivateBus used as the session bus):
// the name org.kde.KWin, the list at /org/kde/KWin/InputDevice and an object per device under
// it, with the interfaces and properties kwin 5.27 has. Devices can come and go while it runs.
class KWinDevicesStandIn
{
public:
    // A device listed but answering nothing stands for one unplugged between the list and the
    // question.
    enum class Kind { Keyboard, Mouse, Touchpad, TouchScreen, Gone };

    explicit KWinDevicesStandIn(const QString &busAddress);
    ~KWinDevicesStandIn();
    KWinDevicesStandIn(const KWinDevicesStandIn &) = delete;
    KWinDevicesStandIn &operator=(const KWinDevicesStandIn &) = delete;

    // Takes the name with these devices; without a list, as kwin on X11 or on its virtual
    // back end, which has no libinput devices. False when the bus refused.
    bool start(const std::vector<Kind> &devices, bool withList = true);
    // Adds a device and says so, as kwin does when one is plugged in.
    bool plugIn(Kind kind);
    // Takes the device last added away and says so.
    void unplugLast();

private:
    bool add(Kind kind);

    std::unique_ptr<QDBusConnection> m_bus;
    std::unique_ptr<QObject> m_manager;
    std::vector<std::unique_ptr<QObject>> m_devices;
};
