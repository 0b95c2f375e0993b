#include "powerkeyinhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void sayNotHeld(const QString &why)
{
    std::fprintf(stderr, "power and sleep keys are not held: %s\n", qPrintable(why));
    std::fflush(stderr);
}

} // namespace

PowerKeyInhibitor::PowerKeyInhibitor(QObject *parent)
    : QObject(parent)
{
}

PowerKeyInhibitor::~PowerKeyInhibitor()
{
    release();
}

void PowerKeyInhibitor::hold(const QString &who, const QString &why)
{
    if (m_wanted)
        return;
    m_wanted = true;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        sayNotHeld(bus.lastError().isValid() ? bus.lastError().message() : QStringLiteral("no system bus"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("Inhibit"));
    // The lid switch is left out on purpose: closing the lid is a parent's act.
    call << QStringLiteral("handle-power-key:handle-suspend-key:handle-hibernate-key") << who << why
         << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
        if (reply.isError()) {
            sayNotHeld(reply.error().message());
            return;
        }
        // Our own copy: the reply's goes with the reply.
        const int descriptor
            = reply.value().isValid() ? fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
        if (descriptor < 0) {
            sayNotHeld(QStringLiteral("no descriptor in the answer"));
            return;
        }
        // Released before the answer came: the keys go straight back.
        if (!m_wanted)
            ::close(descriptor);
        else
            m_descriptor = descriptor;
    });
}

void PowerKeyInhibitor::release()
{
    m_wanted = false;
    if (m_descriptor < 0)
        return;
    // logind lets the keys go when the last copy of the descriptor is closed.
    ::close(m_descriptor);
    m_descriptor = -1;
}
