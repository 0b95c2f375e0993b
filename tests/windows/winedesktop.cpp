#include "winedesktop.h"

#include "processgroups.h"

#include <QElapsedTimer>
#include <QProcess>

WineDesktop::WineDesktop(const X11Session::Options &options)
    : m_x(std::make_unique<X11Session>(options))
{
    if (!m_x->isReady()) {
        m_error = m_x->errorString();
        return;
    }
    if (!m_prefix.isValid()) {
        m_error = QStringLiteral("no temporary folder for the Wine prefix");
        return;
    }
    if (!m_x->start(QStringLiteral("wineserver"), { "--foreground", "--persistent" }, environment())) {
        m_error = QStringLiteral("wineserver did not start");
        return;
    }
    // Made now, once, rather than by the first program: it takes several seconds. wineboot
    // leaves the prefix's desktop (explorer.exe /desktop) running in wineboot's process group,
    // so wineboot is started like the desktop's other programs: that group ends with the
    // desktop, not with wineboot. Ending it as soon as wineboot returned killed the desktop
    // process, and in about one desktop in three every program started afterwards died at its
    // first window with an X BadWindow error.
    QElapsedTimer clock;
    clock.start();
    QProcess *boot = start(QStringLiteral("wineboot"), { QStringLiteral("--init") });
    if (!boot || !boot->waitForFinished(120000)) {
        m_error
            = QStringLiteral("wineboot did not finish within 120 s (its errors are in the test's output)");
        return;
    }
    qInfo("Wine prefix made in %lld ms", clock.elapsed());
    m_ready = true;
}

WineDesktop::~WineDesktop()
{
    QProcess kill;
    kill.setProcessEnvironment(environment());
    ProcessGroups::adopt(&kill);
    runToEnd(kill, QStringLiteral("wineserver"), { "--kill" }, 10000);
    m_x.reset();
}

QProcessEnvironment WineDesktop::environment() const
{
    QProcessEnvironment env;
    env.insert("WINEPREFIX", m_prefix.path());
    env.insert("WINEDEBUG", "-all");
    env.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
    return env;
}

QProcess *WineDesktop::start(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &extraEnvironment)
{
    QProcessEnvironment env = environment();
    env.insert(extraEnvironment);
    return m_x->start(QStringLiteral("wine"), QStringList { program } + arguments, env);
}

ProgramRun WineDesktop::run(const QStringList &programAndArguments, int timeoutMs) const
{
    QProcess process;
    QProcessEnvironment env = m_x->environment();
    env.insert(environment());
    process.setProcessEnvironment(env);
    ProcessGroups::adopt(&process);
    return runToEnd(process, QStringLiteral("wine"), programAndArguments, timeoutMs);
}
