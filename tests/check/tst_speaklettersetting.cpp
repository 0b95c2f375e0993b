#include "settingsstore.h"
#include "speaklettersetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The parent's choice of letters that speak, as kept between runs.
class TestSpeakLettersSetting : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> configHome;
    const QString title = QStringLiteral("BRISKEL - Plimzy");

private slots:
    void init()
    {
        configHome = std::make_unique<QTemporaryDir>();
        QVERIFY(configHome->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
    }

    void offAtFirstStart() { QVERIFY(!SpeakLettersSetting::read(SettingsStore(title))); }

    void choiceReadsBack()
    {
        SettingsStore store(title);
        store.Write(QStringLiteral("HowMany"), QStringLiteral("4"));
        SpeakLettersSetting::write(store, true);
        QVERIFY(SpeakLettersSetting::read(SettingsStore(title)));
        SpeakLettersSetting::write(store, false);
        QVERIFY(!SpeakLettersSetting::read(SettingsStore(title)));
        // Beside the other values, which it leaves alone.
        QCOMPARE(SettingsStore(title).Read(QStringLiteral("HowMany")), QStringLiteral("4"));
    }

    // Only a clear "on" turns it on: anything else in the file leaves the toy as it always was.
    void unclearValueIsOff_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("off") << QByteArray("[Settings]\nSpeakLetters=0\n");
        QTest::newRow("word") << QByteArray("[Settings]\nSpeakLetters=yes\n");
        QTest::newRow("list") << QByteArray("[Settings]\nSpeakLetters=1,1\n");
        QTest::newRow("variant") << QByteArray("[Settings]\nSpeakLetters=@Variant(\\0\\0\\0\\x7f\\0\\0");
        static const char noise[] = "\xff\xfe\x00[Sett\x01ings]\nSpeak";
        QTest::newRow("noise") << QByteArray(noise, sizeof noise - 1);
        QTest::newRow("other group") << QByteArray("[General]\nSpeakLetters=1\n");
    }

    void unclearValueIsOff()
    {
        QFETCH(QByteArray, content);
        const QString path = SettingsStore(title).location();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(!SpeakLettersSetting::read(SettingsStore(title)));
    }

    // A store that cannot be read at all (a folder in the file's place) reads as off.
    void unreadableStoreIsOff()
    {
        QVERIFY(QDir().mkpath(SettingsStore(title).location()));
        QVERIFY(!SpeakLettersSetting::read(SettingsStore(title)));
        SettingsStore store(title);
        QVERIFY_THROWS_EXCEPTION(SettingsError, SpeakLettersSetting::write(store, true));
    }
};

QTEST_GUILESS_MAIN(TestSpeakLettersSetting)
#include "tst_speaklettersetting.moc"
