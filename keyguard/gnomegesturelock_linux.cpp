/*
 * Asks GNOME Shell over the session bus, without blocking, how one extension stands, and turns the
 * answers into a State. A refresh chains two calls: GetExtensionInfo first, then, for an enabled
 * extension, its Ready property. Each outcome goes through setState(), which signals changes.
 * Refreshes start from the constructor, from the shell's bus signals and after enable(); they
 * share m_question, so when they overlap the newest has the last word.
 */
#include "gnomegesturelock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QVariantMap>

namespace {

const QString Shell = QStringLiteral("org.gnome.Shell");
const QString ShellPath = QStringLiteral("/org/gnome/Shell");
const QString Extensions = QStringLiteral("org.gnome.Shell.Extensions");
// Where the extension says whether it found the shell's gestures (its Ready property).
const QString StatusPath = QStringLiteral("/com/briskel/Plimzy/TouchLock");
const QString StatusInterface = QStringLiteral("com.briskel.Plimzy.TouchLock");
// The shell's extension states (ExtensionState in its extensionUtils.js, 43 and 44).
constexpr int Enabled = 1;
constexpr int Disabled = 2;
constexpr int Initialized = 6;
constexpr int CallTimeoutMs = 5000;

} // namespace

QString GnomeGestureLock::uuid()
{
    return QStringLiteral("plimzy@briskel.com");
}

GnomeGestureLock::GnomeGestureLock(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // A shell that starts or restarts (GNOME on X11 restarts in place) is asked afresh.
    auto *owner = new QDBusServiceWatcher(Shell, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &GnomeGestureLock::refresh);
    // The signal's arguments are dropped because refresh() takes none; refresh() must stay a slot
    // for this string-based connection to find it.
    bus.connect(Shell, ShellPath, Extensions, QStringLiteral("ExtensionStateChanged"), this, SLOT(refresh()));
    refresh();
}

GnomeGestureLock::~GnomeGestureLock() = default;

void GnomeGestureLock::refresh()
{
    // The callbacks keep their own copy of the number: if refresh() runs again while question 4 is
    // out, m_question becomes 5 and the late answer to 4 is dropped.
    const int question = ++m_question;
    QDBusMessage call
        = QDBusMessage::createMethodCall(Shell, ShellPath, Extensions, QStringLiteral("GetExtensionInfo"));
    call << uuid();
    auto *info
        = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, CallTimeoutMs), this);
    connect(
        info, &QDBusPendingCallWatcher::finished, this, [this, question](QDBusPendingCallWatcher *watcher) {
            watcher->deleteLater();
            if (question != m_question)
                return;
            const QDBusMessage reply = watcher->reply();
            // Errors, the timeout included, arrive as another message type, so a shell that is
            // absent or silent for five seconds counts as NotGnome.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                setState(State::NotGnome);
                return;
            }
            // The shell answers an extension it does not know with an empty dictionary.
            const QVariantMap extension = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
            if (extension.isEmpty()) {
                setState(State::Unknown);
                return;
            }
            // A missing state reads as 0, which matches none of the constants and ends as Failing.
            const int state = extension.value(QStringLiteral("state")).toInt();
            if (state == Disabled || state == Initialized) {
                setState(State::Disabled);
                return;
            }
            if (state != Enabled) {
                setState(State::Failing);
                return;
            }
            // Enabled does not yet mean that the gestures were found, so the previous state stands
            // until the extension's own object, reached under the shell's bus name, has answered.
            QDBusMessage ask = QDBusMessage::createMethodCall(
                Shell, StatusPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            ask << StatusInterface << QStringLiteral("Ready");
            auto *ready = new QDBusPendingCallWatcher(
                QDBusConnection::sessionBus().asyncCall(ask, CallTimeoutMs), this);
            connect(ready, &QDBusPendingCallWatcher::finished, this,
                [this, question](QDBusPendingCallWatcher *answer) {
                    answer->deleteLater();
                    // Checked again, since a newer refresh may have started between the two
                    // answers.
                    if (question != m_question)
                        return;
                    const QDBusMessage value = answer->reply();
                    // Get wraps the property in a D-Bus variant, hence the two steps of
                    // unwrapping; an error or an empty reply counts as not held.
                    const bool held = value.type() == QDBusMessage::ReplyMessage
                        && !value.arguments().isEmpty()
                        && qdbus_cast<QDBusVariant>(value.arguments().constFirst()).variant().toBool();
                    setState(held ? State::Held : State::Failing);
                });
        });
}

void GnomeGestureLock::enable()
{
    QDBusMessage call
        = QDBusMessage::createMethodCall(Shell, ShellPath, Extensions, QStringLiteral("EnableExtension"));
    call << uuid();
    auto *watcher
        = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, CallTimeoutMs), this);
    // The shell also announces the change; asking once more covers a shell that did not.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        refresh();
    });
}

void GnomeGestureLock::setState(State state)
{
    // Repeated refreshes with the same result stay silent.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}
