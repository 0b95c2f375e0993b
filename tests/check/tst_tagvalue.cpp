/*
 * Checks the parsing of a small tagged text reply, from one line up to the whole. ExtractTagValue
 * takes the value out of a line, splitReplyLines cuts a reply at its line ends, and
 * parseCheckReply reads version, URL and result by their line position; isVersionNumber judges a
 * dotted number. Each _data slot fills a table whose rows QtTest feeds one at a time to the slot
 * of the same name. An expected QString() also matches an empty string that is not null, since the
 * two compare equal.
 */
#include "tagvalue.h"

#include <QTest>

class TestTagValue : public QObject
{
    Q_OBJECT

private slots:
    // The opening tag must start the line and the closing tag must end it, so one stray character
    // on either side gives no value. The tag asked for is lowered but the line is not: "URL" finds
    // <url>, while "version" does not find <VERSION>.
    void extractTagValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("value");
        QTest::newRow("element") << "<version>1.3</version>"
                                 << "version"
                                 << "1.3";
        QTest::newRow("tag asked in capitals is lowered") << "<url>http://x/</url>"
                                                          << "URL"
                                                          << "http://x/";
        QTest::newRow("capitals in the line do not match") << "<VERSION>1.3</VERSION>"
                                                           << "version" << QString();
        QTest::newRow("mixed-case closing tag") << "<version>1.3</Version>"
                                                << "version" << QString();
        // An empty value and a line that does not match give equal results, so a caller cannot
        // tell them apart by comparing.
        QTest::newRow("empty value") << "<result></result>"
                                     << "result" << QString();
        QTest::newRow("value kept as it stands") << "<version> 1.3 </version>"
                                                 << "version"
                                                 << " 1.3 ";
        QTest::newRow("value with markup inside") << "<url><b>x</b></url>"
                                                  << "url"
                                                  << "<b>x</b>";
        QTest::newRow("other tag") << "<url>1.3</url>"
                                   << "version" << QString();
        QTest::newRow("leading blank") << " <version>1.3</version>"
                                       << "version" << QString();
        // A carriage return left on the line spoils the match, so a reply has to be split at CR
        // LF, not at LF alone, before its lines come here.
        QTest::newRow("trailing carriage return") << "<version>1.3</version>\r"
                                                  << "version" << QString();
        QTest::newRow("no closing tag") << "<version>1.3"
                                        << "version" << QString();
        QTest::newRow("no opening tag") << "1.3</version>"
                                        << "version" << QString();
        QTest::newRow("empty line") << QString() << "version" << QString();
        // The line would fit a pattern built from an empty tag, yet an empty tag gives nothing.
        QTest::newRow("empty tag") << "<>x</>" << QString() << QString();
        QTest::newRow("one-letter tag") << "<a>x</a>"
                                        << "a"
                                        << "x";
        QTest::newRow("the tags alone") << "<a></a>"
                                        << "a" << QString();
        // The two tags need 3 + 4 = 7 characters and this line has 6. Together with the row above,
        // which has exactly 7, it catches a length check that is off by one.
        QTest::newRow("one slash missing") << "<a>/a>"
                                           << "a" << QString();
    }

    void extractTagValue()
    {
        QFETCH(QString, line);
        QFETCH(QString, tag);
        QFETCH(QString, value);
        QCOMPARE(ExtractTagValue(line, tag), value);
    }

    // A break closes a line rather than standing between two, so "a\n\n" gives "a" and one empty
    // line, not two. An empty reply has no lines at all, whereas a lone break gives one empty
    // line.
    void splitReplyLines_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one line, no break") << "a" << QStringList { "a" };
        QTest::newRow("LF") << "a\nb\nc" << QStringList { "a", "b", "c" };
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList { "a", "b" };
        QTest::newRow("CR alone") << "a\rb\rc\r" << QStringList { "a", "b", "c" };
        QTest::newRow("mixed") << "a\r\nb\rc\nd" << QStringList { "a", "b", "c", "d" };
        // LF closes "a", then CR closes an empty line, and "b" is what remains. CR LF is the one
        // pair that counts as a single break.
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList { "a", "", "b" };
        QTest::newRow("empty lines kept") << "\n\na\n" << QStringList { "", "", "a" };
        QTest::newRow("break at the end closes the line") << "a\n\n" << QStringList { "a", "" };
        QTest::newRow("a lone break") << "\r\n" << QStringList { "" };
    }

    void splitReplyLines()
    {
        QFETCH(QString, reply);
        QFETCH(QStringList, lines);
        QCOMPARE(::splitReplyLines(reply), lines);
    }

    void parseCheckReply_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::newRow("result 0, CR LF")
            << "<version>1.3</version>\r\n<url>https://x/dl</url>\r\nanything\r\n<result>0</result>\r\n"
            << true << "1.3"
            << "https://x/dl";
        QTest::newRow("result 1, LF")
            << "<version>1.3</version>\n<url>u</url>\n\n<result>1</result>" << true << "1.3"
            << "u";
        QTest::newRow("CR-only line ends")
            << "<version>1.3</version>\r<url>u</url>\rx\r<result>0</result>\r" << true << "1.3"
            << "u";
        QTest::newRow("lines after the result are not read")
            << "<version>1.3</version>\n<url>u</url>\nx\n<result>0</result>\n<result>7</result>\njunk" << true
            << "1.3"
            << "u";
        QTest::newRow("line 2 not read even when it looks like a result")
            << "<version>1.3</version>\n<url>u</url>\n<result>5</result>\n<result>1</result>" << true << "1.3"
            << "u";
        // Validity hangs on the result alone: this reply is valid although its version is empty,
        // so a caller must look at the version separately.
        QTest::newRow("capital version tag")
            << "<VERSION>1.3</VERSION>\n<url>u</url>\nx\n<result>0</result>" << true << QString() << "u";
        QTest::newRow("result 2") << "<version>1.3</version>\n<url>u</url>\nx\n<result>2</result>" << false
                                  << "1.3"
                                  << "u";
        QTest::newRow("result empty")
            << "<version>1.3</version>\n<url>u</url>\nx\n<result></result>" << false << "1.3"
            << "u";
        QTest::newRow("result with blank")
            << "<version>1.3</version>\n<url>u</url>\nx\n<result>0 </result>" << false << "1.3"
            << "u";
        QTest::newRow("capital result tag")
            << "<version>1.3</version>\n<url>u</url>\nx\n<RESULT>0</RESULT>" << false << "1.3"
            << "u";
        QTest::newRow("three lines") << "<version>1.3</version>\n<url>u</url>\n<result>0</result>" << false
                                     << "1.3"
                                     << "u";
        QTest::newRow("result on line 3 after an empty line 2")
            << "<version>1.3</version>\n<url>u</url>\n\n<result>0</result>" << true << "1.3"
            << "u";
        QTest::newRow("an error page")
            << "<html>\n<head><title>404 Not Found</title></head>\n<body>\n</body>\n"
            << false << QString() << QString();
        QTest::newRow("empty body") << QString() << false << QString() << QString();
    }

    void parseCheckReply()
    {
        QFETCH(QString, reply);
        QFETCH(bool, valid);
        QFETCH(QString, version);
        QFETCH(QString, url);
        const CheckReply parsed = ::parseCheckReply(reply);
        QCOMPARE(parsed.isValid(), valid);
        QCOMPARE(parsed.version(), version);
        QCOMPARE(parsed.url(), url);
    }

    // Digits and dots are allowed, with at least one digit. With the dots taken out, the digits
    // must fit a signed 32-bit number: "2147.483647" becomes 2147483647, the largest one, and
    // passes, while one more fails.
    void isVersionNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("number");
        QTest::newRow("major.minor") << "1.3" << true;
        QTest::newRow("four parts") << "10.0.2.7" << true;
        QTest::newRow("no dot") << "13" << true;
        QTest::newRow("leading zero") << "0.9" << true;
        QTest::newRow("dots everywhere") << ".1..3." << true;
        QTest::newRow("a letter") << "2.0b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dots only") << ".." << false;
        QTest::newRow("leading blank") << " 1.3" << false;
        // Signs need rows of their own because QString::toInt would accept them.
        QTest::newRow("sign") << "-1.3" << false;
        QTest::newRow("plus sign") << "+1.3" << false;
        QTest::newRow("hex prefix") << "0x1.3" << false;
        // Unicode counts these as decimal digits too, so a check with QChar::isDigit would let
        // them through.
        QTest::newRow("other digits") << QStringLiteral("\u0661.\u0663") << false;
        QTest::newRow("largest 32-bit") << "2147.483647" << true;
        QTest::newRow("past 32 bits") << "2147.483648" << false;
        QTest::newRow("far past 32 bits") << "1.2.3.4.5.6.7.8.9.10" << false;
    }

    void isVersionNumber()
    {
        QFETCH(QString, version);
        QFETCH(bool, number);
        QCOMPARE(::isVersionNumber(version), number);
    }
};

QTEST_GUILESS_MAIN(TestTagValue)
#include "tst_tagvalue.moc"
