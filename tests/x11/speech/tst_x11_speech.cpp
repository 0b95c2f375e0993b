#include "lettervoices.h"
#include "pulseserver.h"
#include "settingsstore.h"
#include "sounddecoder.h"
#include "soundrecorder.h"
#include "speaklettersetting.h"
#include "speechengine.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;

namespace {

const QString Title = playWindowTitle();
constexpr int QuietMs = 150;

// Averages of four samples: tones above 5 kHz (the hiss of a consonant, which the engine makes
// afresh from noise each time, and the sound server's resampling) would only blur the match.
std::vector<double> smoothed(const qint16 *samples, qsizetype count)
{
    std::vector<double> out(size_t(count / 4));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = double(samples[4 * i]) + samples[4 * i + 1] + samples[4 * i + 2] + samples[4 * i + 3];
    return out;
}

// How closely the start of a recording follows `reference`: the best normalised correlation of
// the reference's first windowMs with the recording, over every offset in the recording's first
// tenth of a second. 1 is the same sound at any loudness; another word or another sound scores
// far lower.
double match(const QVector<qint16> &recording, const QByteArray &reference, int windowMs)
{
    const qsizetype refCount
        = std::min<qsizetype>(reference.size() / 2, qsizetype(SoundRecorder::Rate) * windowMs / 1000);
    const std::vector<double> ref
        = smoothed(reinterpret_cast<const qint16 *>(reference.constData()), refCount);
    const std::vector<double> rec = smoothed(recording.constData(), recording.size());
    const size_t n = ref.size();
    double refEnergy = 0;
    for (const double r : ref)
        refEnergy += r * r;
    double best = 0;
    const size_t lags = rec.size() < n ? 0 : std::min(rec.size() - n, size_t(SoundRecorder::Rate / 40));
    for (size_t lag = 0; rec.size() >= n && lag <= lags; ++lag) {
        double dot = 0, energy = 0;
        for (size_t i = 0; i < n; ++i) {
            dot += rec[lag + i] * ref[i];
            energy += rec[lag + i] * rec[lag + i];
        }
        if (energy > 0 && refEnergy > 0)
            best = std::max(best, dot / std::sqrt(energy * refEnergy));
    }
    return best;
}

} // namespace

// What a child hears with letters that speak: the real toy, its choice set in its own settings.
class TestX11Speech : public QObject
{
    Q_OBJECT

    std::unique_ptr<PulseServer> pulse;
    std::unique_ptr<SoundRecorder> monitor;
    std::unique_ptr<X11Session> x;
    std::shared_ptr<SpeechEngine> engine;
    QList<QByteArray> sounds; // the toy's eight sounds, as it plays them

    // Starts the toy in `locale` with its settings in a home of its own, letters speaking or not.
    QProcess *startToy(const QTemporaryDir &home, const QString &locale, bool speak)
    {
        const QString config = home.filePath(QStringLiteral("config"));
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        SettingsStore store(Title);
        if (speak)
            SpeakLettersSetting::write(store, true);
        qputenv("XDG_CONFIG_HOME", saved);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("LANGUAGE"), QString());
        QProcess *toy = x->startPlimzy({}, environment);
        if (!toy || !x->waitForFocus(Title))
            return nullptr;
        monitor->listen(milliseconds(800));
        return toy;
    }

    // Presses each key far enough apart to be heard whole; returns what each one made heard.
    QList<QVector<qint16>> pressAndRecord(const QStringList &keys)
    {
        QList<Clock::time_point> sent;
        for (const QString &key : keys) {
            sent << Clock::now();
            x->key(key);
            monitor->listen(milliseconds(1300));
        }
        QList<QVector<qint16>> heard;
        const auto bursts = monitor->bursts(sent.first() - milliseconds(20), 400, QuietMs);
        for (const Clock::time_point at : sent) {
            const auto soon = std::find_if(bursts.begin(), bursts.end(), [&](const SoundRecorder::Burst &b) {
                return b.start > at - milliseconds(5) && b.start < at + milliseconds(400);
            });
            heard << (soon == bursts.end()
                    ? QVector<qint16>()
                    : monitor->samples(soon->start - milliseconds(30), soon->start + milliseconds(1000)));
        }
        return heard;
    }

    // The best match of `recording` among the toy's sounds.
    double matchSounds(const QVector<qint16> &recording)
    {
        double best = 0;
        for (const QByteArray &sound : sounds)
            best = std::max(best, match(recording, sound, 250));
        return best;
    }

    void leave(QProcess *toy)
    {
        x->key(QStringLiteral("alt+F4"));
        QVERIFY(toy->waitForFinished(5000));
        x->stop(toy);
    }

