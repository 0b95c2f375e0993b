// Letters that speak, measured on the real toy under Xvfb and openbox, heard through a private
// PulseAudio null sink:
// - key press to onset of the spoken letter, once the alphabet is prepared (40 presses a second
//   apart) and on a letter's first use (digits pressed at once after start, before the
//   background has made them);
// - CPU of the toy while 600 random letters and digits come at about 30 per second, letters
//   speaking and not;
// - CPU of the toy over 5 idle seconds with letters speaking, once the alphabet is prepared.
//
// Keys are sent with xdotool: "sent" is the moment before it starts, "done" the moment it has
// ended (the key is in the server by then), so the press lies between the two.
#include "percentile.h"
#include "processstats.h"
#include "pulseserver.h"
#include "randomkeys.h"
#include "settingsstore.h"
#include "soundrecorder.h"
#include "speaklettersetting.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;

namespace {

const QString Title = QStringLiteral("BRISKEL - Plimzy");

class Bench
{
public:
    Bench(PulseServer &pulse)
        : m_monitor(pulse, PulseServer::monitorName())
    {
    }

    bool isReady() const { return m_x.isReady() && m_monitor.isRecording(); }

    QProcess *startToy(bool speak, int settleMs)
    {
        auto home = std::make_unique<QTemporaryDir>();
        const QString config = home->filePath(QStringLiteral("config"));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        SettingsStore store(Title);
        SpeakLettersSetting::write(store, speak);
        qputenv("XDG_CONFIG_HOME", saved);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home->path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_home = std::move(home);
        QProcess *toy = m_x.startPlimzy({}, environment);
        if (!toy || !m_x.waitForFocus(Title, 20000))
            return nullptr;
        m_monitor.listen(milliseconds(settleMs));
        return toy;
    }

    void leave(QProcess *toy)
    {
        m_x.key(QStringLiteral("alt+F4"));
        toy->waitForFinished(5000);
        m_x.stop(toy);
    }

    // Onset of each key's sound after the moment before and after its xdotool run.
    void onsets(
        const QStringList &keys, int apartMs, std::vector<double> &fromSent, std::vector<double> &fromDone)
    {
        for (const QString &key : keys) {
            const auto sent = Clock::now();
            m_x.key(key);
            const auto done = Clock::now();
            m_monitor.listen(milliseconds(apartMs));
            const auto heard = m_monitor.bursts(sent - milliseconds(5), 400, 150);
            if (heard.isEmpty() || heard.first().start > sent + milliseconds(apartMs)) {
                std::printf("  %s: not heard\n", qPrintable(key));
                continue;
            }
            fromSent.push_back(duration<double, std::milli>(heard.first().start - sent).count());
            fromDone.push_back(duration<double, std::milli>(heard.first().start - done).count());
        }
    }

    double mashCpu(QProcess *toy, int count)
    {
        const qint64 pid = toy->processId();
        const double before = cpuSeconds(pid);
        const auto start = Clock::now();
        QProcess *xdotool = m_x.start(QStringLiteral("xdotool"),
            QStringList { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("33") }
                + randomKeys(count));
        if (!xdotool)
            return -1;
        while (!xdotool->waitForFinished(10))
            m_monitor.listen(milliseconds(20));
        m_x.stop(xdotool);
        const double wall = duration<double>(Clock::now() - start).count();
        return 100 * (cpuSeconds(pid) - before) / wall;
    }

    double idleCpu(QProcess *toy, int ms)
    {
        const qint64 pid = toy->processId();
        const double before = cpuSeconds(pid);
        m_monitor.listen(milliseconds(ms));
        return 100 * (cpuSeconds(pid) - before) / (ms / 1000.0);
    }

private:
    X11Session m_x;
    SoundRecorder m_monitor;
    std::unique_ptr<QTemporaryDir> m_home;
};

void report(const char *what, const std::vector<double> &fromSent, const std::vector<double> &fromDone)
{
    if (fromSent.empty())
        return;
    std::printf("%s over %zu presses: median %.1f..%.1f ms, p95 %.1f..%.1f ms (from xdotool's end..start)\n",
        what, fromSent.size(), percentile(fromDone, 0.5), percentile(fromSent, 0.5),
        percentile(fromDone, 0.95), percentile(fromSent, 0.95));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PulseServer pulse;
    if (!pulse.isReady()) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(pulse.errorString()));
        return 1;
    }
    pulse.useForThisProcess();
    Bench bench(pulse);
    if (!bench.isReady()) {
        std::fprintf(stderr, "no session\n");
        return 1;
    }

    for (const bool speak : { false, true }) {
        QProcess *toy = bench.startToy(speak, 3000);
        if (!toy)
            return 1;
        std::vector<double> fromSent, fromDone;
        bench.onsets(randomKeys(40), 1000, fromSent, fromDone);
        report(speak ? "spoken letter, alphabet prepared: key to onset" : "sound (speech off): key to onset",
            fromSent, fromDone);
        if (speak)
            std::printf(
                "idle CPU with letters speaking: %.2f %% of a core over 5 s\n", bench.idleCpu(toy, 5000));
        std::printf("CPU while mashing 600 keys at ~30/s, %s: %.1f %% of a core\n",
            speak ? "letters speaking" : "speech off", bench.mashCpu(toy, 600));
        bench.leave(toy);
    }

    // First use: the digits come last in the background's order, so right after start they are
    // made when pressed.
    std::vector<double> fromSent, fromDone;
    for (int run = 0; run < 4; ++run) {
        QProcess *toy = bench.startToy(true, 300);
        if (!toy)
            return 1;
        bench.onsets(
            { QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7") }, 1000, fromSent, fromDone);
        bench.leave(toy);
    }
    report("spoken letter, first use: key to onset", fromSent, fromDone);
    std::fflush(stdout);
    return 0;
}
