#include "mediaplayer.h"
#include "pulseserver.h"
#include "soundrecorder.h"
#include "testwav.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;

// Silence that separates two sounds: longer than a busy machine's hiccup in the stream,
// shorter than the pauses between the sounds asked for here.
constexpr int QuietMs = 150;

// The player against a real sound server whose null sink is recorded: what a child hears.
class TestMediaPlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PulseServer> pulse;
    std::unique_ptr<SoundRecorder> monitor;
    std::unique_ptr<MediaPlayer> player;
    QTemporaryDir dir;
    QString longTone, shortTone, broken;

    // Plays the file, then listens for the given time; returns the moment of the request.
    Clock::time_point playAndListen(const QString &path, milliseconds listening)
    {
        const auto asked = Clock::now();
        player->play(path);
        monitor->listen(listening);
        return asked;
    }

private slots:
    void initTestCase()
    {
        pulse = std::make_unique<PulseServer>();
        QVERIFY2(pulse->isReady(), qPrintable(pulse->errorString()));
        // This process's own sound goes to the private server, and nowhere else.
        pulse->useForThisProcess();
        monitor = std::make_unique<SoundRecorder>(*pulse, PulseServer::monitorName());
        QVERIFY2(monitor->isRecording(), qPrintable(monitor->errorString()));

        longTone = dir.filePath(QStringLiteral("long.wav"));
        shortTone = dir.filePath(QStringLiteral("short.wav"));
        broken = dir.filePath(QStringLiteral("broken.mp3"));
        QVERIFY(writeToneWav(longTone, 44100, 1, 1.5, 440, 8000));
        QVERIFY(writeToneWav(shortTone, 44100, 1, 0.2, 660, 4000));
        QFile junk(broken);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray("not a sound at all\n").repeated(100));
        junk.close();

        player = std::make_unique<MediaPlayer>();
    }

    void cleanupTestCase()
    {
        player.reset();
        monitor.reset();
        pulse.reset();
    }

    void everyRequestIsHeardFromItsStartAndSoon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("mp3") << QStringLiteral("sound1.mp3");
        QTest::newRow("wav") << QStringLiteral("click.wav");
    }

    void everyRequestIsHeardFromItsStartAndSoon()
    {
        QFETCH(QString, name);
        const QString path = qEnvironmentVariable("PLIMZY_BIN_DIR") + QLatin1Char('/') + name;
        // The same sound three times in a row: each is heard, once.
        QList<Clock::time_point> asked;
        for (int i = 0; i < 3; ++i)
            asked << playAndListen(path, milliseconds(1200));
        const auto heard = monitor->bursts(asked.first(), 400, QuietMs);
        QCOMPARE(heard.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto late = duration_cast<milliseconds>(heard[i].start - asked[i]).count();
            // Generous for a loaded machine; a sound that only comes half a second later fails.
            QVERIFY2(
                late >= -5 && late < 300, qPrintable(QStringLiteral("press %1: %2 ms").arg(i).arg(late)));
        }
    }

    void aNewSoundCutsTheOneThatPlays()
    {
        const auto first = playAndListen(longTone, milliseconds(300));
        const auto second = playAndListen(shortTone, milliseconds(900));
        const auto heard = monitor->bursts(first, 400, QuietMs);
        QCOMPARE(heard.size(), 1); // cut straight into the next, no silence between
        // Nothing of the long tone after the short one began, and no mixing of the two: the
        // short tone alone is quieter than the long one.
        const auto ends = heard.first().end;
        QVERIFY2(ends - second < milliseconds(200 + 250),
            qPrintable(QString::number(duration_cast<milliseconds>(ends - second).count())));
        QVERIFY(monitor->peak(second + milliseconds(150), ends) < 5000);
    }

    // Anything but a readable plain file is no sound: the one that plays goes on. A named pipe
    // would hold a reader that waits for its writer for ever; the next sound must still come.
    void aFileThatIsNoSoundLeavesTheSoundPlaying_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "named pipe";
        QTest::newRow("unreadable") << "unreadable";
    }

    void aFileThatIsNoSoundLeavesTheSoundPlaying()
    {
        QFETCH(QString, kind);
        const QString path = dir.filePath(QStringLiteral("sound-%1.wav").arg(QTest::currentDataTag()));
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "named pipe") {
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == "unreadable") {
            QVERIFY(QFile::copy(shortTone, path));
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this user reads files whatever their permissions say (root)");
        }
        const auto first = playAndListen(longTone, milliseconds(300));
        playAndListen(path, milliseconds(1600));
        const auto heard = monitor->bursts(first, 400, QuietMs);
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.first().end - heard.first().start > milliseconds(1400),
            qPrintable(QString::number(
                duration_cast<milliseconds>(heard.first().end - heard.first().start).count())));
        // The sound thread is free: the next sound is heard as soon as usual.
        const auto next = playAndListen(shortTone, milliseconds(600));
        const auto after = monitor->bursts(next, 400, QuietMs);
        QCOMPARE(after.size(), 1);
        QVERIFY2(after.first().start - next < milliseconds(300),
            qPrintable(QString::number(duration_cast<milliseconds>(after.first().start - next).count())));
    }

    void aFileThatCannotBeDecodedCutsTheSoundAndStaysSilent()
    {
        const auto first = playAndListen(longTone, milliseconds(300));
        const auto second = playAndListen(broken, milliseconds(1600));
        const auto heard = monitor->bursts(first, 400, QuietMs);
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard.first().end - second < milliseconds(250),
            qPrintable(QString::number(duration_cast<milliseconds>(heard.first().end - second).count())));
        // Asked again, it is still silent (the failure is remembered, not retried per press).
        const auto third = playAndListen(broken, milliseconds(500));
        QCOMPARE(monitor->bursts(third, 400, QuietMs).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
