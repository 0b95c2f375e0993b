#pragma once
#include <QString>
#include <QStringList>
#include <atomic>

// The once-per-run update check and the state it shares with the play window.
//
// The worker publishes LatestVersion, DownloadURL and NewVersionAvailable and only then sets
// CheckDone (release); the UI thread reads the others only after it has seen CheckDone set
// (acquire). Nothing else crosses threads, and no locks are taken.
//
// Tests that run the worker more than once set every value back to its starting value (empty,
// false or 0) in between.

extern qint32 CheckerStarted; // the check timer has started the worker in this run (UI thread only)
extern std::atomic<bool> CheckDone; // the worker has finished its run
extern bool NewVersionAvailable; // the server reported a version other than AppVersion
extern QString LatestVersion; // the version the server reported
extern QString DownloadURL; // the download page: from the settings, then from the server
extern QString InstalledVersion; // "InstalledVersion" as this run found it in the settings
extern qint64 LaunchCount; // starts of the installed version, this one included
extern QString CheckAddress; // MakerHost + "/php/check2.php", no scheme

class AppIdentity;
class PostFormAbort;

// The update check worker. `new TChecker` starts it as background work (backgroundwork.h), which
// runs Execute and then deletes the object. When the application is about to quit, a question
// still waiting for the server is aborted, so the worker ends at once and leaving waits for
// nothing.
//
// Execute counts the start of this version in the settings, asks the server at CheckAddress
// whether another version exists, keeps what a valid reply says, and sets CheckDone. Network and
// reply errors only mean "no new version"; a settings write that fails before the question is
// asked ends the worker without CheckDone.
class TChecker
{
public:
    // Keeps the identity's AppTitle and AppVersion and sets CheckAddress from its MakerHost.
    explicit TChecker(const AppIdentity &identity);
    TChecker(const TChecker &) = delete;
    TChecker &operator=(const TChecker &) = delete;

    void Execute();

    // The request fields, in the order the server expects them.
    QStringList requestFields() const;

private:
    ~TChecker() = default; // only the worker thread deletes it

    QString title;
    QString version;
    PostFormAbort *abort = nullptr; // the background work's, while Execute runs
};

// True while a worker thread is alive, including one that ended without CheckDone.
bool CheckerRunning();

// The time the worker allows the server, for connecting and again for answering.
inline constexpr int CheckTimeoutMs = 10000;
