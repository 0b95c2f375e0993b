#pragma once

class AppIdentity;
class BackgroundWork;
class CheckState;
class QTimer;
class QWidget;

// One tick of the play window's check timer (1000 ms, running from the start). The first tick
// starts the update check worker on `work`; later ticks look in `state` whether it has finished,
// and once it has, stop the timer and, when the server named another version, open the update
// notice over playWindow. identity: the program's, as the play window read it. `state` must
// outlive `work` (see TChecker).
void updateCheckTick(QTimer *TimerChecker, QWidget *playWindow, const AppIdentity &identity,
    CheckState &state, BackgroundWork &work);
