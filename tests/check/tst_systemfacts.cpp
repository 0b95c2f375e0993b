/*
 * Checks the helpers that describe the machine in text: the system line, the locale name, the
 * short date and the machine GUID. Fixed inputs are compared with exact texts, while calls that
 * ask the running host are checked by shape or against QSysInfo. The program has its own main()
 * because the locale has to be in the environment before Qt reads it. The same executable also
 * serves as a child process: started with --print-locale, it prints locale and date and ends,
 * which lets one test see a second locale.
 */
#include "machineguid.h"
#include "systemfacts.h"

#include <QCoreApplication>
#include <QDate>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

#include <cstdio>
#include <cstring>

class TestSystemFacts : public QObject
{
    Q_OBJECT

private slots:
    // Version takes the first two numbers of the kernel release and Build the third, with the rest
    // dropped: "6.5.12-300.fc39.x86_64" gives Version 6.5, Build 12. A missing number reads as 0.
    void osDescription_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("arch");
        QTest::addColumn<QString>("text");
        QTest::newRow("Debian on x86_64")
            << "Debian GNU/Linux 12 (bookworm)"
            << "6.1.0-18-amd64"
            << "x86_64"
            << "Debian GNU/Linux 12 (bookworm) (Version 6.1, Build 0, 64-bit Edition)";
        QTest::newRow("patch number as build") << "Fedora Linux 39"
                                               << "6.5.12-300.fc39.x86_64"
                                               << "arm64"
                                               << "Fedora Linux 39 (Version 6.5, Build 12, 64-bit Edition)";
        QTest::newRow("32-bit system") << "Raspbian"
                                       << "5.10.103-v7l+"
                                       << "arm"
                                       << "Raspbian (Version 5.10, Build 103, 32-bit Edition)";
        QTest::newRow("i386") << "Old"
                              << "4.19"
                              << "i386"
                              << "Old (Version 4.19, Build 0, 32-bit Edition)";
        // The word size cannot be told by looking for "64" in the name: this one has none.
        QTest::newRow("s390x is 64-bit") << "Z"
                                         << "5.14.0"
                                         << "s390x"
                                         << "Z (Version 5.14, Build 0, 64-bit Edition)";
        // Filling a template with chained arg() calls would replace the %2 inside the name.
        QTest::newRow("a name with a percent sign") << "Odd %2 name"
                                                    << "6.1.0"
                                                    << "x86_64"
                                                    << "Odd %2 name (Version 6.1, Build 0, 64-bit Edition)";
        QTest::newRow("unknown kernel") << "X" << QString() << "x86_64"
                                        << "X (Version 0.0, Build 0, 64-bit Edition)";
    }

    void osDescription()
    {
        QFETCH(QString, name);
        QFETCH(QString, kernel);
        QFETCH(QString, arch);
        QFETCH(QString, text);
        QCOMPARE(formatOsDescription(name, kernel, arch), text);
    }

    void thisSystemsDescription()
    {
        // The :: is needed, as the plain name would find the test slot, which returns void.
        const QString text = ::osDescription();
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^.+ \\(Version \\d+\\.\\d+, Build \\d+, (32|64)-bit Edition\\)$"))
                     .match(text)
                     .hasMatch(),
            qPrintable(text));
    }

    // main() puts the process in LC_ALL=en_US.UTF-8 (see below).
    void localeName() { QCOMPARE(::localeName(), "en-US"); }

    void shortDate() { QCOMPARE(shortDateText(QDate(2026, 12, 5)), "12/5/26"); }

    void otherLocaleAtStart()
    {
        // The locale is the one the process started with, so look at it from a fresh process.
        QProcess child;
        // A copy of the whole environment, so that the child still finds its libraries; the insert
        // replaces the LC_ALL that main() set.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "de_AT.UTF-8");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { "--print-locale" });
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.readAllStandardOutput(), "de-AT 05.12.26\n");
    }

    void machineGuid()
    {
        const QByteArray id = "0123456789abcdef0123456789abcdef";
        const QString guid = machineGuidFromId(id);
        // The pattern fixes the version digit at 4 and the variant digit at 8 to b, the form of a
        // random UUID.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                     .match(guid)
                     .hasMatch(),
            qPrintable(guid));
        QCOMPARE(machineGuidFromId(id), guid); // stable
        QVERIFY(machineGuidFromId("0123456789abcdef0123456789abcdee") != guid);
        // The raw machine id must not show through in the GUID.
        QVERIFY(!guid.contains(QString::fromLatin1(id.left(8))));
        QCOMPARE(machineGuidFromId(QByteArray()), QString());
        QCOMPARE(GetMachineGuid().isEmpty(), QSysInfo::machineUniqueId().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    // This branch has to come before the qputenv below, or the child would report en-US whatever
    // its parent chose.
    if (argc == 2 && std::strcmp(argv[1], "--print-locale") == 0) {
        QCoreApplication app(argc, argv);
        std::printf("%s %s\n", qPrintable(localeName()), qPrintable(shortDateText(QDate(2026, 12, 5))));
        return 0;
    }
    // The system locale is read once, from the environment the process started with.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    TestSystemFacts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_systemfacts.moc"
