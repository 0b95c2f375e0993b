/*
 * Drives the update check from a repeating timer, with `state` carrying progress from one tick to
 * the next.
 */
#include "updatecheck.h"

#include "checker.h"
#include "checkstate.h"
#include "newver.h"

#include <QTimer>

void updateCheckTick(QTimer *TimerChecker, QWidget *playWindow, const AppIdentity &identity,
    CheckState &state, BackgroundWork &work)
{
    // Marked before the worker is made, so a failed start is not tried again.
    if (state.CheckerStarted == 0) {
        state.CheckerStarted = 1;
        try {
            new TChecker(identity, state, work);
        } catch (...) {
            // No thread for the check: the toy plays on without it.
        }
        return;
    }
    if (state.CheckDone.load(std::memory_order_acquire)) {
        TimerChecker->stop();
        if (state.NewVersionAvailable)
            new TNewVer(identity, state.LatestVersion, state.DownloadURL, playWindow);
    }
}