private slots:
    void initTestCase()
    {
        pulse = std::make_unique<PulseServer>();
        QVERIFY2(pulse->isReady(), qPrintable(pulse->errorString()));
        pulse->useForThisProcess();
        monitor = std::make_unique<SoundRecorder>(*pulse, PulseServer::monitorName());
        QVERIFY2(monitor->isRecording(), qPrintable(monitor->errorString()));
        x = std::make_unique<X11Session>();
        QVERIFY2(x->isReady(), qPrintable(x->errorString()));
        engine = std::make_shared<SpeechEngine>();
        const QDir built(qEnvironmentVariable("PLIMZY_BIN_DIR"));
        for (int n = 1; n <= 8; ++n)
            sounds << decodeSound(built.filePath(QStringLiteral("sound%1.mp3").arg(n)));
    }

    void cleanupTestCase()
    {
        x.reset();
        monitor.reset();
        pulse.reset();
        engine.reset();
    }

    // With the choice on, B and 7 are their names in the desktop's language, heard as the
    // engine says them (and not as the other language's voice would); a comma keeps its sound.
    void lettersAreSaidInTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QString>("otherVoice");
        QTest::newRow("C locale: English") << "C.UTF-8"
                                           << "en-us"
                                           << "de";
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "de"
                                << "en-us";
    }

    void lettersAreSaidInTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, voice);
        QFETCH(QString, otherVoice);
        QTemporaryDir home;
        QProcess *toy = startToy(home, locale, true);
        QVERIFY(toy);
        const auto heard
            = pressAndRecord({ QStringLiteral("B"), QStringLiteral("7"), QStringLiteral("comma") });
        leave(toy);
        const struct
        {
            QString character;
            const QVector<qint16> &recording;
        } said[] = { { QStringLiteral("b"), heard[0] }, { QStringLiteral("7"), heard[1] } };
        // The engine makes the hiss of a consonant afresh each time, so even two of its own
        // renderings of a letter differ there: what tells a name is how far ahead of the other
        // language's name and of the toy's sounds it comes.
        bool allMatch = true;
        for (const auto &s : said) {
            QVERIFY2(!s.recording.isEmpty(), qPrintable(s.character + " not heard"));
            const double own = match(s.recording, engine->sayCharacter(voice, s.character), 400);
            const double other = match(s.recording, engine->sayCharacter(otherVoice, s.character), 400);
            const double sound = matchSounds(s.recording);
            qInfo("%s: %s voice %.3f, %s voice %.3f, best sound %.3f", qPrintable(s.character),
                qPrintable(voice), own, qPrintable(otherVoice), other, sound);
            allMatch = allMatch && own > 0.5 && own > other + 0.15 && own > sound + 0.3;
        }
        QVERIFY(allMatch);
        QVERIFY2(!heard[2].isEmpty(), "comma not heard");
        qInfo("comma: best sound %.3f", matchSounds(heard[2]));
        QVERIFY(matchSounds(heard[2]) > 0.75);
    }

    // With the choice off (a fresh home: the first start), letters play the toy's sounds.
    void offPlaysTheSounds()
    {
        QTemporaryDir home;
        QProcess *toy = startToy(home, QStringLiteral("C.UTF-8"), false);
        QVERIFY(toy);
        const auto heard = pressAndRecord({ QStringLiteral("B"), QStringLiteral("7") });
        leave(toy);
        for (const QVector<qint16> &recording : heard) {
            QVERIFY(!recording.isEmpty());
            const double sound = matchSounds(recording);
            const double spoken
                = match(recording, engine->sayCharacter(QStringLiteral("en-us"), QStringLiteral("b")), 300);
            qInfo("best sound %.3f, spoken b %.3f", sound, spoken);
            QVERIFY(sound > 0.75 && sound > spoken + 0.3);
        }
    }
};

QTEST_GUILESS_MAIN(TestX11Speech)
#include "tst_x11_speech.moc"
