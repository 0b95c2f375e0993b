#pragma once
#include <QObject>
#include <functional>

class PostFormAbort;

// The one way this program runs blocking work (a form post and what goes with it) off the UI
// thread. Each piece of work gets a thread of its own, which ends and goes away when the work
// returns; the UI thread either polls a flag the work sets or is told through `done`.
//
// The work is handed a PostFormAbort to pass on to PostForm. StopBackgroundWork() aborts them all,
// so a post waiting for the network ends at once, and waits for the threads. It runs by itself
// when the application is about to quit: leaving never waits for the network, and no thread
// outlives main().

using BackgroundTask = std::function<void(PostFormAbort &abort)>;

// Starts `work` on a new thread and returns at once. With a `receiver`, `done` runs on the
// receiver's thread once `work` has returned, unless the receiver is gone by then or
// StopBackgroundWork() got there first.
void StartBackgroundWork(BackgroundTask work, QObject *receiver = nullptr, std::function<void()> done = {});

// Aborts every piece of work that is still running and waits until their threads have ended.
// Call it from the thread that started them (the UI thread).
void StopBackgroundWork();

// How many pieces of work have been started and not yet cleared away: running, or returned
// while the starting thread has not yet handled their end.
int BackgroundWorkCount();
