#include "letterspeech.h"
#include "lettervoices.h"
#include "mediaplayer.h"
#include "sounddecoder.h"
#include "speechengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// The engine's data folder, as a build on this machine finds it.
QString engineData()
{
    return QStringLiteral(PLIMZY_ESPEAK_DATA);
}

qint16 peakOf(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    int peak = 0;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return qint16(std::min(peak, 32767));
}

int millisecondsOf(const QByteArray &pcm)
{
    return int(pcm.size() / SoundFormat::BytesPerFrame * 1000 / SoundFormat::SampleRate);
}

// A data folder with the engine's common files and only the voices named.
bool makeDataFolder(const QString &folder, const QStringList &files)
{
    const QDir source(engineData());
    QStringList all { QStringLiteral("phontab"), QStringLiteral("phonindex"), QStringLiteral("phondata"),
        QStringLiteral("intonations") };
    all << files;
    for (const QString &file : all) {
        const QString target = QDir(folder).filePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::link(source.filePath(file), target))
            return false;
    }
    return true;
}

// The engine is used from one thread at a time: a test that had a player say something waits
// until the sound thread has let go of it before it uses the engine itself.
void waitForTheSoundThread(const std::shared_ptr<SpeechEngine> &engine)
{
    QTRY_VERIFY_WITH_TIMEOUT(engine.use_count() == 1, 20000);
}

// Per language of the toy's texts (English in the C locale and English ones): a locale that
// reads it, the voice that must say its letters, and letters of its keyboard (both cases where
// its script has them) and a digit.
const struct
{
    const char *locale;
    const char *voice;
    const char *characters;
} Languages[] = { { "C", "en-us", "aBz70" }, { "en_US", "en-us", "bQ9" }, { "en_GB", "en", "bZ1" },
    { "de_DE", "de", "bäÖß7" }, { "de_AT", "de", "bü2" }, { "es_ES", "es", "bñÑ4" },
    { "fr_FR", "fr", "bçÉ9" }, { "pt_BR", "pt-br", "bçã3" }, { "pt_PT", "pt", "bçÃ5" },
    { "ru_RU", "ru", "бЖё5" }, { "tr_TR", "tr", "bğıIŞİ8" }, { "it_IT", "it", "bàÉ7" },
    { "nl_NL", "nl", "bGz3" }, { "pl_PL", "pl", "bąŁż4" }, { "sv_SE", "sv", "båÄ6" },
    { "nb_NO", "nb", "bæØ8" }, { "nn_NO", "nb", "bå1" }, { "da_DK", "da", "bøÆ2" }, { "fi_FI", "fi", "bäÖ1" },
    { "cs_CZ", "cs", "břŠ9" }, { "sk_SK", "sk", "bľÔ0" }, { "uk_UA", "uk", "бґЇє5" },
    { "el_GR", "el", "βΩσ3" }, { "hu_HU", "hu", "bőŰ2" }, { "ro_RO", "ro", "bșĂ4" },
    { "bg_BG", "bg", "бЖъ6" }, { "hr_HR", "hr", "bđČ7" }, { "ca_ES", "ca", "bçÀ8" },
    { "ja_JP", "ja", "あカ9" }, { "ko_KR", "ko", "ㄱㅏ1" }, { "zh_CN", "cmn", "bQ5" },
    { "zh_TW", "cmn", "bXㄅㄩ6" }, { "zh_HK", "cmn", "b2" }, { "ar_EG", "ar", "بع3٣" },
    { "he_IL", "he", "אמ4" }, { "hi_IN", "hi", "कअ5५" }, { "id_ID", "id", "bQ8" },
    { "vi_VN", "vi", "bđƠ9" } };

} // namespace

class TestLetterSpeech : public QObject
{
    Q_OBJECT

    // The engine for the tests that use the installed voices.
    std::shared_ptr<SpeechEngine> engine;

private slots:
    void initTestCase() { engine = std::make_shared<SpeechEngine>(); }
    void cleanupTestCase() { engine.reset(); }

