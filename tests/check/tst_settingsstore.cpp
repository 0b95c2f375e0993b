/*
 * Checks SettingsStore as a small store of named texts on disk, where a title is hashed into both
 * a key name and the path of an ini file. Most calls go through a newly made store, so a value has
 * to travel through the file and cannot merely survive in an object. A value that is not there
 * reads as empty text, while a store that cannot be used raises SettingsError. init has to run
 * first, since the location follows XDG_CONFIG_HOME.
 */
#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Every test gets its own empty config folder through XDG_CONFIG_HOME, the way a user's
// environment would move it.
class TestSettingsStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> configHome;
    const QString title = QStringLiteral("BRISKEL - Plimzy");

    // Builds the path by hand instead of asking location(), so that keyName can compare the two.
    QString expectedFile(const QString &md5) const { return configHome->path() + "/plimzy/" + md5 + ".ini"; }

    // A failing QVERIFY in here returns from this helper only. The failure is recorded, but the
    // calling test carries on.
    void putFile(const QByteArray &content) const
    {
        const QString path = SettingsStore(title).location();
        // The folder does not exist yet in a fresh config home, and QFile would not create it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
    }

private slots:
    void init()
    {
        // Assigning the new folder destroys the previous QTemporaryDir, which removes its files
        // from disk, so nothing carries over between tests or data rows.
        configHome = std::make_unique<QTemporaryDir>();
        QVERIFY(configHome->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
    }

    void keyName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("md5");
        QTest::newRow("program title") << "BRISKEL - Plimzy"
                                       << "72837685A9B39485A02F91BC3D07190D";
        QTest::newRow("another product") << "BRISKEL - Plimzy Pro"
                                         << "97137951B0B144DA42CBC9311D95A54D";
        // The digest is taken over the title's UTF-8 bytes, so ï goes in as two bytes.
        QTest::newRow("non-ascii title as UTF-8")
            << QStringLiteral("Brïskel - Plimzy") << "2F82486541197EBEC137F74B0DFBC285";
        // This is the MD5 of empty input: an empty title is hashed like the others and not
        // refused.
        QTest::newRow("empty title") << QString() << "D41D8CD98F00B204E9800998ECF8427E";
    }

    void keyName()
    {
        QFETCH(QString, title);
        QFETCH(QString, md5);
        QCOMPARE(SettingsStore(title).keyName(), "SOFTWARE\\Microsoft\\VS\\ServiceModules\\" + md5);
        // Two separate stores must agree on the name, or a later run would not find what an
        // earlier one wrote.
        QCOMPARE(SettingsStore(title).keyName(), SettingsStore(title).keyName());
        QCOMPARE(SettingsStore(title).location(), expectedFile(md5));
    }

    void differentTitlesDoNotShare()
    {
        SettingsStore plimzy(QStringLiteral("BRISKEL - Plimzy"));
        SettingsStore other(QStringLiteral("BRISKEL - Plimzy Pro"));
        QVERIFY(plimzy.keyName() != other.keyName());
        plimzy.Write(QStringLiteral("HowMany"), QStringLiteral("7"));
        // Both stores already exist when the value is written, and still only the one with the
        // matching title sees it.
        QCOMPARE(other.Read(QStringLiteral("HowMany")), QString());
        QCOMPARE(SettingsStore(QStringLiteral("BRISKEL - Plimzy")).Read(QStringLiteral("HowMany")), "7");
    }

    void writeThenRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("counter") << "HowMany"
                                 << "12";
        QTest::newRow("version") << "InstalledVersion"
                                 << "1.2";
        QTest::newRow("scrambled address") << "CurrentURL"
                                           << "04986D0F34846735D0FB";
        QTest::newRow("date with slashes") << "LastUpdateInform"
                                           << "3/14/2024";
        QTest::newRow("date with dots") << "LastUpdateInform"
                                        << "14.03.2024";
        QTest::newRow("non-ascii") << "CurrentVersion" << QStringLiteral("2.0 β – 日本");
        // In the ini format of QSettings an unquoted comma separates list entries, so this text
        // must be stored in a way that brings it back as one string.
        QTest::newRow("comma") << "CurrentVersion"
                               << "1, 2";
        QTest::newRow("ini punctuation") << "CurrentVersion"
                                         << "a=b; #c [d] \"e\" \\f";
        QTest::newRow("surrounding spaces") << "CurrentVersion"
                                            << "  x  ";
        QTest::newRow("line break") << "CurrentVersion"
                                    << "one\ntwo";
        // QSettings writes values that are not plain text as @Variant(...). A text that merely
        // looks like that must come back unchanged and not be decoded.
        QTest::newRow("looks like a variant") << "CurrentVersion"
                                              << "@Variant(abc)";
        // QCOMPARE cannot tell this from a missing value; the check for the file in writeThenRead
        // is what shows that the write took place.
        QTest::newRow("empty") << "CurrentVersion" << QString("");
    }

    void writeThenRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        SettingsStore(title).Write(name, text);
        QVERIFY(QFileInfo::exists(SettingsStore(title).location()));
        QCOMPARE(SettingsStore(title).Read(name), text);
    }

    void valuesLiveInTheSettingsGroup()
    {
        SettingsStore(title).Write(QStringLiteral("HowMany"), QStringLiteral("3"));
        QFile file(SettingsStore(title).location());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Pins the layout on disk: the group name, a bare name=value without quotes, and \n as the
        // line end.
        QVERIFY2(content.contains("[Settings]\nHowMany=3\n"), content.constData());
    }

    void laterWriteWinsAndOthersStay()
    {
        SettingsStore store(title);
        store.Write(QStringLiteral("HowMany"), QStringLiteral("1"));
        store.Write(QStringLiteral("InstalledVersion"), QStringLiteral("1.2"));
        store.Write(QStringLiteral("HowMany"), QStringLiteral("2"));
        // The first store is still alive here, so its writes must reach the file without waiting
        // for its destructor.
        SettingsStore fresh(title);
        QCOMPARE(fresh.Read(QStringLiteral("HowMany")), "2");
        QCOMPARE(fresh.Read(QStringLiteral("InstalledVersion")), "1.2");
    }

    void missingValueReadsEmpty()
    {
        QCOMPARE(SettingsStore(title).Read(QStringLiteral("CurrentURL")), QString());
        // Reading alone must not create the file. The lines after this repeat the read with a file
        // that exists but lacks the name.
        QVERIFY(!QFileInfo::exists(SettingsStore(title).location()));
        SettingsStore(title).Write(QStringLiteral("HowMany"), QStringLiteral("1"));
        QCOMPARE(SettingsStore(title).Read(QStringLiteral("CurrentURL")), QString());
    }

    // Whatever is in the file, reading gives a text or a SettingsError, and a write afterwards
    // still lands, so a spoilt file does not stop the counter for good.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray noise;
        // A fixed start value makes the noise the same on each run. It must not be zero, because
        // shifting and xoring would then give nothing but zeros.
        quint32 x = 2463534242u;
        for (int i = 0; i < 4096; ++i) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            noise.append(char(x));
        }
        QTest::newRow("binary noise") << noise;
        QTest::newRow("truncated in a quoted value")
            << QByteArray("[Settings]\nHowMany=5\nCurrentVersion=\"1, ");
        QTest::newRow("truncated in a group name") << QByteArray("[Settings]\nHowMany=5\n[Sett");
        QTest::newRow("truncated escape") << QByteArray("[Settings]\nCurrentVersion=\\");
        QTest::newRow("half a variant") << QByteArray("[Settings]\nHowMany=@Variant(\\0\\0\\0\\x7f\\0\\0");
        // C3 opens a two-byte UTF-8 sequence that the line break cuts short, and FF and FE cannot
        // occur in UTF-8 at all.
        QTest::newRow("bad utf-8") << QByteArray("[Settings]\nHowMany=\xff\xfe\xc3\n");
        QTest::newRow("only nuls") << QByteArray(1000, '\0');
        QTest::newRow("list instead of text") << QByteArray("[Settings]\nHowMany=1,2,3\n");
    }

    void damagedFile()
    {
        QFETCH(QByteArray, content);
        putFile(content);
        // A text or a SettingsError is accepted for each name; an exception of another type would
        // escape and fail the test.
        for (const char *name : { "HowMany", "CurrentVersion", "CurrentURL" }) {
            try {
                (void)SettingsStore(title).Read(QString::fromLatin1(name));
            } catch (const SettingsError &) {
            }
        }
        SettingsStore(title).Write(QStringLiteral("HowMany"), QStringLiteral("9"));
        QCOMPARE(SettingsStore(title).Read(QStringLiteral("HowMany")), "9");
    }

    void listValueIsNotText()
    {
        putFile("[Settings]\nHowMany=1,2,3\n");
        // The three entries must not be joined or cut down to one of them; a value that is not a
        // single text is an error.
        QVERIFY_THROWS_EXCEPTION(SettingsError, SettingsStore(title).Read(QStringLiteral("HowMany")));
    }

    // A folder where the file should be: it can be neither read nor written, even as root.
    void unreadableStoreThrows()
    {
        const QString path = SettingsStore(title).location();
        // Creates a directory under the ini file's own name, so opening that path as a file fails
        // whatever the permissions are.
        QVERIFY(QDir().mkpath(path));
        QVERIFY_THROWS_EXCEPTION(SettingsError, SettingsStore(title).Read(QStringLiteral("HowMany")));
        QVERIFY_THROWS_EXCEPTION(
            SettingsError, SettingsStore(title).Write(QStringLiteral("HowMany"), QStringLiteral("1")));
    }

    // The config folder cannot be made because a file stands in its place.
    void unwritableFolderThrows()
    {
        QFile blocker(configHome->path() + "/plimzy");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // With a file in place of the folder there can be no ini file, so reading treats the value
        // as missing. Only the write, which needs the folder, has to throw.
        QCOMPARE(SettingsStore(title).Read(QStringLiteral("HowMany")), QString());
        QVERIFY_THROWS_EXCEPTION(
            SettingsError, SettingsStore(title).Write(QStringLiteral("HowMany"), QStringLiteral("1")));
    }
};

// A QCoreApplication is enough, as nothing here needs a display.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
