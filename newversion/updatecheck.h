#pragma once

class AppIdentity;
class QTimer;
class QWidget;

// One tick of the play window's check timer (1000 ms, running from the start). The first tick
// starts the update check worker; later ticks look whether it has finished, and once it has,
// stop the timer and, when the server named another version, open the update notice over
// playWindow. identity: the program's, as the play window read it.
void updateCheckTick(QTimer *TimerChecker, QWidget *playWindow, const AppIdentity &identity);
