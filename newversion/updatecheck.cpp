#include "updatecheck.h"

#include "checker.h"
#include "newver.h"

#include <QTimer>

void UpdateCheckTick(QTimer *TimerChecker, QWidget *playWindow)
{
    if (CheckerStarted == 0) {
        CheckerStarted = 1;
        try {
            new TChecker;
        } catch (...) {
            // No thread for the check: the toy plays on without it.
        }
        return;
    }
    if (CheckDone.load(std::memory_order_acquire)) {
        TimerChecker->stop();
        if (NewVersionAvailable)
            new TNewVer(playWindow);
    }
}