    // In each language of the toy's texts, letters (its own special ones too) and digits come
    // out as speech in that language's voice: a word a few tenths of a second long, loud enough,
    // starting at once. English is the texts' language in the C locale.
    void lettersAndDigitsAreSaid_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("voice");
        for (const auto &row : Languages)
            for (const char32_t c : QString::fromUtf8(row.characters).toUcs4())
                QTest::addRow("%s %s", row.locale, qPrintable(QString::fromUcs4(&c, 1)))
                    << QString::fromLatin1(row.locale) << QString::fromUcs4(&c, 1)
                    << QString::fromLatin1(row.voice);
    }

    void lettersAndDigitsAreSaid()
    {
        QFETCH(QString, locale);
        QFETCH(QString, character);
        QFETCH(QString, voice);
        const LetterVoices voices(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
        QCOMPARE(voices.voiceFor(character.toUcs4().first()), voice);
        const QByteArray pcm
            = engine->sayCharacter(voice, LetterVoices::spokenForm(character.toUcs4().first(), voice));
        QVERIFY2(millisecondsOf(pcm) > 150 && millisecondsOf(pcm) < 2000,
            qPrintable(QString::number(millisecondsOf(pcm))));
        QVERIFY2(peakOf(pcm) > 3000, qPrintable(QString::number(peakOf(pcm))));
        // Speech from the first milliseconds on: no silence for the child to wait through.
        QVERIFY(peakOf(pcm.left(SoundFormat::SampleRate * SoundFormat::BytesPerFrame * 5 / 1000)) > 100);
    }

    // Keys that are no letter or digit keep their sound, in every language.
    void otherKeysAreNotSaid_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("character");
        for (const auto &row : Languages)
            for (const char *key : { " ", ",", ".", "!", "?", "-", "\t", "\r", "\x08", "€", "😀", "+" })
                QTest::addRow("%s %x", row.locale, uint(QString::fromUtf8(key).toUcs4().first()))
                    << QString::fromLatin1(row.locale) << QString::fromUtf8(key);
    }

    void otherKeysAreNotSaid()
    {
        QFETCH(QString, locale);
        QFETCH(QString, character);
        const LetterVoices voices(locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
        QCOMPARE(voices.voiceFor(character.toUcs4().first()), QString());
        MediaPlayer player;
        LetterSpeech speech(&player, engine, locale == QLatin1String("C") ? QLocale::c() : QLocale(locale));
        speech.setOn(true);
        QVERIFY(!speech.say(character));
    }

    // A letter of another script is said by a voice of that script, not spelt out by the texts'.
    void otherScriptsHaveTheirOwnVoice_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("voice");
        QTest::newRow("Cyrillic on English") << "en_US" << QStringLiteral("ж") << "ru";
        QTest::newRow("Cyrillic on German") << "de_DE" << QStringLiteral("Б") << "ru";
        QTest::newRow("Latin on Russian") << "ru_RU"
                                          << "b"
                                          << "en-us";
        QTest::newRow("Greek on French") << "fr_FR" << QStringLiteral("β") << "el";
        QTest::newRow("digit on Russian") << "ru_RU"
                                          << "7"
                                          << "ru";
        QTest::newRow("Russian letter on Ukrainian") << "uk_UA" << QStringLiteral("ы") << "uk";
        QTest::newRow("Cyrillic on Greek") << "el_GR" << QStringLiteral("ж") << "ru";
        QTest::newRow("Latin on Japanese") << "ja_JP"
                                           << "b"
                                           << "en-us";
        QTest::newRow("Latin on Korean") << "ko_KR"
                                         << "b"
                                         << "en-us";
        QTest::newRow("Latin on Arabic") << "ar_EG"
                                         << "b"
                                         << "en-us";
        QTest::newRow("Hebrew on Arabic") << "ar_EG" << QStringLiteral("ש") << "he";
        QTest::newRow("Hangul on Chinese") << "zh_CN" << QStringLiteral("ㄱ") << "ko";
        QTest::newRow("Han on Chinese") << "zh_TW" << QStringLiteral("中") << "cmn";
        QTest::newRow("Devanagari on Polish") << "pl_PL" << QStringLiteral("क") << "hi";
    }

    void otherScriptsHaveTheirOwnVoice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, character);
        QFETCH(QString, voice);
        QCOMPARE(LetterVoices(QLocale(locale)).voiceFor(character.toUcs4().first()), voice);
        QVERIFY(!engine->sayCharacter(voice, character).isEmpty());
    }

    // A capital is said as its small letter, in the rules of the voice's language; and the
    // voice matters: German's "beh" is not English's "bee".
    void bothCasesAlikeLanguagesApart()
    {
        QCOMPARE(LetterVoices::spokenForm(U'B', QStringLiteral("de")), QStringLiteral("b"));
        QCOMPARE(LetterVoices::spokenForm(U'Ж', QStringLiteral("ru")), QStringLiteral("ж"));
        QCOMPARE(LetterVoices::spokenForm(U'I', QStringLiteral("tr")), QStringLiteral("ı"));
        QCOMPARE(LetterVoices::spokenForm(U'İ', QStringLiteral("tr")), QStringLiteral("i"));
        QCOMPARE(LetterVoices::spokenForm(U'I', QStringLiteral("en-us")), QStringLiteral("i"));
        const QByteArray german = engine->sayCharacter(QStringLiteral("de"), QStringLiteral("b"));
        const QByteArray english = engine->sayCharacter(QStringLiteral("en-us"), QStringLiteral("b"));
        QVERIFY(!german.isEmpty() && !english.isEmpty());
        QVERIFY(german.size() != english.size());
    }

    // Off: nothing is said, whatever the key.
    void offSaysNothing()
    {
        {
            MediaPlayer player;
            LetterSpeech speech(&player, engine, QLocale(QStringLiteral("en_US")));
            QCOMPARE(speech.availability(), LetterSpeech::Availability::Ready);
            QVERIFY(!speech.isOn());
            QVERIFY(!speech.say(QStringLiteral("b")));
            speech.setOn(true);
            QVERIFY(speech.say(QStringLiteral("b")));
            speech.setOn(false);
            QVERIFY(!speech.say(QStringLiteral("b")));
        }
        waitForTheSoundThread(engine);
    }

    // Without the engine's data, or without a voice, nothing is said and nothing ends the
    // process (the engine's own start-up would exit); the rest of the voices still speak.
    void missingEngineOrVoice()
    {
        QTemporaryDir empty;
        {
            auto none = std::make_shared<SpeechEngine>(empty.path());
            QVERIFY(!none->isInstalled());
            QVERIFY(!none->hasVoice(QStringLiteral("en-us")));
            QVERIFY(none->sayCharacter(QStringLiteral("en-us"), QStringLiteral("b")).isEmpty());
            MediaPlayer player;
            LetterSpeech speech(&player, none, QLocale(QStringLiteral("en_US")));
            QCOMPARE(speech.availability(), LetterSpeech::Availability::NoEngine);
            speech.setOn(true);
            QVERIFY(!speech.isOn());
            QVERIFY(!speech.say(QStringLiteral("b")));
        }
        QTemporaryDir englishOnly;
        QVERIFY(makeDataFolder(
            englishOnly.path(), { QStringLiteral("en_dict"), QStringLiteral("lang/gmw/en-US") }));
        {
            auto some = std::make_shared<SpeechEngine>(englishOnly.path());
            QVERIFY(some->isInstalled());
            QVERIFY(some->hasVoice(QStringLiteral("en-us")));
            QVERIFY(!some->hasVoice(QStringLiteral("de")));
            MediaPlayer player;
            QCOMPARE(LetterSpeech(&player, some, QLocale(QStringLiteral("de_DE"))).availability(),
                LetterSpeech::Availability::NoVoice);
            {
                LetterSpeech english(&player, some, QLocale(QStringLiteral("en_US")));
                QCOMPARE(english.availability(), LetterSpeech::Availability::Ready);
                english.setOn(true);
                // A Cyrillic letter has no voice here: its key keeps its sound.
                QVERIFY(!english.say(QStringLiteral("ж")));
            }
            {
                MediaPlayer speaking;
                LetterSpeech said(&speaking, some, QLocale(QStringLiteral("en_US")));
                said.setOn(true);
                QVERIFY(said.say(QStringLiteral("b")));
            }
            waitForTheSoundThread(some);
            QVERIFY(some->sayCharacter(QStringLiteral("de"), QStringLiteral("b")).isEmpty());
            QVERIFY(!some->sayCharacter(QStringLiteral("en-us"), QStringLiteral("b")).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestLetterSpeech)
#include "tst_letterspeech.moc"
