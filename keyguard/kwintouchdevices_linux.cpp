/*
 * Asks kwin over the session bus for the names of its input devices, then asks each one for its
 * properties, and reports touch if one says it is a touchpad or a touch screen. The calls are
 * asynchronous. A round starts at construction, when kwin's bus name changes hands and when a
 * device comes or goes; its number and a shared tally tie the answers together, and setPresent
 * publishes the result.
 */
#include "kwintouchdevices.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>
#include <memory>

namespace {

const QString KWin = QStringLiteral("org.kde.KWin");
// kwin's device list (its libinput connection), and each device under it by its sysName.
const QString ManagerPath = QStringLiteral("/org/kde/KWin/InputDevice");
const QString Manager = QStringLiteral("org.kde.KWin.InputDeviceManager");
const QString Device = QStringLiteral("org.kde.KWin.InputDevice");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr int CallTimeoutMs = 5000;

// What the devices still to answer share: once the last has, the answer is in.
struct Tally
{
    int waiting = 0;
    bool touch = false;
};

} // namespace

KWinTouchDevices::KWinTouchDevices(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // kwin starting, restarting or quitting changes the owner of its name. After it has quit, a
    // failed list call turns the verdict to false.
    auto *owner = new QDBusServiceWatcher(KWin, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &KWinTouchDevices::refresh);
    // A touchpad plugged in (or a tablet's keyboard folded away) while the toy plays.
    bus.connect(KWin, ManagerPath, Manager, QStringLiteral("deviceAdded"), this, SLOT(refresh()));
    bus.connect(KWin, ManagerPath, Manager, QStringLiteral("deviceRemoved"), this, SLOT(refresh()));
    refresh();
}

KWinTouchDevices::~KWinTouchDevices() = default;

void KWinTouchDevices::refresh()
{
    // The callbacks of a round carry its number. If a device is added while round 1 is still out,
    // m_question becomes 2 and answers carrying 1 are dropped, so a slow old list cannot overwrite
    // a newer one.
    const int question = ++m_question;
    QDBusMessage list = QDBusMessage::createMethodCall(KWin, ManagerPath, Properties, QStringLiteral("Get"));
    list << Manager << QStringLiteral("devicesSysNames");
    auto *names = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(list, CallTimeoutMs), this);
    connect(names, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher *watcher) {
        watcher->deleteLater();
        if (question != m_question)
            return;
        // No kwin, or one without libinput devices (kwin on X11, a virtual session).
        const QDBusMessage reply = watcher->reply();
        const QStringList devices = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            ? qdbus_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toStringList()
            : QStringList();
        // With an empty list no device answer would ever bring a tally to zero, so the verdict has
        // to be given here.
        if (devices.isEmpty()) {
            setPresent(false);
            return;
        }
        // Shared by the callbacks of this round, since they run after this function has returned.
        auto tally = std::make_shared<Tally>();
        tally->waiting = devices.size();
        for (const QString &device : devices) {
            QDBusMessage ask = QDBusMessage::createMethodCall(
                KWin, ManagerPath + QLatin1Char('/') + device, Properties, QStringLiteral("GetAll"));
            ask << Device;
            auto *properties
                = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask, CallTimeoutMs), this);
            connect(properties, &QDBusPendingCallWatcher::finished, this,
                [this, question, tally](QDBusPendingCallWatcher *answer) {
                    answer->deleteLater();
                    if (question != m_question)
                        return;
                    const QDBusMessage values = answer->reply();
                    if (values.type() == QDBusMessage::ReplyMessage && !values.arguments().isEmpty()) {
                        const QVariantMap device = qdbus_cast<QVariantMap>(values.arguments().constFirst());
                        tally->touch = tally->touch || device.value(QStringLiteral("touchpad")).toBool()
                            || device.value(QStringLiteral("touch")).toBool();
                    }
                    // An error or a timeout adds no touch but still lowers the count, so one
                    // silent device cannot hold the verdict back for good. With three devices the
                    // count goes 3, 2, 1, 0 and the third answer publishes.
                    if (--tally->waiting == 0)
                        setPresent(tally->touch);
                });
        }
    });
}

void KWinTouchDevices::setPresent(bool present)
{
    if (present == m_present)
        return;
    m_present = present;
    emit presentChanged(present);
}
