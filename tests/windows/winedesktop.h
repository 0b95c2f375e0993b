#pragma once
#include "programrun.h"
#include "x11session.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// Wine on a private X server: a Wine prefix of its own in a temporary folder, made once, and
// one wine server for it that every Windows program started here shares. The server, and
// every program started through start(), are stopped when the desktop goes (the prefix's
// server is also told to end with `wineserver --kill`).
class WineDesktop
{
public:
    explicit WineDesktop(const X11Session::Options &options = {});
    ~WineDesktop();
    WineDesktop(const WineDesktop &) = delete;
    WineDesktop &operator=(const WineDesktop &) = delete;

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }
    X11Session &x() { return *m_x; }
    // The prefix's folder: drive_c/ is the C: drive.
    QString prefix() const { return m_prefix.path(); }

    // Variables for every Windows program here: the prefix, no Wine chatter, no Mono or Gecko
    // installer dialogs, no menu entries in the tester's desktop. Web requests go to the X11
    // session's dead proxy unless a test names its own (Wine's WinHTTP reads http_proxy).
    QProcessEnvironment environment() const;
    // Starts a Windows program (a Linux path or a C: path) on the display, as X11Session::start.
    QProcess *start(const QString &program, const QStringList &arguments = {},
        const QProcessEnvironment &extraEnvironment = {});
    // Runs a Windows program (a Linux path, a C: path or one of Wine's, such as "reg") to its end.
    ProgramRun run(const QStringList &programAndArguments, int timeoutMs = 30000) const;

private:
    std::unique_ptr<X11Session> m_x;
    QTemporaryDir m_prefix;
    bool m_ready = false;
    QString m_error;
};
