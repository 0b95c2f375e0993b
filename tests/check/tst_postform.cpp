/*
 * Drives PostForm against a local test server and checks both what the server received and what
 * the caller got back. The order expected throughout is a TLS attempt first and, where that gives
 * no reply, one plain HTTP attempt. Connections and requests are therefore counted apart: a failed
 * handshake uses up a connection but leaves no request. Tests that could hang, or that need an
 * abort, post from a second thread or process, while the others post on the test thread. The CA
 * file is set outside the calls and outlasts a test, so init has to set it again each time.
 */
#include "closedport.h"
#include "postform.h"
#include "testhttpserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using Server = TestHttpServer;
// Data columns travel through QVariant, which needs the enum declared as a metatype. The macro
// specialises a Qt template, so it has to stand at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(TestHttpServer::Transport)

namespace {

// The error PostForm raised, or a null text when it returned.
QString postError(const QString &address, const QStringList &fields, int timeoutMs)
{
    try {
        // The reply is dropped, as callers only ask whether and how the post failed. Only
        // PostFormError is caught; another exception type would escape and end the test run.
        PostForm(address, fields, timeoutMs);
    } catch (const PostFormError &e) {
        // Even an empty message becomes an empty but non-null QString here, so isNull() tells a
        // raised error from a normal return.
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

// A slot called name_data fills the table for the slot called name, which QtTest then runs once
// per row. Servers are local to the test functions, so their counters start afresh with each row.
class TestPostForm : public QObject
{
    Q_OBJECT

    const int timeout = 3000;

private slots:
    // QtTest calls this before each test function and again before each data row. The repetition
    // matters because untrustedCertificateIsRefused clears the CA file; without it, later TLS
    // posts would no longer trust the test server.
    void init() { setPostFormCaFile(Server::caFile()); }

    void tlsPostSendsBodyAndHeaders()
    {
        Server server(Server::Tls);
        server.setReply(200, "yes\n1.3\n");
        QCOMPARE(PostForm(server.address("/php/check2.php"), { "a=1", "b=x y" }, timeout), "yes\n1.3\n");

        // One connection carrying one request shows that the TLS attempt was enough and no plain
        // attempt followed.
        QCOMPARE(server.connectionCount(), 1);
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        const Server::Request &r = requests[0];
        QCOMPARE(r.method, "POST");
        QCOMPARE(r.path, "/php/check2.php");
        // A space is sent as a single +, so this body is 3 + 1 + 5 = 9 bytes, the Content-Length
        // expected below.
        QCOMPARE(r.body, "a=1&b=x+y");
        QCOMPARE(r.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
        QCOMPARE(r.header("Content-Length"), "9");
        QCOMPARE(r.header("Connection"), "close");
        QCOMPARE(r.header("Host"), "127.0.0.1:" + QByteArray::number(server.port()));
        // The body goes out at once with its length known, so it needs neither a "100 Continue"
        // exchange nor chunked framing.
        QVERIFY(!r.hasHeader("Expect"));
        QVERIFY(!r.hasHeader("Transfer-Encoding"));
    }

    void plainOnlyServerGetsOnePlainPost()
    {
        // This server cannot complete a TLS handshake, so the first attempt ends without a request
        // and the plain one has to deliver the form.
        Server server(Server::Plain);
        server.setReply(200, "ok");
        QCOMPARE(PostForm(server.address("/php/feedback.php"), { "name=Ann", "text=Grüße & more" }, timeout),
            "ok");

        QCOMPARE(server.connectionCount(), 2); // the TLS attempt, then the plain one
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        const Server::Request &r = requests[0];
        QCOMPARE(r.method, "POST");
        QCOMPARE(r.path, "/php/feedback.php");
        // ü is the UTF-8 bytes C3 BC and ß is C3 9F, each escaped on its own. The & inside the
        // value must become %26, or the server would see a third field starting there.
        QCOMPARE(r.body, "name=Ann&text=Gr%C3%BC%C3%9Fe+%26+more");
        // Checks the way back as well: the server's decoded second field must equal the original
        // text. value(1) gives a default pair if that field is missing, so the comparison fails
        // instead of reading out of range.
        QCOMPARE(r.fields.value(1).second, QStringLiteral("Grüße & more"));
        QCOMPARE(r.header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
        // Unlike the TLS post, which sends "Connection: close", the plain one is expected to carry
        // no such header.
        QVERIFY(!r.hasHeader("Connection"));
        QVERIFY(!r.hasHeader("Expect"));
    }

    // On the TLS path any status is a reply, returned as UTF-8 text, and nothing is retried.
    void tlsReplyWhateverTheStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200") << 200 << QByteArray("yes\n1.3\nhttp://x/y\n") << "yes\n1.3\nhttp://x/y\n";
        QTest::newRow("UTF-8") << 200 << QByteArray("Danke, Grüße 🦆")
                               << QStringLiteral("Danke, Grüße 🦆");
        // An empty body counts as a reply, not as a failure. QCOMPARE treats a null and an empty
        // QString as equal, so this row accepts either.
        QTest::newRow("empty") << 200 << QByteArray() << QString();
        QTest::newRow("404 page") << 404 << QByteArray("<h1>Not here</h1>") << "<h1>Not here</h1>";
        QTest::newRow("500 page") << 500 << QByteArray("oops") << "oops";
    }

    void tlsReplyWhateverTheStatus()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        Server server(Server::Tls);
        server.setReply(status, body);
        QCOMPARE(PostForm(server.address("/x"), { "a=1" }, timeout), expected);
        // A 404 or 500 over TLS must not set off the plain attempt, which would submit the form a
        // second time.
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(server.connectionCount(), 1);
    }

    // Over plain HTTP the status decides: below 400 the body is returned, from 400 on an error is
    // raised. The rows 399 and 400 pin that boundary from both sides.
    void plainStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("raises");
        QTest::newRow("200") << 200 << false;
        QTest::newRow("302 is not followed") << 302 << false;
        QTest::newRow("399") << 399 << false;
        QTest::newRow("400") << 400 << true;
        QTest::newRow("404") << 404 << true;
        QTest::newRow("500") << 500 << true;
    }

    void plainStatus()
    {
        QFETCH(int, status);
        QFETCH(bool, raises);
        Server server(Server::Plain);
        server.setReply(status, "page body");
        const QString address = server.address("/x");
        if (raises) {
            const QString error = postError(address, { "a=1" }, timeout);
            QVERIFY(!error.isNull());
            QVERIFY2(error.contains("http://" + address) && error.contains(QString::number(status)),
                qPrintable(error));
        } else {
            QCOMPARE(PostForm(address, { "a=1" }, timeout), "page body");
        }
        // Holds for both outcomes: the TLS attempt leaves no request on a plain server, and an
        // error status does not cause another post.
        QCOMPARE(server.requestCount(), 1);
    }

    void nothingListeningRaises()
    {
        // The test relies on nothing listening at this port, so that both attempts are refused at
        // the TCP level.
        const QString address = QStringLiteral("127.0.0.1:%1/x").arg(closedPort());
        QElapsedTimer clock;
        clock.start();
        const QString error = postError(address, { "a=1" }, timeout);
        QVERIFY(!error.isNull());
        QVERIFY2(clock.elapsed() < timeout, "a refused connection must not wait for the time-out");
        // The second attempt's error comes first; the message names both addresses.
        QVERIFY2(error.startsWith("POST http://" + address + " failed:"), qPrintable(error));
        QVERIFY2(error.contains("https://" + address), qPrintable(error));
        QVERIFY2(error.contains("connect", Qt::CaseInsensitive), qPrintable(error));
    }

    void closedConnectionRaises_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        QTest::newRow("plain") << Server::Plain;
        QTest::newRow("tls") << Server::Tls;
    }

    void closedConnectionRaises()
    {
        QFETCH(Server::Transport, transport);
        Server server(transport);
        // Both attempts connect and end without a reply. The count of 2 below shows that the plain
        // attempt was still made, and made only once.
        server.setMode(Server::AcceptThenClose);
        QVERIFY(!postError(server.address("/x"), { "a=1" }, timeout).isNull());
        QCOMPARE(server.connectionCount(), 2);
    }

    // With the system's trust store the test CA is unknown: the TLS attempt must fail before
    // anything is sent, and the plain attempt then hits a TLS port and fails too.
    void untrustedCertificateIsRefused()
    {
        // The setting outlasts this test; init puts the test CA back before the next one.
        setPostFormCaFile(QString());
        Server server(Server::Tls);
        const QString error = postError(server.address("/x"), { "secret=1" }, timeout);
        QVERIFY(!error.isNull());
        // The plain attempt fails last, yet the message must still carry the reason the TLS
        // attempt gave.
        QVERIFY2(error.contains("certificate", Qt::CaseInsensitive), qPrintable(error));
        // The central check: the field never arrived as a request, neither over TLS nor through
        // the plain attempt.
        QCOMPARE(server.requestCount(), 0);
    }

    // A silent server: the Plain one swallows even the TLS hello, so the call waits out the
    // connect time-out of the TLS attempt and the reply time-out of the plain one; the Tls one
    // holds the TLS attempt for the reply time-out and drops the plain one at once.
    void silentServerRaisesInTime_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        // The number of full time-outs the call is expected to last, used for both bounds of the
        // measured time.
        QTest::addColumn<int>("timeouts");
        QTest::newRow("plain") << Server::Plain << 2;
        QTest::newRow("tls") << Server::Tls << 1;
    }

