/*
 * Checks that ScrambleText and UnscrambleText undo each other under a 16-bit key and that the
 * scrambled form stays as recorded. The text is handled as UTF-8, and each byte becomes two
 * upper-case hex digits. The round trips check that shape, the fixed vectors pin the exact digits,
 * and a last table settles what comes back for input that is not proper hex.
 */
#include "scrambler.h"

#include <QTest>

class TestScrambler : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint16>("key");
        QString longText;
        for (int i = 0; i < 5000; ++i) {
            // The letters repeat every 26 steps while é and 🦆 come in every 7 and 97, so
            // multi-byte characters land at ever different offsets.
            longText += QChar(u'a' + i % 26);
            if (i % 7 == 0)
                longText += QStringLiteral("é");
            if (i % 97 == 0)
                longText += QStringLiteral("🦆");
        }
        QTest::newRow("empty") << QString() << K0;
        QTest::newRow("ascii") << "http://plimzy.example/download/plimzy-1.3.exe" << K0;
        QTest::newRow("non-ascii") << QStringLiteral("Grüße, 日本, 🦆 ß") << K0;
        QTest::newRow("long") << longText << K0;
        // QStringLiteral keeps the whole literal, so the d after the embedded NUL is part of the
        // text.
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\r\0d") << K0;
        QTest::newRow("key 0") << QStringLiteral("Grüße") << quint16(0);
        QTest::newRow("key FFFF") << QStringLiteral("Grüße") << quint16(0xFFFF);
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(quint16, key);
        const QString hex = ScrambleText(text, key);
        // Counts UTF-8 bytes, not QChars: é is one QChar but two bytes, hence four digits.
        QCOMPARE(hex.size(), 2 * text.toUtf8().size());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(hex).hasMatch());
        QCOMPARE(UnscrambleText(hex, key), text);
        QCOMPARE(UnscrambleText(hex.toLower(), key), text);
    }

    // Worked out with a separate implementation of the algorithm for this program's K0, M and A.
    // A "CurrentURL" stored by an older run must still unscramble, so these never change.
    void knownVectors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint16>("key");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QString() << K0 << QString();
        QTest::newRow("one letter") << "A" << K0 << "2D";
        // Equal letters give different pairs, so a byte's result depends on more than its own
        // value. The first pair matches the row above.
        QTest::newRow("repeated letter") << "AAAA" << K0 << "2D0353AD";
        QTest::newRow("word") << "Plimzy" << K0 << "3CEB02354C12";
        QTest::newRow("address")
            << "http://plimzy.example/download/plimzy-1.3.exe" << K0
            << "04986D0F34846735D0FB0162358BAE364D90648FC8072AAD0186769ADC700AD7DA9259C33A8225"
               "9F57E804814C";
        QTest::newRow("two-byte character") << QStringLiteral("é") << K0 << "AF30";
        QTest::newRow("mixed scripts")
            << QStringLiteral("Grüße 日本 🦆") << K0 << "2B743903406DAF4088E147ACA09C5E7A093A4E";
        QTest::newRow("key 0 leaves the first byte") << "A" << quint16(0) << "41";
        // A is 0x41; with all key bits set it comes out inverted as 0xBE.
        QTest::newRow("key FFFF") << "A" << quint16(0xFFFF) << "BE";
    }

    void knownVectors()
    {
        QFETCH(QString, text);
        QFETCH(quint16, key);
        QFETCH(QString, hex);
        QCOMPARE(ScrambleText(text, key), hex);
        QCOMPARE(UnscrambleText(hex, key), text);
    }

    void wrongKeyDoesNotUnscramble()
    {
        const QString text = QStringLiteral("http://plimzy.example/dl");
        // Flips a single bit in the key's upper byte. The result only has to differ; it need not
        // be empty.
        QVERIFY(UnscrambleText(ScrambleText(text, K0), K0 ^ 0x0100) != text);
    }

    void unscrambleBadInput_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letter outside hex") << "2D03G3AD" << QString();
        // One bad pair spoils the whole input: the three good pairs before it are not returned.
        QTest::newRow("bad pair at the end") << "2D0353AZ" << QString();
        QTest::newRow("space") << "2D 0353AD" << QString();
        QTest::newRow("0x prefix") << "0x2D" << QString();
        QTest::newRow("sign") << "-2D0" << QString();
        // Upper-casing turns this one character into two letters F, so checking for hex only after
        // upper-casing would let it through.
        QTest::newRow("ligature that upper-cases to FF") << QStringLiteral("\uFB00\uFB00") << QString();
        QTest::newRow("full-width digits") << QStringLiteral("\uFF12\uFF24") << QString();
        // A last digit without a partner is ignored unchecked, which is why even an x passes
        // there.
        QTest::newRow("trailing odd digit ignored") << "2D0353AD7"
                                                    << "AAAA";
        QTest::newRow("trailing odd non-digit ignored") << "2D0353ADx"
                                                        << "AAAA";
        QTest::newRow("single digit") << "2" << QString();
        QTest::newRow("lower case") << "2d0353ad"
                                    << "AAAA";
    }

    void unscrambleBadInput()
    {
        QFETCH(QString, hex);
        QFETCH(QString, expected);
        QCOMPARE(UnscrambleText(hex, K0), expected);
    }
};

QTEST_GUILESS_MAIN(TestScrambler)
#include "tst_scrambler.moc"
