/*
 * Runs updateCheckTick() from a QTimer against a local TLS test server and watches what reaches
 * the play window. Each test gets a fresh CheckState, BackgroundWork, window and stopped timer
 * from init(), points identity.MakerHost at its own server, and then starts the timer or makes one
 * tick by hand. The first tick starts a worker that reports through CheckState; a later tick finds
 * CheckDone set, opens a TNewVer under the window if the reply names a newer version, and stops
 * the timer. cleanup() has to let the worker end before the state goes away.
 */
#include "backgroundwork.h"
#include "checkstate.h"
#include "newver.h"
#include "postform.h"
#include "testhttpserver.h"
#include "toyidentity.h"
#include "updatecheck.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Server = TestHttpServer;

// The play window's check timer driving the worker and opening the notice. The timer here
// ticks faster than the toy's one-second timer; the tick does not depend on the interval.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

    AppIdentity identity;
    std::unique_ptr<QTemporaryDir> configHome;
    std::unique_ptr<CheckState> state;
    std::unique_ptr<BackgroundWork> work; // declared after the state, so it is stopped first
    std::unique_ptr<QWidget> play;
    std::unique_ptr<QTimer> timer;
    // Counts timeouts of the timer only; a tick made by calling updateCheckTick() directly is not
    // included.
    int ticks = 0;

    static QByteArray reply(const QByteArray &version)
    {
        return "<version>" + version
            + "</version>\n<url>https://downloads.example/get</url>\n\n<result>0</result>\n";
    }

private slots:
    void initTestCase()
    {
        identity = toyIdentity();
        identity.AppVersion = QStringLiteral("1.2"); // the replies below name 1.2 and 1.3
        setPostFormCaFile(Server::caFile());
    }

    void init()
    {
        configHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
        // What a new run of the toy starts with.
        state = std::make_unique<CheckState>();
        work = std::make_unique<BackgroundWork>();

        play = std::make_unique<QWidget>();
        play->resize(640, 480);
        play->show();
        ticks = 0;
        // Left stopped, because a test must set identity.MakerHost before the first tick starts
        // the worker.
        timer = std::make_unique<QTimer>();
        timer->setInterval(20);
        connect(timer.get(), &QTimer::timeout, [this] {
            ++ticks;
            updateCheckTick(timer.get(), play.get(), identity, *state, *work);
        });
    }

    void cleanup()
    {
        // The timer goes first, so that no tick can run once the window is gone while the wait
        // below turns the event loop.
        timer.reset();
        play.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!state->checkerRunning(), 30000);
        work.reset();
        state.reset();
    }

    void firstTickOnlyStartsTheWorker()
    {
        Server server(Server::Tls);
        server.setReply(200, reply("1.3"));
        identity.MakerHost = server.address(QString());
        updateCheckTick(timer.get(), play.get(), identity, *state, *work);
        QCOMPARE(state->CheckerStarted, 1);
        QVERIFY(!play->findChild<TNewVer *>());
        QVERIFY(server.waitForRequests(1, 5000));
        QTRY_VERIFY_WITH_TIMEOUT(state->CheckDone.load(), 5000);
        QVERIFY(!play->findChild<TNewVer *>()); // only a later tick opens it
    }

    void newVersionOpensTheNotice()
    {
        Server server(Server::Tls);
        server.setReply(200, reply("1.3"));
        identity.MakerHost = server.address(QString());
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
        auto notices = play->findChildren<TNewVer *>();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0]->findChild<QLabel *>("Label2")->text(), "Click to download Plimzy 1.3");
        QTRY_VERIFY_WITH_TIMEOUT(notices[0]->isVisible(), 1000);
        QCOMPARE(server.requestCount(), 1); // many ticks, one check
        // One tick starts the worker and another has to act on its result, so two is the least
        // that can open a notice.
        QVERIFY(ticks >= 2);
        QTest::qWait(100);
        QCOMPARE(play->findChildren<TNewVer *>().size(), 1);
    }

    void sameVersionOpensNothing()
    {
        Server server(Server::Tls);
        server.setReply(200, reply("1.2"));
        identity.MakerHost = server.address(QString());
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
        // Shows that the check ended with a result, so the missing notice comes from the equal
        // versions and not from a failed request.
        QVERIFY(state->CheckDone);
        QVERIFY(!play->findChild<TNewVer *>());
        QCOMPARE(server.requestCount(), 1);
    }

    // Without CheckDone the timer keeps polling and no notice comes.
    void workerEndedWithoutResult()
    {
        // The configuration path leads through a plain file, blocker/config, so no folder can be
        // made there. The worker then ends before it contacts the server, as the connection count
        // at the end shows.
        QTemporaryDir dir;
        QFile blocker(dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName() + "/config"));
        Server server(Server::Tls);
        server.setReply(200, reply("1.3"));
        identity.MakerHost = server.address(QString());
        timer->start();
        // Both halves are needed: before the first tick no checker is running either, so the
        // second alone would hold at once.
        QTRY_VERIFY_WITH_TIMEOUT(state->CheckerStarted == 1 && !state->checkerRunning(), 5000);
        const int before = ticks;
        QTest::qWait(200);
        QVERIFY(timer->isActive());
        QVERIFY(ticks > before);
        QVERIFY(!state->CheckDone);
        QVERIFY(!play->findChild<TNewVer *>());
        QCOMPARE(server.connectionCount(), 0);
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
