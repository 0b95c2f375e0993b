#include "checker.h"

#include "appidentity.h"
#include "backgroundwork.h"
#include "checkstate.h"
#include "machineguid.h"
#include "postform.h"
#include "scrambler.h"
#include "settingsstore.h"
#include "systemfacts.h"
#include "tagvalue.h"

#include <QDate>

#include <limits>

namespace {

// Optional values: a value that cannot be read counts as missing.
QString readOrEmpty(const SettingsStore &store, const QString &name)
{
    try {
        return store.Read(name);
    } catch (const std::exception &) {
        return QString();
    }
}

} // namespace

TChecker::TChecker(const AppIdentity &identity, CheckState &state, BackgroundWork &work)
    : m_title(identity.AppTitle)
    , m_version(identity.AppVersion)
    , m_state(state)
{
    m_state.CheckAddress = identity.makerAddress(QStringLiteral("/php/check2.php"));
    m_state.m_checkerRunning.store(true, std::memory_order_relaxed);
    try {
        work.start([this, &state](PostFormAbort &abort) {
            m_abort = &abort;
            try {
                Execute();
            } catch (...) {
                // A settings write failed before the server was asked: the run ends here and
                // CheckDone stays unset, so no notice can follow.
            }
            delete this;
            state.m_checkerRunning.store(false, std::memory_order_release);
        });
    } catch (...) {
        m_state.m_checkerRunning.store(false, std::memory_order_relaxed);
        throw;
    }
}

QStringList TChecker::requestFields() const
{
    return {
        QStringLiteral("cmd=check"),
        QStringLiteral("appname=") + m_title,
        QStringLiteral("version=") + m_version,
        QStringLiteral("os=") + osDescription(),
        QStringLiteral("local=") + localeName(),
        QStringLiteral("guid=") + GetMachineGuid(),
        QStringLiteral("howmany=") + QString::number(m_state.LaunchCount),
    };
}

void TChecker::Execute()
{
    m_state.CheckDone.store(false, std::memory_order_release);

    SettingsStore store(m_title);

    m_state.InstalledVersion = readOrEmpty(store, QStringLiteral("InstalledVersion"));

    m_state.LaunchCount = 0;
    bool isNumber = false;
    const qint64 stored = readOrEmpty(store, QStringLiteral("HowMany")).toLongLong(&isNumber);
    if (isNumber)
        m_state.LaunchCount = stored;
    if (m_state.InstalledVersion != m_version)
        m_state.LaunchCount = 0;
    // A counter edited up to the limit stays there instead of wrapping round.
    if (m_state.LaunchCount < std::numeric_limits<qint64>::max())
        ++m_state.LaunchCount;
    store.Write(QStringLiteral("HowMany"), QString::number(m_state.LaunchCount));

    store.Write(QStringLiteral("InstalledVersion"), m_version);

    m_state.DownloadURL = readOrEmpty(store, QStringLiteral("CurrentURL"));
    if (!m_state.DownloadURL.isEmpty())
        m_state.DownloadURL = UnscrambleText(m_state.DownloadURL, K0);

    try {
        QString reply;
        try {
            reply = PostForm(m_state.CheckAddress, requestFields(), CheckTimeoutMs, m_abort);
        } catch (...) {
            reply.clear();
        }
        const CheckReply parsed = parseCheckReply(reply);
        if (parsed.isValid()) {
            if (parsed.hasVersion()) {
                m_state.LatestVersion = parsed.version();
                store.Write(QStringLiteral("CurrentVersion"), m_state.LatestVersion);
            }
            if (parsed.hasUrl()) {
                m_state.DownloadURL = parsed.url();
                store.Write(QStringLiteral("CurrentURL"), ScrambleText(m_state.DownloadURL, K0));
            }
            // Any difference counts, an older version on the server too.
            if (m_state.LatestVersion != m_version && isVersionNumber(m_state.LatestVersion)) {
                store.Write(QStringLiteral("LastUpdateInform"), shortDateText(QDate::currentDate()));
                m_state.NewVersionAvailable = true;
            }
        }
    } catch (...) {
        // Whatever went wrong with the answer, it only means there is no new version to show.
    }

    m_state.CheckDone.store(true, std::memory_order_release);
}
