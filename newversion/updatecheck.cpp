#include "updatecheck.h"

#include "checker.h"
#include "newver.h"

#include <QTimer>

void updateCheckTick(QTimer *TimerChecker, QWidget *playWindow, const AppIdentity &identity)
{
    if (CheckerStarted == 0) {
        CheckerStarted = 1;
        try {
            new TChecker(identity);
        } catch (...) {
            // No thread for the check: the toy plays on without it.
        }
        return;
    }
    if (CheckDone.load(std::memory_order_acquire)) {
        TimerChecker->stop();
        if (NewVersionAvailable)
            new TNewVer(identity, LatestVersion, DownloadURL, playWindow);
    }
}