    void silentServerRaisesInTime()
    {
        QFETCH(Server::Transport, transport);
        QFETCH(int, timeouts);
        const int t = 1000;
        Server server(transport);
        server.setMode(Server::NeverAnswer);
        QElapsedTimer clock;
        clock.start();
        const QString error = postError(server.address("/x"), { "a=1" }, t);
        const qint64 elapsed = clock.elapsed();
        QVERIFY(!error.isNull());
        // One request in either row: a Plain server does not count the TLS hello as one, and a Tls
        // server cannot read the plain post.
        QCOMPARE(server.requestCount(), 1);
        // The 20 ms of slack allow for timers that fire slightly early. With t = 1000 the accepted
        // range is 1980 to 2400 ms for the plain row and 980 to 1400 ms for the tls row, so one
        // wait too many or too few fails.
        QVERIFY2(elapsed >= timeouts * t - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed <= timeouts * t + 400, qPrintable(QString::number(elapsed)));
    }

    // A server that sends a byte now and then never lets the reply time-out run out; each
    // attempt still ends after two time-outs. The post runs on a thread of its own so that a
    // post that never ends fails the test instead of hanging it: dropping the server ends it.
    void tricklingServerRaisesInTime_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        QTest::newRow("plain") << Server::Plain; // TLS refused at once, then the plain attempt
        QTest::newRow("tls") << Server::Tls; // the TLS attempt trickles, plain is refused
    }

    void tricklingServerRaisesInTime()
    {
        QFETCH(Server::Transport, transport);
        const int t = 1000;
        // done and elapsed are atomic because the test thread polls while the post thread writes.
        // error is an ordinary QString and may only be read after the join.
        std::atomic<bool> done { false };
        std::atomic<qint64> elapsed { -1 };
        QString error;
        std::thread post;
        // Declared outside the server's block on purpose: when a check in there returns early, the
        // server is destroyed first, which ends the post, and only then does this guard join. A
        // std::thread destroyed while still joinable would terminate the program.
        const auto joinPost = qScopeGuard([&post] {
            if (post.joinable())
                post.join();
        });
        {
            Server server(transport);
            server.setMode(Server::Trickle);
            // One step every 250 ms stays well inside the 1000 ms reply time-out, so a time-out
            // that restarts with each byte would never run out.
            server.setTrickleInterval(t / 4);
            const QString address = server.address("/x");
            // address is copied because it lives only in this block, which may be left while the
            // post still runs. What is captured by reference is declared outside and outlives the
            // thread.
            post = std::thread([&, address] {
                QElapsedTimer clock;
                clock.start();
                error = postError(address, { "a=1" }, t);
                elapsed = clock.elapsed();
                // Set last, so that error and elapsed are already written when the test thread
                // sees it.
                done = true;
            });
            // Waits up to 7 seconds for a call that should take about 2. On failure the macro
            // returns from the function, and the server goes before the guard joins.
            QTRY_VERIFY_WITH_TIMEOUT(done, 4 * t + 3000);
        }
        // Makes error readable from this thread. The guard then finds nothing left to join.
        post.join();
        QVERIFY(!error.isNull());
        // For t = 1000 this accepts 1980 to 3500 ms: two time-outs for the trickling attempt and
        // next to nothing for the refused one.
        QVERIFY2(elapsed >= 2 * t - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed <= 2 * t + 1500, qPrintable(QString::number(elapsed)));
    }

    // A name server that never answers: the lookup counts against the connect time-out of
    // each attempt, so the whole call stays within its four time-outs. The post runs in a
    // private network made for it (see silentdns).
    void silentNameServerRaisesInTime()
    {
        const int t = 1000;
        const QString bin = QCoreApplication::applicationDirPath();
        QProcess probe;
        probe.start(bin + "/silentdns",
            { bin + "/postform_probe", "update.plimzy.test/php/check2.php", QString::number(t) });
        QVERIFY2(probe.waitForStarted(5000), qPrintable(probe.errorString()));
        // A limit against hanging only; the call itself is expected to end within 4 seconds. The
        // child is killed before the check because a failing QVERIFY returns at once.
        const bool ended = probe.waitForFinished(60000);
        if (!ended)
            probe.kill();
        QVERIFY(ended);
        // Exit code 77 is taken to mean that the private network could not be set up, so the test
        // is skipped instead of failed.
        if (probe.exitCode() == 77)
            QSKIP(qPrintable("no private network here: " + probe.readAllStandardError().trimmed()));
        QCOMPARE(probe.exitCode(), 0);
        // The first line is the elapsed time in milliseconds, the second the error text. A missing
        // line reads as empty, which becomes 0 or an empty message and fails the checks below.
        const QStringList report = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
        const qint64 elapsed = report.value(0).toLongLong();
        const QString error = report.value(1);
        QVERIFY2(error.contains("resolv", Qt::CaseInsensitive), qPrintable(error));
        QVERIFY2(error.startsWith("POST http://"), qPrintable(error));
        // Each of the two attempts must use up at least its connect time-out, hence 1980 ms as the
        // lower bound; the upper one is 4000 ms.
        QVERIFY2(elapsed >= 2 * t - 20, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed <= 4 * t, qPrintable(QString::number(elapsed)));
    }

    // An abort from another thread ends the call at once, wherever it waits, and no plain
    // attempt follows.
    void abortEndsTheCallAtOnce_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        // The Tls server completes the handshake and then withholds its reply, while the Plain one
        // swallows the TLS hello, so the client is still waiting in the handshake.
        QTest::newRow("waiting for the reply") << Server::Tls;
        QTest::newRow("waiting in the handshake") << Server::Plain;
    }

    void abortEndsTheCallAtOnce()
    {
        QFETCH(Server::Transport, transport);
        Server server(transport);
        server.setMode(Server::NeverAnswer);
        PostFormAbort abort;
        QString error;
        std::atomic<bool> done { false };
        std::thread post([&] {
            try {
                // With a time-out of 10 seconds, an end within the one second allowed below must
                // come from the abort.
                PostForm(server.address("/x"), { "a=1" }, 10000, &abort);
            } catch (const PostFormError &e) {
                error = QString::fromUtf8(e.what());
            }
            done = true;
        });
        // Covers early returns: without the abort first, the join could wait out the long
        // time-out. It is declared after server and abort, so both still exist when it runs. On
        // the normal path it calls abort() once more, which therefore has to tolerate repeated
        // calls.
        const auto joinPost = qScopeGuard([&] {
            abort.abort();
            if (post.joinable())
                post.join();
        });
        // An abort before this point could hit the call before it had connected, which is not the
        // case under test.
        QTRY_VERIFY_WITH_TIMEOUT(server.connectionCount() == 1, 5000);
        // Gives the call time to get from the connection to the wait named in the row. If done
        // were already set, the call would have ended for some other reason.
        QTest::qWait(200);
        QVERIFY(!done);
        QElapsedTimer clock;
        clock.start();
        abort.abort();
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        const qint64 took = clock.elapsed();
        post.join();
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QVERIFY2(error.contains("aborted"), qPrintable(error));
        QCOMPARE(server.connectionCount(), 1);

        // Aborted for good: a later call fails without a connection.
        QVERIFY_THROWS_EXCEPTION(PostFormError, PostForm(server.address("/x"), { "a=1" }, 10000, &abort));
        // The count has not moved, so the abort was noticed before connecting. Posting again takes
        // a new PostFormAbort.
        QCOMPARE(server.connectionCount(), 1);
    }

    // The reply time-out is a wait for the server, not a cap on the whole call.
    void slowReply_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("within the time-out") << 600 << true;
        QTest::newRow("after the time-out") << 1500 << false;
    }

    void slowReply()
    {
        QFETCH(int, delay);
        QFETCH(bool, arrives);
        const int t = 1000;
        Server server(Server::Tls);
        server.setReply(200, "late");
        server.setReplyDelay(delay);
        QElapsedTimer clock;
        clock.start();
        if (arrives) {
            QCOMPARE(PostForm(server.address("/x"), { "a=1" }, t), "late");
        } else {
            QVERIFY(!postError(server.address("/x"), { "a=1" }, t).isNull());
            // With a delay of 1500 ms the call must give up before 1400 ms, so it cannot have
            // waited for the late reply.
            QVERIFY2(clock.elapsed() < t + 400, qPrintable(QString::number(clock.elapsed())));
        }
        QCOMPARE(server.requestCount(), 1);
    }

    void replySizeLimit_data()
    {
        QTest::addColumn<Server::Transport>("transport");
        // Values streamed into a row must have exactly the column's type, so the size expressions
        // below depend on PostFormMaxReply being a qint64.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("announced");
        QTest::addColumn<bool>("accepted");
        // The limit is inclusive: exactly PostFormMaxReply bytes pass and one more is refused. An
        // announced size can be refused before the body is read, an unannounced one only by
        // counting what arrives, so both need rows.
        QTest::newRow("tls, exactly 1 MiB") << Server::Tls << PostFormMaxReply << true << true;
        QTest::newRow("tls, 1 MiB + 1, announced") << Server::Tls << PostFormMaxReply + 1 << true << false;
        QTest::newRow("tls, 1 MiB + 1, unannounced") << Server::Tls << PostFormMaxReply + 1 << false << false;
        QTest::newRow("tls, 8 MiB, unannounced") << Server::Tls << 8 * PostFormMaxReply << false << false;
        QTest::newRow("plain, exactly 1 MiB") << Server::Plain << PostFormMaxReply << false << true;
        QTest::newRow("plain, 1 MiB + 1, unannounced")
            << Server::Plain << PostFormMaxReply + 1 << false << false;
    }

    void replySizeLimit()
    {
        QFETCH(Server::Transport, transport);
        QFETCH(qint64, size);
        QFETCH(bool, announced);
        QFETCH(bool, accepted);
        Server server(transport);
        server.setMode(Server::HugeReply);
        server.setHugeReplySize(size, announced);
        if (accepted) {
            const QString reply = PostForm(server.address("/x"), { "a=1" }, timeout);
            QCOMPARE(reply.size(), size);
            // The filler is the letter x alone, so counting it shows that the full length holds no
            // foreign or damaged characters.
            QVERIFY(reply.count(QLatin1Char('x')) == size);
        } else {
            const QString error = postError(server.address("/x"), { "a=1" }, timeout);
            QVERIFY2(error.contains("larger than 1048576 bytes"), qPrintable(error));
        }
    }

    void encoding_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("spaces") << QStringList { "name=a b  c" } << QByteArray("name=a+b++c");
        // Only the first = separates name and value. The value here is a&b=c, and its own = is
        // escaped as %3D.
        QTest::newRow("& and = in a value") << QStringList { "q=a&b=c" } << QByteArray("q=a%26b%3Dc");
        QTest::newRow("plus") << QStringList { "p=1+1" } << QByteArray("p=1%2B1");
        // The three characters take 2, 3 and 4 bytes in UTF-8, which gives nine escapes.
        QTest::newRow("non-ASCII") << QStringList { QStringLiteral("t=é日🦆") }
                                   << QByteArray("t=%C3%A9%E6%97%A5%F0%9F%A6%86");
        QTest::newRow("name encoded too")
            << QStringList { QStringLiteral("a b&ü=1") } << QByteArray("a+b%26%C3%BC=1");
        // A dropped field takes its separator with it: the body is a=1, with no stray & in front.
        QTest::newRow("empty name left out") << QStringList { "=x", "a=1" } << QByteArray("a=1");
        QTest::newRow("line without = left out") << QStringList { "novalue", "a=1", "" } << QByteArray("a=1");
        QTest::newRow("empty value kept") << QStringList { "a=", "b=2" } << QByteArray("a=&b=2");
        // The form encoding differs from ordinary URL escaping here: * stays as it is and ~ is
        // escaped.
        QTest::newRow("kept characters") << QStringList { "k=AZaz09-._*~" } << QByteArray("k=AZaz09-._*%7E");
        QTest::newRow("reserved characters")
            << QStringList { "r=/?:@#%;,'\"<>" } << QByteArray("r=%2F%3F%3A%40%23%25%3B%2C%27%22%3C%3E");
        QTest::newRow("line break") << QStringList { "m=one\r\ntwo" } << QByteArray("m=one%0D%0Atwo");
        QTest::newRow("order and duplicates kept")
            << QStringList { "z=1", "a=2", "z=3" } << QByteArray("z=1&a=2&z=3");
        QTest::newRow("no fields") << QStringList {} << QByteArray();
        QTest::newRow("only lines left out") << QStringList { "", "=", "x" } << QByteArray();
    }

    void encoding()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, body);
        Server server(Server::Tls);
        // No reply is set, so "OK\n" is the server's default answer.
        QCOMPARE(PostForm(server.address("/x"), fields, timeout), "OK\n");
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].body, body);
        // The length counts escaped bytes. For rows without a usable field the header must still
        // be sent, with the value 0.
        QCOMPARE(requests[0].header("Content-Length"), QByteArray::number(body.size()));
    }

    void longBodyNeedsNoContinue()
    {
        Server server(Server::Tls);
        // The letter w needs no escaping, so the body is 5 + 20000 = 20005 bytes.
        const QString text(20000, QLatin1Char('w'));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(PostForm(server.address("/x"), { "text=" + text }, timeout), "OK\n");
        QVERIFY(clock.elapsed() < 900); // libcurl waits up to a second for a "100 Continue"
        QCOMPARE(server.requests().value(0).fields.value(0).second, text);
    }

    void callsFromSeveralThreads()
    {
        Server tls(Server::Tls);
        Server plain(Server::Plain);
        tls.setReply(200, "tls");
        plain.setReply(200, "plain");
        std::atomic<int> right { 0 };
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i) {
            // i is copied because the loop changes it while the threads run. The workers only
            // count matches, since a failing QCOMPARE would merely return from the lambda.
            threads.emplace_back([&, i] {
                for (int j = 0; j < 5; ++j) {
                    // Even i gives three TLS and two plain posts, odd i two and three. Over four
                    // threads that makes ten for each server.
                    const bool useTls = (i + j) % 2 == 0;
                    const QString field = QStringLiteral("n=%1-%2").arg(i).arg(j);
                    try {
                        if (PostForm((useTls ? tls : plain).address("/x"), { field }, 5000)
                            == (useTls ? "tls" : "plain"))
                            ++right;
                    } catch (const PostFormError &) {
                    }
                }
            });
        }
        for (std::thread &t : threads)
            t.join();
        // 4 threads times 5 posts. A wrong reply or a swallowed PostFormError shows up as a lower
        // number.
        QCOMPARE(right.load(), 20);
        QCOMPARE(tls.requestCount(), 10);
        QCOMPARE(plain.requestCount(), 10);
    }
};

// Supplies main with a QCoreApplication, which applicationDirPath() above needs. The moc include
// follows because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestPostForm)
#include "tst_postform.moc"
