#include "soundrecorder.h"
#include "soundserver.h"

#include <QProcess>
#include <QtTest>

using namespace std::chrono;
using Kind = SoundServer::Kind;

// The test sound servers do what the sound tests make them do, on both kinds: a tone played
// to the default output is heard on that output's monitor, and nowhere else.
class TestSoundServer : public QObject
{
    Q_OBJECT

    // Plays a short tone to the default output with pacat (a client that picks no device).
    static bool playTone(const SoundServer &server)
    {
        QByteArray tone;
        for (int i = 0; i < 44100 / 5; ++i) {
            const auto value = qint16(8000 * std::sin(2 * M_PI * 440 * i / 44100));
            tone.append(reinterpret_cast<const char *>(&value), 2);
        }
        QProcess pacat;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(server.clientEnvironment());
        pacat.setProcessEnvironment(environment);
        pacat.start(QStringLiteral("pacat"),
            { QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                QStringLiteral("--rate=44100") });
        pacat.write(tone);
        pacat.closeWriteChannel();
        return pacat.waitForFinished(10000) && pacat.exitCode() == 0;
    }

    // Listens to both for a while, reading each in turn so that neither falls behind.
    static void listen(SoundRecorder &one, SoundRecorder &other)
    {
        for (int i = 0; i < 30; ++i) {
            one.listen(milliseconds(10));
            other.listen(milliseconds(10));
        }
    }

private slots:
    void outputsComeGoAndFollowTheDefault_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("PulseAudio") << Kind::PulseAudio;
        QTest::newRow("PipeWire") << Kind::PipeWire;
    }

    void outputsComeGoAndFollowTheDefault()
    {
        QFETCH(Kind, kind);
        SoundServer server(kind);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QCOMPARE(server.defaultOutput(), QStringLiteral("plimzy_test"));
        QVERIFY(server.processId() > 0);

        QVERIFY2(server.addOutput(QStringLiteral("plimzy_other")), qPrintable(server.errorString()));
        SoundRecorder first(server, SoundServer::monitorOf(QStringLiteral("plimzy_test")));
        SoundRecorder other(server, SoundServer::monitorOf(QStringLiteral("plimzy_other")));
        QVERIFY2(first.isRecording() && other.isRecording(),
            qPrintable(first.errorString() + other.errorString()));
        QVERIFY2(server.setDefaultOutput(QStringLiteral("plimzy_other")), qPrintable(server.errorString()));
        auto now = SoundRecorder::Clock::now();
        QVERIFY(playTone(server));
        listen(first, other);
        QCOMPARE(other.bursts(now).size(), 1);
        QCOMPARE(first.bursts(now).size(), 0);

        // The default output pulled out: the server falls back on the one left.
        QVERIFY2(server.removeOutput(QStringLiteral("plimzy_other")), qPrintable(server.errorString()));
        QVERIFY(server.waitForDefaultOutput(QStringLiteral("plimzy_test")));
        now = SoundRecorder::Clock::now();
        QVERIFY(playTone(server));
        first.listen(milliseconds(600));
        QCOMPARE(first.bursts(now).size(), 1);
    }

    void stopsRestartsAndHangs_data() { outputsComeGoAndFollowTheDefault_data(); }

    void stopsRestartsAndHangs()
    {
        QFETCH(Kind, kind);
        SoundServer server(kind);
        // Not started yet: nothing answers where clients look.
        QVERIFY(!server.pactl({ QStringLiteral("info") }));
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QVERIFY2(server.addOutput(QStringLiteral("plimzy_other")), qPrintable(server.errorString()));
        QVERIFY2(server.setDefaultOutput(QStringLiteral("plimzy_other")), qPrintable(server.errorString()));
        server.stop();
        QVERIFY(!server.isRunning());
        QVERIFY(!server.pactl({ QStringLiteral("info") }));
        // Back with the outputs and the default it had.
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        QCOMPARE(server.defaultOutput(), QStringLiteral("plimzy_other"));
        SoundRecorder other(server, SoundServer::monitorOf(QStringLiteral("plimzy_other")));
        QVERIFY2(other.isRecording(), qPrintable(other.errorString()));
        const auto now = SoundRecorder::Clock::now();
        QVERIFY(playTone(server));
        other.listen(milliseconds(600));
        QCOMPARE(other.bursts(now).size(), 1);

        QVERIFY(server.hang());
        QVERIFY(!server.pactl({ QStringLiteral("info") }, nullptr, 1000));
        QVERIFY(server.resume());
        QVERIFY(server.pactl({ QStringLiteral("info") }));
    }
};

QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
