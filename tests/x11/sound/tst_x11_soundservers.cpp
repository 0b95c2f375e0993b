#include "playpixels.h"
#include "soundrecorder.h"
#include "soundserver.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;
using Kind = SoundServer::Kind;

namespace {

// What the parent's machine does to the sound while the toy plays.
enum class Happening {
    Nothing,
    OutputChanged, // another output becomes the default
    OutputRemoved, // the toy's output goes away
    ServerLate, // the toy starts before the sound server
    ServerLateThenQuiet, // the same, and the first press comes a second after the server
    ServerRestarted,
    ServerHung, // the server accepts connections and never answers
    ServerDiesWhileLeaving,
    NoServer,
};

const QString Title = playWindowTitle();
const QString FirstOutput = QStringLiteral("plimzy_test");
const QString OtherOutput = QStringLiteral("plimzy_other");

// Silence that separates two sounds; presses here are further apart than a sound and this.
constexpr int QuietMs = 150;
// How soon after a press its sound must start: generous for a loaded two-core machine; a sound
// that waits for a reconnection in the dark, or never comes, fails.
constexpr int SoonMs = 400;
// How long Alt+F4 may take to end the toy, whatever the server does. Generous for a loaded
// machine and a sanitizer build; a toy that waits for a hung server, or aborts, fails.
constexpr int LeaveMs = 2000;
// The recorder ties its samples to the clock to within PipeWire's quantum (about 21 ms), so a
// sound may seem to start that much before the press that made it.
constexpr int EarlyMs = 25;
// Presses a phase, as far apart as a child's that listens to each sound.
constexpr int Presses = 5;
constexpr milliseconds Apart(1500);

qint64 ms(Clock::duration d)
{
    return duration_cast<milliseconds>(d).count();
}

// When a press was sent: between the start and the end of the xdotool run that sent it.
struct Press
{
    Clock::time_point sent;
    Clock::time_point done;
};

// User plus system CPU time of a process so far.
milliseconds cpuTime(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return milliseconds(-1);
    const QByteArray line = stat.readAll();
    // Fields after the command name, which ends with the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return milliseconds((fields[11].toLongLong() + fields[12].toLongLong()) * 1000 / sysconf(_SC_CLK_TCK));
}

} // namespace

Q_DECLARE_METATYPE(Happening)

