#pragma once
#include <QString>
#include <QStringList>

class AppIdentity;
class BackgroundWork;
class CheckState;
class PostFormAbort;

// The update check worker. `new TChecker(identity, state, work)` starts it on `work`, which runs
// Execute and then deletes the object. `state` must outlive `work`, whose stop (at quit, or when
// its owner lets it go) aborts a question still waiting for the server, so the worker ends at
// once and leaving waits for nothing.
//
// Execute counts the start of this version in the settings, asks the server at CheckAddress
// whether another version exists, keeps what a valid reply says in the state, and sets
// CheckDone. Network and reply errors only mean "no new version"; a settings write that fails
// before the question is asked ends the worker without CheckDone.
class TChecker
{
public:
    // Keeps the identity's AppTitle and AppVersion and sets the state's CheckAddress from its
    // MakerHost.
    TChecker(const AppIdentity &identity, CheckState &state, BackgroundWork &work);
    TChecker(const TChecker &) = delete;
    TChecker &operator=(const TChecker &) = delete;

    void Execute();

    // The request fields, in the order the server expects them.
    QStringList requestFields() const;

private:
    ~TChecker() = default; // only the worker thread deletes it

    QString m_title;
    QString m_version;
    CheckState &m_state;
    PostFormAbort *m_abort = nullptr; // the background work's, while Execute runs
};

// The time the worker allows the server, for connecting and again for answering.
inline constexpr int CheckTimeoutMs = 10000;
