#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

// A tiny HTTP/1.1 server for tests. It listens on 127.0.0.1 on a free port, on a thread of its
// own, so code under test may block the test's thread (a blocking post, a modal dialog) while
// the server answers. Every accessor may be called from any thread.
//
//     TestHttpServer server(TestHttpServer::Tls);   // or TestHttpServer::Plain (the default)
//     server.setReply(404, "not here\n");
//     PostForm(server.address("/php/check2.php"), {"a=1"}, 1000);   // "127.0.0.1:<port>/php/..."
//     QCOMPARE(server.requests().size(), 1);
//     QCOMPARE(server.requests()[0].fields[0].second, "1");
//
// Clients trust the Tls server through caFile(): a throw-away CA made at build time; the
// server certificate names 127.0.0.1 and localhost.
//
// Each connection carries one request; the server always answers with "Connection: close".
// A connection that does not start with an HTTP request line (a TLS client hello sent to the
// Plain server, plain text sent to the Tls server) is closed and not recorded as a request;
// connectionCount() still counts it. Requests with a body need Content-Length (no chunked
// bodies); "Expect: 100-continue" is answered.
class TestHttpServer
{
public:
    enum Transport { Plain, Tls };

    enum Mode {
        // Answer every request with the reply set by setReply (the default).
        Answer,
        // Record requests and keep every connection open and silent. The Plain server swallows
        // even a TLS hello, so a client's handshake waits; the Tls server cannot help closing
        // on plain text.
        NeverAnswer,
        // Close each connection as soon as it is accepted, before any TLS handshake; nothing
        // is recorded.
        AcceptThenClose,
        // Answer 200 with setHugeReplySize() bytes of 'x'.
        HugeReply,
        // Answer 200 announcing a long body, then send it one byte every setTrickleInterval()
        // ms: a server that is never quiet for long and never done.
        Trickle,
    };

    struct Request
    {
        QByteArray method; // "POST"
        QByteArray path; // "/php/check2.php", query included
        QList<QPair<QByteArray, QByteArray>> headers; // in the order received, as sent
        QByteArray body; // raw, exactly Content-Length bytes
        QList<QPair<QString, QString>> fields; // body decoded as a form, in order

        // The value of the first header named `name` (case-insensitive), or a null array.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    explicit TestHttpServer(Transport transport = Plain);
    ~TestHttpServer(); // stops the thread and drops every open connection
    TestHttpServer(const TestHttpServer &) = delete;
    TestHttpServer &operator=(const TestHttpServer &) = delete;

    Transport transport() const;
    quint16 port() const;
    // "127.0.0.1:<port>" + path: an address without scheme, as PostForm takes it.
    QString address(const QString &path = QStringLiteral("/")) const;
    // The full URL with the scheme of this server's transport.
    QString url(const QString &path = QStringLiteral("/")) const;

    // Reply for the Answer mode. The content type goes out as the Content-Type header.
    void setReply(
        int status, const QByteArray &body, const QByteArray &contentType = "text/plain; charset=utf-8");
    void setMode(Mode mode);
    // Size of the HugeReply body; with announceLength false the reply has no Content-Length and
    // ends when the server closes the connection.
    void setHugeReplySize(qint64 bytes, bool announceLength = true);
    // Wait this long after a complete request before answering (Answer and HugeReply modes).
    void setReplyDelay(int ms);
    // Time between two body bytes in the Trickle mode (500 ms unless set).
    void setTrickleInterval(int ms);

    // Complete requests received so far, oldest first.
    QList<Request> requests() const;
    int requestCount() const;
    // TCP connections accepted so far, whatever became of them.
    int connectionCount() const;
    // Blocks (without needing the caller's event loop) until at least `count` requests have
    // arrived or `timeoutMs` passed; true when they arrived.
    bool waitForRequests(int count, int timeoutMs) const;
    // Forgets the recorded requests and the connection count.
    void clearRequests();

    // PEM file of the CA that signed the Tls server's certificate.
    static QString caFile();

private:
    class Worker;
    struct Shared;
    std::shared_ptr<Shared> shared;
    std::unique_ptr<class QThread> thread;
    Worker *worker = nullptr; // lives on `thread`
    Transport transportKind;
    quint16 listenPort = 0;
};