// What a child hears from the real toy while the parent's sound server does what real ones
// do: another output becomes the default or goes away, the server comes late, restarts or
// hangs, or there is none. Each case runs on PulseAudio and on PipeWire, recorded from the
// monitors of the servers' null sinks.
class TestX11SoundServers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<X11Session> x;
    // One row's: torn down after it, whatever it did.
    std::unique_ptr<SoundServer> server;
    QMap<QString, std::shared_ptr<SoundRecorder>> speakers;
    QProcess *toy = nullptr;

    bool listenTo(const QString &output)
    {
        auto recorder = std::make_shared<SoundRecorder>(*server, SoundServer::monitorOf(output));
        if (!recorder->isRecording()) {
            qWarning("%s: %s", qPrintable(output), qPrintable(recorder->errorString()));
            return false;
        }
        speakers.insert(output, recorder);
        return true;
    }

    // Waits, reading every recorder in turn so that none falls behind.
    void wait(milliseconds duration)
    {
        const auto until = Clock::now() + duration;
        while (Clock::now() < until) {
            if (speakers.isEmpty())
                QThread::msleep(10);
            for (const auto &recorder : std::as_const(speakers))
                recorder->listen(milliseconds(10));
        }
    }

    Press press(const QString &key)
    {
        Press p;
        p.sent = Clock::now();
        if (!x->key(key))
            qWarning("xdotool failed");
        p.done = Clock::now();
        return p;
    }

    // Presses keys Apart from each other and listens after each.
    QList<Press> pressKeys(int count)
    {
        static const char *const keys[] = { "a", "k", "space", "7", "m", "z", "3" };
        QList<Press> presses;
        for (int i = 0; i < count; ++i) {
            presses << press(QString::fromLatin1(keys[i % std::size(keys)]));
            wait(Apart);
        }
        return presses;
    }

    // Each press heard once on the output, starting after it was sent and soon after it
    // arrived, and nothing else heard there.
    void verifyHeardOn(const QString &output, const QList<Press> &presses)
    {
        const auto heard
            = speakers.value(output)->bursts(presses.first().sent - milliseconds(50), 400, QuietMs);
        QStringList report;
        bool allSoon = true;
        for (const Press &p : presses) {
            const auto soon = std::find_if(heard.begin(), heard.end(), [&](const SoundRecorder::Burst &b) {
                return b.start > p.sent - milliseconds(EarlyMs) && b.start < p.done + milliseconds(SoonMs);
            });
            allSoon = allSoon && soon != heard.end();
            report << (soon == heard.end() ? QStringLiteral("not heard soon")
                                           : QStringLiteral("%1 ms").arg(ms(soon->start - p.sent)));
        }
        const QString message = QStringLiteral("on %1: %2 sounds for %3 presses; after each press: %4")
                                    .arg(output)
                                    .arg(heard.size())
                                    .arg(presses.size())
                                    .arg(report.join(QStringLiteral(", ")));
        qInfo("%s", qPrintable(message));
        QVERIFY2(allSoon && heard.size() == presses.size(), qPrintable(message));
    }

    void verifySilentOn(const QString &output, Clock::time_point since)
    {
        const auto heard = speakers.value(output)->bursts(since, 400, QuietMs);
        QVERIFY2(
            heard.isEmpty(), qPrintable(QStringLiteral("%1 sounds on %2").arg(heard.size()).arg(output)));
    }

    bool startToy()
    {
        toy = x->startPlimzy({}, server->clientEnvironment());
        if (!toy || !x->waitForFocus(Title))
            return false;
        // The moment a child's first key would take, in which the toy may get its sound ready.
        wait(milliseconds(500));
        return true;
    }

    void verifyLettersShow()
    {
        QVERIFY(x->type(QStringLiteral("BOMW")));
        // Each letter is drawn for the first time here, which a slow (sanitized) build may
        // still be doing when the keys are all typed; the letters last a second.
        int pixels = 0;
        const auto countLetterPixels = [&] {
            const QImage shot = x->screenshot();
            return pixels = letterPixels(shot, playArea(shot));
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            countLetterPixels() > 2000, qPrintable(QStringLiteral("%1 letter pixels").arg(pixels)), 800);
    }

    // A toy nobody plays with asks nothing of a missing or hung server: no polling loop.
    void verifyIdle()
    {
        wait(milliseconds(300));
        const milliseconds before = cpuTime(toy->processId());
        wait(milliseconds(3000));
        const milliseconds used = cpuTime(toy->processId()) - before;
        QVERIFY2(before.count() >= 0 && used < milliseconds(300),
            qPrintable(QStringLiteral("%1 ms of CPU in 3 s of idling").arg(used.count())));
    }

    // Alt+F4 ends the toy soon and normally: exit code 0, no abort. `meanwhile` runs right
    // after the key is sent.
    void verifyLeaves(const std::function<void()> &meanwhile = {})
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(x->key(QStringLiteral("alt+F4")));
        if (meanwhile)
            meanwhile();
        const bool gone = toy->waitForFinished(LeaveMs - int(std::min<qint64>(clock.elapsed(), LeaveMs - 1)));
        const qint64 took = clock.elapsed();
        QVERIFY2(gone, qPrintable(QStringLiteral("still running %1 ms after Alt+F4").arg(took)));
        qInfo("gone %lld ms after Alt+F4", took);
        QVERIFY2(toy->exitStatus() == QProcess::NormalExit,
            qPrintable(QStringLiteral("ended by signal %1").arg(toy->exitCode())));
        QCOMPARE(toy->exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        x = std::make_unique<X11Session>();
        QVERIFY2(x->isReady(), qPrintable(x->errorString()));
    }

    void cleanup()
    {
        if (toy)
            x->stop(toy);
        toy = nullptr;
        speakers.clear();
        server.reset();
    }

    void cleanupTestCase() { x.reset(); }

    void everyPressIsHeardWhereTheParentListens_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Happening>("happening");
        const QList<QPair<const char *, Happening>> happenings {
            { "nothing special", Happening::Nothing },
            { "output changed", Happening::OutputChanged },
            { "output removed", Happening::OutputRemoved },
            { "server late", Happening::ServerLate },
            { "server late, first press a second after", Happening::ServerLateThenQuiet },
            { "server restarted", Happening::ServerRestarted },
            { "server hung", Happening::ServerHung },
            { "server dies while leaving", Happening::ServerDiesWhileLeaving },
            { "no server", Happening::NoServer },
        };
        for (const Kind kind : { Kind::PulseAudio, Kind::PipeWire })
            for (const auto &[name, happening] : happenings)
                QTest::addRow("%s: %s", qPrintable(SoundServer::kindName(kind)), name) << kind << happening;
    }

    void everyPressIsHeardWhereTheParentListens()
    {
        QFETCH(Kind, kind);
        QFETCH(Happening, happening);
        server = std::make_unique<SoundServer>(kind, FirstOutput);
        const bool serverFirst = happening != Happening::ServerLate
            && happening != Happening::ServerLateThenQuiet && happening != Happening::NoServer;
        if (serverFirst) {
            QVERIFY2(server->start(), qPrintable(server->errorString()));
            if (happening == Happening::OutputRemoved)
                QVERIFY2(server->addOutput(OtherOutput), qPrintable(server->errorString()));
            for (const QString &output : server->outputs())
                QVERIFY(listenTo(output));
        }
        QVERIFY(startToy());

        switch (happening) {
        case Happening::Nothing:
            verifyHeardOn(FirstOutput, pressKeys(Presses));
            break;
        case Happening::OutputChanged: {
            verifyHeardOn(FirstOutput, pressKeys(2));
            QVERIFY2(server->addOutput(OtherOutput), qPrintable(server->errorString()));
            QVERIFY(listenTo(OtherOutput));
            const auto changed = Clock::now();
            QVERIFY2(server->setDefaultOutput(OtherOutput), qPrintable(server->errorString()));
            // From the very next press on, and none lost to the change.
            verifyHeardOn(OtherOutput, pressKeys(3));
            verifySilentOn(FirstOutput, changed);
            break;
        }
        case Happening::OutputRemoved:
            verifyHeardOn(FirstOutput, pressKeys(1));
            speakers.remove(FirstOutput);
            QVERIFY2(server->removeOutput(FirstOutput), qPrintable(server->errorString()));
            QVERIFY2(server->waitForDefaultOutput(OtherOutput),
                qPrintable(QStringLiteral("the default is %1").arg(server->defaultOutput())));
            verifyHeardOn(OtherOutput, pressKeys(3));
            break;
        case Happening::ServerLate:
        case Happening::ServerLateThenQuiet:
            // Silent while there is none, and the letters show.
            verifyLettersShow();
            wait(milliseconds(1000));
            QVERIFY2(server->start(), qPrintable(server->errorString()));
            QVERIFY(listenTo(FirstOutput));
            // As in a session whose sound server is started on demand: the server and its
            // default output are up well before the child's next key.
            if (happening == Happening::ServerLateThenQuiet)
                wait(milliseconds(1000));
            // The first press once it is there is heard, and every one after.
            verifyHeardOn(FirstOutput, pressKeys(Presses));
            break;
        case Happening::ServerRestarted:
            verifyHeardOn(FirstOutput, pressKeys(1));
            speakers.clear();
            server->stop();
            verifyLettersShow();
            QVERIFY2(server->start(), qPrintable(server->errorString()));
            QVERIFY(listenTo(FirstOutput));
            verifyHeardOn(FirstOutput, pressKeys(Presses));
            break;
        case Happening::ServerHung:
            verifyHeardOn(FirstOutput, pressKeys(1));
            speakers.clear();
            QVERIFY2(server->hang(), qPrintable(server->errorString()));
            verifyLettersShow();
            QVERIFY(x->click(640, 400));
            verifyIdle();
            verifyLeaves();
            QVERIFY(server->resume());
            break;
        case Happening::ServerDiesWhileLeaving:
            verifyHeardOn(FirstOutput, pressKeys(1));
            speakers.clear();
            press(QStringLiteral("b")); // a sound plays as the toy leaves
            verifyLeaves([&] { server->stop(); });
            break;
        case Happening::NoServer:
            verifyLettersShow();
            QVERIFY(x->click(640, 400));
            verifyIdle();
            break;
        }
        if (toy->state() != QProcess::NotRunning)
            verifyLeaves();
    }
};

QTEST_GUILESS_MAIN(TestX11SoundServers)
#include "tst_x11_soundservers.moc"
