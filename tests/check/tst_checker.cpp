#include "appidentity.h"
#include "backgroundwork.h"
#include "checker.h"
#include "checkstate.h"
#include "closedport.h"
#include "machineguid.h"
#include "postform.h"
#include "scrambler.h"
#include "settingsstore.h"
#include "systemfacts.h"
#include "testhttpserver.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Server = TestHttpServer;
Q_DECLARE_METATYPE(TestHttpServer::Transport)

namespace {

const QByteArray NewerReply = "<version>1.3</version>\r\n"
                              "<url>https://downloads.example/plimzy-1.3.exe</url>\r\n"
                              "anything\r\n"
                              "<result>0</result>\r\n";

QByteArray reply(const QByteArray &version, const QByteArray &url = "https://downloads.example/get",
    const QByteArray &result = "0", const QByteArray &lineEnd = "\r\n")
{
    return "<version>" + version + "</version>" + lineEnd + "<url>" + url + "</url>" + lineEnd + "line two"
        + lineEnd + "<result>" + result + "</result>" + lineEnd;
}

} // namespace

// The worker against a real server on 127.0.0.1, with its settings in a fresh config folder
// for every test. The worker runs once per run of the toy, so every run here gets a state and
// background work of its own.
class TestChecker : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> configHome;
    AppIdentity identity;

    std::unique_ptr<CheckState> state;
    std::unique_ptr<BackgroundWork> work; // declared after the state, so it is stopped first

    // What a new run of the toy starts with: a fresh state and background work of its own.
    void newRun()
    {
        work.reset();
        state = std::make_unique<CheckState>();
        work = std::make_unique<BackgroundWork>();
    }

    SettingsStore store() const { return SettingsStore(identity.AppTitle); }

    // The raw value in the settings file, invalid when it was never written.
    QVariant stored(const QString &name) const
    {
        QSettings ini(store().location(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Settings/") + name);
    }

    QString storedText(const QString &name) const { return stored(name).toString(); }

    // Starts the worker and waits until its thread has ended; false when it did not end in time.
    bool runChecker(int limitMs = 15000)
    {
        new TChecker(identity, *state, *work);
        QDeadlineTimer deadline(limitMs);
        while (state->checkerRunning() && !deadline.hasExpired())
            QTest::qWait(5);
        return !state->checkerRunning();
    }

    void pointAt(const Server &server) { identity.MakerHost = server.address(QString()); }

private slots:
    void initTestCase() { setPostFormCaFile(Server::caFile()); }

    void init()
    {
        configHome = std::make_unique<QTemporaryDir>();
        QVERIFY(configHome->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
        identity = AppIdentity();
        identity.AppCompany = QStringLiteral("BRISKEL");
        identity.AppProduct = QStringLiteral("Plimzy");
        identity.AppTitle = QStringLiteral("BRISKEL - Plimzy");
        identity.AppVersion = QStringLiteral("1.2");
        newRun();
    }

    void firstRunEver()
    {
        Server server(Server::Tls);
        server.setReply(200, reply("1.2"));
        pointAt(server);
        QVERIFY(runChecker());

        QVERIFY(state->CheckDone);
        QVERIFY(!state->NewVersionAvailable);
        QCOMPARE(storedText("HowMany"), "1");
        QCOMPARE(storedText("InstalledVersion"), "1.2");
        QCOMPARE(state->InstalledVersion, QString());
        QCOMPARE(state->LaunchCount, 1);
        QCOMPARE(state->CheckAddress, server.address("/php/check2.php"));
    }

    void requestFieldsInOrder()
    {
        Server server(Server::Tls);
        server.setReply(200, reply("1.2"));
        pointAt(server);
        QVERIFY(runChecker());

        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, "POST");
        QCOMPARE(requests[0].path, "/php/check2.php");
        const QList<QPair<QString, QString>> expected {
            { "cmd", "check" },
            { "appname", "BRISKEL - Plimzy" },
            { "version", "1.2" },
            { "os", osDescription() },
            { "local", localeName() },
            { "guid", GetMachineGuid() },
            { "howmany", "1" },
        };
        QCOMPARE(requests[0].fields, expected);
        QVERIFY(!osDescription().isEmpty());
    }

    void thirdStartThenNewVersion()
    {
        Server server(Server::Tls);
        server.setReply(200, reply("1.3"));
        pointAt(server);
        for (int start = 1; start <= 3; ++start) {
            newRun();
            QVERIFY(runChecker());
            QCOMPARE(storedText("HowMany"), QString::number(start));
        }
        QCOMPARE(state->InstalledVersion, "1.2");
        QCOMPARE(server.requests().at(2).fields.last(), qMakePair(QString("howmany"), QString("3")));

        identity.AppVersion = QStringLiteral("1.3");
        newRun();
        QVERIFY(runChecker());
        QCOMPARE(storedText("HowMany"), "1");
        QCOMPARE(storedText("InstalledVersion"), "1.3");
        QCOMPARE(state->InstalledVersion, "1.2"); // what this run found
        QCOMPARE(server.requests().at(3).fields.last(), qMakePair(QString("howmany"), QString("1")));
        QVERIFY(!state->NewVersionAvailable); // the server's version is now the installed one
    }

    void launchCounter_data()
    {
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<QString>("howMany");
        QTest::newRow("missing") << QByteArray() << "1";
        QTest::newRow("same version") << QByteArray("[Settings]\nHowMany=41\nInstalledVersion=1.2\n") << "42";
        QTest::newRow("other version") << QByteArray("[Settings]\nHowMany=41\nInstalledVersion=1.1\n") << "1";
        QTest::newRow("no version stored") << QByteArray("[Settings]\nHowMany=41\n") << "1";
        QTest::newRow("not a number")
            << QByteArray("[Settings]\nHowMany=lots\nInstalledVersion=1.2\n") << "1";
        QTest::newRow("not text") << QByteArray("[Settings]\nHowMany=4, 5\nInstalledVersion=1.2\n") << "1";
        QTest::newRow("at the limit")
            << QByteArray("[Settings]\nHowMany=9223372036854775807\nInstalledVersion=1.2\n")
            << "9223372036854775807";
    }

    void launchCounter()
    {
        QFETCH(QByteArray, settingsFile);
        QFETCH(QString, howMany);
        if (!settingsFile.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(store().location()).absolutePath()));
            QFile file(store().location());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsFile);
        }
        identity.MakerHost = QStringLiteral("127.0.0.1:%1").arg(closedPort());
        QVERIFY(runChecker());
        QVERIFY(state->CheckDone);
        QCOMPARE(storedText("HowMany"), howMany);
        QCOMPARE(storedText("InstalledVersion"), "1.2");
    }

    // What a reply makes the worker keep, and whether it asks for the notice.
    void replies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QVariant>("currentVersion"); // invalid: not written
        QTest::addColumn<QVariant>("currentUrl"); // unscrambled; invalid: not written

        const QVariant none;
        const QString url = "https://downloads.example/get";
        QTest::newRow("newer version") << 200 << reply("1.3") << true << QVariant("1.3") << QVariant(url);
        QTest::newRow("same version") << 200 << reply("1.2") << false << QVariant("1.2") << QVariant(url);
        QTest::newRow("older version") << 200 << reply("1.1") << true << QVariant("1.1") << QVariant(url);
        QTest::newRow("result 1") << 200 << reply("1.3", url.toUtf8(), "1") << true << QVariant("1.3")
                                  << QVariant(url);
        QTest::newRow("CR-only line ends")
            << 200 << reply("1.3", url.toUtf8(), "0", "\r") << true << QVariant("1.3") << QVariant(url);
        QTest::newRow("LF line ends")
            << 200 << reply("1.3", url.toUtf8(), "0", "\n") << true << QVariant("1.3") << QVariant(url);
        QTest::newRow("capital version tag")
            << 200
            << QByteArray("<VERSION>1.3</VERSION>\n<url>" + url.toUtf8() + "</url>\nx\n<result>0</result>\n")
            << false << QVariant("") << QVariant(url);
        QTest::newRow("not digits and dots")
            << 200 << reply("2.0b") << false << QVariant("2.0b") << QVariant(url);
        QTest::newRow("empty url") << 200 << reply("1.3", "") << true << QVariant("1.3") << QVariant("");
        QTest::newRow("result 2") << 200 << reply("1.3", url.toUtf8(), "2") << false << none << none;
        QTest::newRow("no result") << 200 << QByteArray("<version>1.3</version>\n<url>u</url>\nx\n") << false
                                   << none << none;
        QTest::newRow("fewer than four lines")
            << 200 << QByteArray("<version>1.3</version>\n<url>u</url>\n<result>0</result>\n") << false
            << none << none;
        QTest::newRow("error page") << 404 << QByteArray("<html>\n<body>\nNot found\n</body>\n</html>\n")
                                    << false << none << none;
        QTest::newRow("error status, valid body")
            << 500 << reply("1.3") << true << QVariant("1.3") << QVariant(url);
        QTest::newRow("empty body") << 200 << QByteArray() << false << none << none;
        QTest::newRow("NUL and bad UTF-8 in the url")
            << 200 << reply("1.3", QByteArray("https://downloads.example/\0get\xff\xfe", 32)) << false << none
            << none;
        QTest::newRow("NUL in the version") << 200 << reply(QByteArray("1.3\0", 4)) << false << none << none;
        QTest::newRow("escape in the version") << 200 << reply("1.\x1b[2J3") << false << none << none;
        QTest::newRow("DEL in the url")
            << 200 << reply("1.3", "https://downloads.example/\x7f") << false << none << none;
    }

    void replies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, notice);
        QFETCH(QVariant, currentVersion);
        QFETCH(QVariant, currentUrl);

        Server server(Server::Tls);
        server.setReply(status, body);
        pointAt(server);
        const QDate before = QDate::currentDate();
        QVERIFY(runChecker());
        const QDate after = QDate::currentDate();

        QVERIFY(state->CheckDone);
        QCOMPARE(state->NewVersionAvailable, notice);
        QCOMPARE(storedText("HowMany"), "1");
        QCOMPARE(storedText("InstalledVersion"), "1.2");
        QCOMPARE(stored("CurrentVersion"), currentVersion);
        if (currentUrl.isValid()) {
            const QString scrambled = stored("CurrentURL").toString();
            QCOMPARE(scrambled, ScrambleText(currentUrl.toString(), K0));
            QCOMPARE(UnscrambleText(scrambled, K0), currentUrl.toString());
            QCOMPARE(state->DownloadURL, currentUrl.toString());
        } else {
            QVERIFY(!stored("CurrentURL").isValid());
        }
        if (notice) {
            QCOMPARE(state->LatestVersion, currentVersion.toString());
            const QString day = stored("LastUpdateInform").toString();
            QVERIFY2(day == shortDateText(before) || day == shortDateText(after), qPrintable(day));
        } else {
            QVERIFY(!stored("LastUpdateInform").isValid());
        }
    }

    void plainHttpServer()
    {
        Server server(Server::Plain);
        server.setReply(200, NewerReply);
        pointAt(server);
        QVERIFY(runChecker());
        QVERIFY(state->NewVersionAvailable);
        QCOMPARE(state->DownloadURL, "https://downloads.example/plimzy-1.3.exe");
        QCOMPARE(server.requestCount(), 1);
    }

    void storedAddressWhenNoAnswer_data()
    {
        QTest::addColumn<QString>("storedUrl");
        QTest::addColumn<QString>("downloadUrl");
        const QString address = QStringLiteral("https://downloads.example/ü");
        QTest::newRow("scrambled address") << ScrambleText(address, K0) << address;
        QTest::newRow("not hexadecimal") << "ZZ" + ScrambleText(address, K0) << QString();
        QTest::newRow("missing") << QString() << QString();
    }

    void storedAddressWhenNoAnswer()
    {
        QFETCH(QString, storedUrl);
        QFETCH(QString, downloadUrl);
        if (!storedUrl.isNull())
            store().Write("CurrentURL", storedUrl);
        identity.MakerHost = QStringLiteral("127.0.0.1:%1").arg(closedPort());
        QVERIFY(runChecker());
        QCOMPARE(state->DownloadURL, downloadUrl);
        QVERIFY(!state->NewVersionAvailable);
    }

    void serverDown_data()
    {
        QTest::addColumn<int>("mode"); // -1: nothing listens
        QTest::newRow("nothing listening") << -1;
        QTest::newRow("connection closed at once") << int(Server::AcceptThenClose);
    }

    void serverDown()
    {
        QFETCH(int, mode);
        std::unique_ptr<Server> server;
        if (mode < 0) {
            identity.MakerHost = QStringLiteral("127.0.0.1:%1").arg(closedPort());
        } else {
            server = std::make_unique<Server>(Server::Tls);
            server->setMode(Server::Mode(mode));
            pointAt(*server);
        }
        store().Write("CurrentVersion", "1.0");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runChecker());
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(state->CheckDone);
        QVERIFY(!state->NewVersionAvailable);
        QCOMPARE(state->LatestVersion, QString());
        QCOMPARE(storedText("HowMany"), "1");
        QCOMPARE(storedText("InstalledVersion"), "1.2");
        QCOMPARE(storedText("CurrentVersion"), "1.0"); // untouched
        QVERIFY(!stored("LastUpdateInform").isValid());
    }

    // A server that never answers: the TLS handshake and then the plain request each wait out
    // the check's time-out, and the worker counts it as no answer.
    void silentServer()
    {
        Server server(Server::Plain);
        server.setMode(Server::NeverAnswer);
        pointAt(server);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runChecker(4 * CheckTimeoutMs + 5000));
        const qint64 took = clock.elapsed();
        qInfo("gave up after %lld ms", took);
        QVERIFY2(took >= CheckTimeoutMs - 100 && took < 4 * CheckTimeoutMs + 2000,
            qPrintable(QString::number(took)));
        QVERIFY(state->CheckDone);
        QVERIFY(!state->NewVersionAvailable);
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(storedText("HowMany"), "1");
    }

    // Stopping the background work (as quitting does, or the play window going away) wakes a
    // worker that waits for the server: it ends at once, well inside its time-out, and goes away.
    void stopWakesAWaitingWorker_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        QTest::addColumn<bool>("ownerGoes"); // the work's owner lets it go instead of calling stop()
        QTest::newRow("TLS reply") << Server::Tls << false; // waiting for the reply
        QTest::newRow("plain") << Server::Plain << false; // waiting in the TLS handshake
        QTest::newRow("TLS reply, owner goes") << Server::Tls << true;
        QTest::newRow("plain, owner goes") << Server::Plain << true;
    }

    void stopWakesAWaitingWorker()
    {
        QFETCH(Server::Transport, transport);
        QFETCH(bool, ownerGoes);
        Server server(transport);
        server.setMode(Server::NeverAnswer);
        pointAt(server);
        new TChecker(identity, *state, *work);
        if (transport == Server::Tls)
            QVERIFY(server.waitForRequests(1, CheckTimeoutMs));
        else
            QTRY_VERIFY_WITH_TIMEOUT(server.connectionCount() == 1, CheckTimeoutMs);
        QTest::qWait(200);
        QVERIFY(state->checkerRunning());
        QCOMPARE(work->count(), 1);
        QElapsedTimer clock;
        clock.start();
        if (ownerGoes) {
            work.reset();
        } else {
            work->stop();
            QCOMPARE(work->count(), 0);
        }
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 2000, qPrintable(QString::number(took)));
        QVERIFY(!state->checkerRunning());
        QVERIFY(!state->NewVersionAvailable);
        QCOMPARE(storedText("HowMany"), "1");
        // Aborted means no second attempt over plain HTTP either.
        QCOMPARE(server.connectionCount(), 1);
    }

    // A settings write that fails before the server is asked ends the worker without CheckDone.
    void settingsNotWritable()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath("blocker");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A config folder below a plain file cannot be made, not even by root.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker + "/config"));

        Server server(Server::Tls);
        server.setReply(200, NewerReply);
        pointAt(server);
        QVERIFY(runChecker());
        QVERIFY(!state->CheckDone);
        QVERIFY(!state->NewVersionAvailable);
        QCOMPARE(server.connectionCount(), 0);
        QCOMPARE(state->LaunchCount, 1);
    }

    // The toy may quit while the worker still waits for the server: the process must end at
    // once and cleanly. A small program runs the worker and returns from main() when told to.
    void quitWhileWaiting_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        QTest::addColumn<int>("round");
        // The TLS library is torn down at exit, so the TLS wait is tried at several points.
        for (int round = 0; round < 4; ++round)
            QTest::addRow("TLS, round %d", round) << Server::Tls << round;
        // Against the plain server the TLS handshake first waits out its time-out.
        QTest::addRow("plain") << Server::Plain << 0;
    }

    void quitWhileWaiting()
    {
        QFETCH(Server::Transport, transport);
        QFETCH(int, round);
        Server server(transport);
        server.setMode(Server::NeverAnswer);

        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configHome->path());
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationDirPath() + "/checker_exit_probe",
            { server.address(QString()), Server::caFile() });
        QVERIFY2(probe.waitForStarted(5000), qPrintable(probe.errorString()));
        const bool asked = server.waitForRequests(1, CheckTimeoutMs + 5000);
        if (!asked)
            probe.kill();
        QVERIFY(asked);
        QTest::qWait(round * 150); // catch the worker at different points of its wait
        QElapsedTimer clock;
        clock.start();
        probe.write("quit\n");
        probe.closeWriteChannel();
        const bool ended = probe.waitForFinished(5000);
        if (!ended)
            probe.kill();
        QVERIFY(ended);
        const qint64 took = clock.elapsed();
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
        // Far inside the worker's 10 s wait, with room for starting a process on a busy machine.
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
        QCOMPARE(probe.readAllStandardError(), QByteArray());
        // The counters were written before the question went out.
        QSettings ini(SettingsStore("BRISKEL - Plimzy").location(), QSettings::IniFormat);
        QCOMPARE(ini.value("Settings/HowMany").toString(), "1");
    }

    // Leaving while the worker waits for a name server that never answers: the lookup runs in
    // a thread of its own that cannot be stopped, and leaving must not wait for it.
    void quitWhileTheNameServerIsSilent_data()
    {
        QTest::addColumn<int>("waitMs");
        QTest::newRow("lookup just started") << 300;
        QTest::newRow("lookup under way") << 2500;
    }

    void quitWhileTheNameServerIsSilent()
    {
        QFETCH(int, waitMs);
        const QString bin = QCoreApplication::applicationDirPath();
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configHome->path());
        probe.setProcessEnvironment(env);
        probe.start(
            bin + "/silentdns", { bin + "/checker_exit_probe", "update.plimzy.test", Server::caFile() });
        QVERIFY2(probe.waitForStarted(5000), qPrintable(probe.errorString()));
        // The worker starts with the probe and is soon waiting for the lookup.
        if (probe.waitForFinished(waitMs) && probe.exitCode() == 77)
            QSKIP(qPrintable("no private network here: " + probe.readAllStandardError().trimmed()));
        QCOMPARE(probe.state(), QProcess::Running);
        QElapsedTimer clock;
        clock.start();
        probe.write("quit\n");
        probe.closeWriteChannel();
        const bool ended = probe.waitForFinished(20000);
        const qint64 took = clock.elapsed();
        if (!ended)
            probe.kill();
        QVERIFY(ended);
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
        // The C library's resolver waits 5 s per try, twice; leaving waits for none of it.
        // The bound leaves room for a busy machine to tear a process down.
        QVERIFY2(took < 500, qPrintable(QString::number(took)));
        QCOMPARE(probe.readAllStandardError(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestChecker)
#include "tst_checker.moc"
