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
    // Made now, once, rather than by the first program: it takes several seconds.
    QElapsedTimer clock;
    clock.start();
    const ProgramRun boot = run({ "wineboot", "--init" }, 120000);
    if (!boot.finished) {
        m_error = QStringLiteral("wineboot did not finish: ") + QString::fromLocal8Bit(boot.all());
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
