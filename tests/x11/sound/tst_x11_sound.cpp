#include "playpixels.h"
#include "pulseserver.h"
#include "soundrecorder.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;

namespace {

const QString Title = playWindowTitle();

// Silence that separates two sounds. Presses in these tests are further apart than a sound
// and this together, while a sound thread starved on a busy machine leaves shorter gaps.
constexpr int QuietMs = 150;

int letterPixels(const QImage &shot)
{
    return letterPixels(shot, playArea(shot));
}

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

} // namespace

// What a child hears: every key and mouse press of the real toy, recorded from the sound
// server's null sink.
class TestX11Sound : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PulseServer> pulse;
    std::unique_ptr<SoundRecorder> monitor;
    std::unique_ptr<X11Session> x;

    Press press(const std::function<bool()> &send)
    {
        Press p;
        p.sent = Clock::now();
        const bool ok = send();
        p.done = Clock::now();
        if (!ok)
            qWarning("xdotool failed");
        return p;
    }

    // Each press is heard once, starting after it was sent and soon after it arrived.
    void verifyEachHeardSoonAfter(const QList<Press> &presses)
    {
        const auto heard = monitor->bursts(presses.first().sent - milliseconds(50), 400, QuietMs);
        QStringList report;
        bool allSoon = true;
        for (const Press &p : presses) {
            // Generous for a loaded machine; a sound that comes half a second late fails.
            const auto soon = std::find_if(heard.begin(), heard.end(), [&](const SoundRecorder::Burst &b) {
                return b.start > p.sent - milliseconds(5) && b.start < p.done + milliseconds(350);
            });
            allSoon = allSoon && soon != heard.end();
            report << (soon == heard.end() ? QStringLiteral("not heard soon")
                                           : QStringLiteral("%1 ms").arg(ms(soon->start - p.sent)));
        }
        const QString message = QStringLiteral("%1 sounds for %2 presses; after each press: %3")
                                    .arg(heard.size())
                                    .arg(presses.size())
                                    .arg(report.join(QStringLiteral(", ")));
        qInfo("%s", qPrintable(message));
        QVERIFY2(allSoon && heard.size() == presses.size(), qPrintable(message));
    }

    // A folder with a copy of the toy and, of its sounds, only those named in `sounds`
    // (each a copy of the shipped file given as its value).
    static bool makeToyFolder(const QString &folder, const QMap<QString, QString> &sounds)
    {
        const QDir built(qEnvironmentVariable("PLIMZY_BIN_DIR"));
        const QString toy = QDir(folder).filePath(QStringLiteral("plimzy"));
        if (!QFile::copy(built.filePath(QStringLiteral("plimzy")), toy))
            return false;
        QFile::setPermissions(toy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::copy(built.filePath(QStringLiteral("license.txt")),
            QDir(folder).filePath(QStringLiteral("license.txt")));
        for (auto it = sounds.begin(); it != sounds.end(); ++it)
            if (!QFile::copy(built.filePath(it.value()), QDir(folder).filePath(it.key())))
                return false;
        return true;
    }

    QProcess *startToy(const QString &folder = {}, const QProcessEnvironment &environment = {})
    {
        QProcess *toy = folder.isEmpty()
            ? x->startPlimzy()
            : x->start(QDir(folder).filePath(QStringLiteral("plimzy")), {}, environment);
        if (!toy || !x->waitForFocus(Title))
            return nullptr;
        // Give the sound thread its moment to open the stream, as a child's first key would.
        monitor->listen(milliseconds(500));
        return toy;
    }

    void leave(QProcess *toy)
    {
        x->key(QStringLiteral("alt+F4"));
        QVERIFY(toy->waitForFinished(5000));
        QCOMPARE(toy->exitStatus(), QProcess::NormalExit);
        x->stop(toy);
    }

private slots:
    void initTestCase()
    {
        pulse = std::make_unique<PulseServer>();
        QVERIFY2(pulse->isReady(), qPrintable(pulse->errorString()));
        // The session hands this process's environment on to the toy.
        pulse->useForThisProcess();
        monitor = std::make_unique<SoundRecorder>(*pulse, PulseServer::monitorName());
        QVERIFY2(monitor->isRecording(), qPrintable(monitor->errorString()));
        x = std::make_unique<X11Session>();
        QVERIFY2(x->isReady(), qPrintable(x->errorString()));
    }

    void cleanupTestCase()
    {
        x.reset();
        monitor.reset();
        pulse.reset();
    }

    void everyKeyAndMousePressIsHeardSoonAfterIt()
    {
        QProcess *toy = startToy();
        QVERIFY(toy);
        QList<Press> presses;
        for (const char *key : { "a", "k", "space", "7" }) {
            presses << press([&] { return x->key(QString::fromLatin1(key)); });
            monitor->listen(milliseconds(1200));
        }
        // Far apart, so that no press lands on the picture the previous one stamped.
        for (const QPoint at : { QPoint(100, 650), QPoint(1100, 120), QPoint(150, 150) }) {
            presses << press([&] { return x->click(at.x(), at.y()); });
            monitor->listen(milliseconds(800));
        }
        verifyEachHeardSoonAfter(presses);
        leave(toy);
    }

    void theSameSoundTwiceInARowIsHeardTwice()
    {
        QTemporaryDir folder;
        QVERIFY(
            makeToyFolder(folder.path(), { { QStringLiteral("click.wav"), QStringLiteral("click.wav") } }));
        QProcess *toy = startToy(folder.path());
        QVERIFY(toy);
        QList<Press> presses;
        for (const QPoint at : { QPoint(100, 650), QPoint(1100, 120) }) {
            presses << press([&] { return x->click(at.x(), at.y()); });
            monitor->listen(milliseconds(500));
        }
        verifyEachHeardSoonAfter(presses);
        leave(toy);
    }

    void missingSoundsAreSilentAndTheLettersStillShow()
    {
        QTemporaryDir folder;
        QVERIFY(makeToyFolder(folder.path(), {}));
        QProcess *toy = startToy(folder.path());
        QVERIFY(toy);
        const auto start = Clock::now();
        QVERIFY(x->type(QStringLiteral("BOMW")));
        const QImage shot = x->screenshot();
        QVERIFY2(letterPixels(shot) > 2000, qPrintable(QString::number(letterPixels(shot))));
        QVERIFY(x->click(640, 400));
        monitor->listen(milliseconds(1200));
        QCOMPARE(monitor->bursts(start, 400, QuietMs).size(), 0);
        leave(toy);
    }

    void withoutASoundServerTheToyPlaysOnSilently()
    {
        QTemporaryDir folder;
        QVERIFY(makeToyFolder(folder.path(),
            { { QStringLiteral("sound1.mp3"), QStringLiteral("sound1.mp3") },
                { QStringLiteral("click.wav"), QStringLiteral("click.wav") } }));
        QProcessEnvironment noServer;
        noServer.insert(QStringLiteral("PULSE_SERVER"),
            QStringLiteral("unix:") + folder.filePath(QStringLiteral("none")));
        QProcess *toy = startToy(folder.path(), noServer);
        QVERIFY(toy);
        QVERIFY(x->type(QStringLiteral("BOMW")));
        const QImage shot = x->screenshot();
        QVERIFY2(letterPixels(shot) > 2000, qPrintable(QString::number(letterPixels(shot))));
        QVERIFY(x->click(640, 400));
        QVERIFY(x->type(QStringLiteral("abc")));
        QCOMPARE(toy->state(), QProcess::Running);
        leave(toy);
    }

    void typingFastCutsThePreviousSound()
    {
        // Every key plays the same sound here, so one press alone shows how loud one sound is.
        QTemporaryDir folder;
        QMap<QString, QString> sounds;
        for (int n = 1; n <= 8; ++n)
            sounds.insert(QStringLiteral("sound%1.mp3").arg(n), QStringLiteral("sound1.mp3"));
        QVERIFY(makeToyFolder(folder.path(), sounds));
        QProcess *toy = startToy(folder.path());
        QVERIFY(toy);

        const Press single = press([&] { return x->key(QStringLiteral("a")); });
        monitor->listen(milliseconds(1200));
        const auto alone = monitor->bursts(single.sent, 400, QuietMs);
        QCOMPARE(alone.size(), 1);
        const auto length = alone.first().end - alone.first().start;

        const Press first = press([&] { return x->key(QStringLiteral("b")); });
        QVERIFY(x->key({ "c", "d", "e", "f", "g" }, 80));
        const auto last = Clock::now();
        monitor->listen(milliseconds(1500));
        const auto heard = monitor->bursts(first.sent, 400, QuietMs);
        QVERIFY(!heard.isEmpty());
        // The last key's sound is heard in full, and nothing of the earlier ones after it:
        // sounds queued one after the other would go on for five more lengths, and keys
        // ignored while a sound plays would leave it ending one length after the first key.
        const auto ends = heard.last().end;
        QVERIFY2(ends > last + length - milliseconds(150) && ends < last + length + milliseconds(1000),
            qPrintable(QStringLiteral("ends %1 ms after the last key; one sound lasts %2 ms")
                           .arg(ms(ends - last))
                           .arg(ms(length))));
        // One sound at a time: overlapping sounds would add up beyond one sound's loudness.
        const int peak = monitor->peak(first.sent, ends);
        QVERIFY2(peak < alone.first().peak * 1.15,
            qPrintable(QStringLiteral("peak %1, one sound %2").arg(peak).arg(alone.first().peak)));
        leave(toy);
    }
};

QTEST_GUILESS_MAIN(TestX11Sound)
#include "tst_x11_sound.moc"
