/*
 * Puts a fake input-device list on a bus: a manager object holds the device names, and a child
 * object per device answers questions about it. start() publishes the starting devices, then
 * plugIn() and unplugLast() change the same list and emit the matching signal. Objects are
 * registered before anything announces them, so a client that reacts to the service name or to a
 * signal can query at once.
 */
#include "kwindevicesstandin.h"

#include <QDBusConnection>

namespace {

const QString KWin = QStringLiteral("org.kde.KWin");
const QString ManagerPath = QStringLiteral("/org/kde/KWin/InputDevice");

class Manager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.InputDeviceManager")
    Q_PROPERTY(QStringList devicesSysNames MEMBER names)
public:
    // In the order added; clients read it live as devicesSysNames.
    QStringList names;

signals:
    void deviceAdded(const QString &sysName);
    void deviceRemoved(const QString &sysName);
};

class Device : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KWin.InputDevice")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString sysName MEMBER sysName)
    Q_PROPERTY(bool keyboard MEMBER keyboard)
    Q_PROPERTY(bool pointer MEMBER pointer)
    Q_PROPERTY(bool touchpad MEMBER touchpad)
    Q_PROPERTY(bool touch MEMBER touch)
public:
    QString name;
    QString sysName;
    bool keyboard = false;
    bool pointer = false;
    bool touchpad = false;
    bool touch = false;
};

} // namespace

KWinDevicesStandIn::KWinDevicesStandIn(const QString &busAddress)
    : m_bus(std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(busAddress, QStringLiteral("kwin"))))
    , m_manager(std::make_unique<Manager>())
{
}

KWinDevicesStandIn::~KWinDevicesStandIn()
{
    m_bus->unregisterService(KWin);
    m_bus->unregisterObject(ManagerPath, QDBusConnection::UnregisterTree);
    QDBusConnection::disconnectFromBus(m_bus->name());
}

bool KWinDevicesStandIn::start(const std::vector<Kind> &devices, bool withList)
{
    if (!m_bus->isConnected())
        return false;
    if (withList) {
        if (!m_bus->registerObject(ManagerPath, m_manager.get(),
                QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals))
            return false;
        for (Kind kind : devices)
            if (!add(kind))
                return false;
    }
    // Without a list only the name is taken, so nothing answers at ManagerPath.
    return m_bus->registerService(KWin);
}

bool KWinDevicesStandIn::add(Kind kind)
{
    auto *manager = static_cast<Manager *>(m_manager.get());
    // Numbered by the current list length: with event0 and event1 listed, the next is event2.
    // After unplugLast() that number is used again. A Gone device takes a number too, but gets no
    // object.
    const QString sysName = QStringLiteral("event%1").arg(manager->names.size());
    manager->names << sysName;
    if (kind == Kind::Gone)
        return true;
    auto device = std::make_unique<Device>();
    device->name = QStringLiteral("device %1").arg(sysName);
    device->sysName = sysName;
    device->keyboard = kind == Kind::Keyboard;
    // A touchpad reports itself as a pointer as well, so pointer alone does not mean a mouse.
    device->pointer = kind == Kind::Mouse || kind == Kind::Touchpad;
    device->touchpad = kind == Kind::Touchpad;
    device->touch = kind == Kind::TouchScreen;
    if (!m_bus->registerObject(ManagerPath + QLatin1Char('/') + sysName, device.get(), QDBusConnection::ExportAllProperties))
        return false;
    m_devices.push_back(std::move(device));
    return true;
}

bool KWinDevicesStandIn::plugIn(Kind kind)
{
    auto *manager = static_cast<Manager *>(m_manager.get());
    if (!add(kind))
        return false;
    emit manager->deviceAdded(manager->names.constLast());
    return true;
}

void KWinDevicesStandIn::unplugLast()
{
    auto *manager = static_cast<Manager *>(m_manager.get());
    if (manager->names.isEmpty())
        return;
    const QString sysName = manager->names.takeLast();
    m_bus->unregisterObject(ManagerPath + QLatin1Char('/') + sysName);
    emit manager->deviceRemoved(sysName);
}

#include "kwindevicesstandin.moc"
