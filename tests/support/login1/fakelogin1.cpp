// A stand-in for logind's manager on a private bus: it answers Inhibit as logind does, with
// the sending end of a pipe, and reports on standard output what it was asked and when the
// last copy of that end was closed (which is how logind learns an inhibitor is released):
//
//     ready
//     inhibit <what>|<who>|<why>|<mode>
//     released
//
// With --refuse it answers every request with logind's "access denied".
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

class Manager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    explicit Manager(bool refuse)
        : m_refuse(refuse)
    {
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(
        const QString &what, const QString &who, const QString &why, const QString &mode)
    {
        say(QStringLiteral("inhibit %1|%2|%3|%4").arg(what, who, why, mode));
        if (m_refuse) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Permission denied"));
            return {};
        }
        int ends[2];
        if (::pipe(ends) != 0) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("no pipe"));
            return {};
        }
        const QDBusUnixFileDescriptor sending(ends[1]); // a copy of its own
        ::close(ends[1]);
        const int receiving = ends[0];
        auto *notifier = new QSocketNotifier(receiving, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [notifier, receiving] {
            char byte;
            if (::read(receiving, &byte, 1) > 0)
                return;
            notifier->setEnabled(false);
            ::close(receiving);
            say(QStringLiteral("released"));
        });
        return sending;
    }

private:
    bool m_refuse;
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    Manager manager(app.arguments().contains(QStringLiteral("--refuse")));
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerObject(
            QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.login1"))) {
        std::fprintf(stderr, "fakelogin1: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    say(QStringLiteral("ready"));
    return app.exec();
}

#include "fakelogin1.moc"
