#pragma once
#include <QString>
#include <atomic>

// What the once-per-run update check shares between the play window's check timer (UI thread)
// and the worker, TChecker. The play window owns one for the run and hands it to both; it starts
// empty, false or 0.
//
// The worker publishes LatestVersion, DownloadURL and NewVersionAvailable and only then sets
// CheckDone (release); the UI thread reads the others only after it has seen CheckDone set
// (acquire). Nothing else crosses threads while the worker runs, and no locks are taken.
class CheckState
{
public:
    qint32 CheckerStarted = 0; // the check timer has started the worker in this run (UI thread only)
    std::atomic<bool> CheckDone { false }; // the worker has finished its run
    bool NewVersionAvailable = false; // the server reported a version other than AppVersion
    QString LatestVersion; // the version the server reported
    QString DownloadURL; // the download page: from the settings, then from the server
    QString InstalledVersion; // "InstalledVersion" as this run found it in the settings
    qint64 LaunchCount = 0; // starts of the installed version, this one included
    QString CheckAddress; // MakerHost + "/php/check2.php", no scheme

    // True while the worker's thread is at work, including a run that ends without CheckDone.
    // Once it reads false, everything the worker wrote may be read.
    bool checkerRunning() const { return m_checkerRunning.load(std::memory_order_acquire); }

private:
    friend class TChecker;
    std::atomic<bool> m_checkerRunning { false };
};
