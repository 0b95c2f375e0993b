#include "checker.h"

#include "appidentity.h"
#include "backgroundwork.h"
#include "machineguid.h"
#include "postform.h"
#include "scrambler.h"
#include "settingsstore.h"
#include "systemfacts.h"
#include "tagvalue.h"

#include <QDate>

#include <limits>

qint32 CheckerStarted = 0;
std::atomic<bool> CheckDone { false };
bool NewVersionAvailable = false;
QString LatestVersion;
QString DownloadURL;
QString InstalledVersion;
qint64 LaunchCount = 0;
QString CheckAddress;

namespace {

std::atomic<int> liveWorkers { 0 };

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

bool CheckerRunning()
{
    return liveWorkers.load() > 0;
}

TChecker::TChecker(const AppIdentity &identity)
    : title(identity.AppTitle)
    , version(identity.AppVersion)
{
    CheckAddress = identity.makerAddress(QStringLiteral("/php/check2.php"));
    ++liveWorkers;
    StartBackgroundWork([this](PostFormAbort &workAbort) {
        abort = &workAbort;
        try {
            Execute();
        } catch (...) {
            // A settings write failed before the server was asked: the run ends here and
            // CheckDone stays unset, so no notice can follow.
        }
        delete this;
        --liveWorkers;
    });
}

QStringList TChecker::requestFields() const
{
    return {
        QStringLiteral("cmd=check"),
        QStringLiteral("appname=") + title,
        QStringLiteral("version=") + version,
        QStringLiteral("os=") + OsDescription(),
        QStringLiteral("local=") + LocaleName(),
        QStringLiteral("guid=") + GetMachineGuid(),
        QStringLiteral("howmany=") + QString::number(LaunchCount),
    };
}

void TChecker::Execute()
{
    CheckDone.store(false, std::memory_order_release);

    SettingsStore store(title);

    InstalledVersion = readOrEmpty(store, QStringLiteral("InstalledVersion"));

    LaunchCount = 0;
    bool isNumber = false;
    const qint64 stored = readOrEmpty(store, QStringLiteral("HowMany")).toLongLong(&isNumber);
    if (isNumber)
        LaunchCount = stored;
    if (InstalledVersion != version)
        LaunchCount = 0;
    // A counter edited up to the limit stays there instead of wrapping round.
    if (LaunchCount < std::numeric_limits<qint64>::max())
        ++LaunchCount;
    store.Write(QStringLiteral("HowMany"), QString::number(LaunchCount));

    store.Write(QStringLiteral("InstalledVersion"), version);

    DownloadURL = readOrEmpty(store, QStringLiteral("CurrentURL"));
    if (!DownloadURL.isEmpty())
        DownloadURL = UnscrambleText(DownloadURL, K0);

    try {
        QString reply;
        try {
            reply = PostForm(CheckAddress, requestFields(), CheckTimeoutMs, abort);
        } catch (...) {
            reply.clear();
        }
        const CheckReply parsed = ParseCheckReply(reply);
        if (parsed.isValid()) {
            if (parsed.hasVersion()) {
                LatestVersion = parsed.version();
                store.Write(QStringLiteral("CurrentVersion"), LatestVersion);
            }
            if (parsed.hasUrl()) {
                DownloadURL = parsed.url();
                store.Write(QStringLiteral("CurrentURL"), ScrambleText(DownloadURL, K0));
            }
            // Any difference counts, an older version on the server too.
            if (LatestVersion != version && IsVersionNumber(LatestVersion)) {
                store.Write(QStringLiteral("LastUpdateInform"), ShortDateText(QDate::currentDate()));
                NewVersionAvailable = true;
            }
        }
    } catch (...) {
        // Whatever went wrong with the answer, it only means there is no new version to show.
    }

    CheckDone.store(true, std::memory_order_release);
}
