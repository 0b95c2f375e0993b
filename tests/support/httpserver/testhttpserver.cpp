/*
 * Runs a small HTTP server on the loopback interface for tests, over plain TCP or TLS, on a thread
 * of its own. The test thread sets the reply and reads the recorded requests through a
 * mutex-guarded Shared object; a Worker on the server thread accepts connections and answers them.
 * Each connection gathers bytes until one request is complete, records it, wakes waiting tests,
 * and then replies, trickles or stays silent as the mode says. Construction returns once the port
 * is open, and destruction closes the sockets on their own thread before stopping it.
 */
#include "testhttpserver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutex>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

namespace {

// A request whose head grows beyond this is not one of ours; drop it instead of buffering.
constexpr qsizetype MaxHeadSize = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QString decodeFormPart(QByteArray part)
{
    // Plus signs must be replaced before percent-decoding, or an encoded plus would turn into a
    // space: "a%2Bb+c" gives "a+b c".
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
}

// Splits on the raw separators first and decodes afterwards, so an encoded "&" or "=" stays inside
// its value. "a=1&b&&c=x=y" gives a with "1", b with a null string and c with "x=y"; repeated
// names are kept in order.
QList<QPair<QString, QString>> decodeForm(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0)
            fields.append({ decodeFormPart(pair), QString() });
        else
            fields.append({ decodeFormPart(pair.left(eq)), decodeFormPart(pair.mid(eq + 1)) });
    }
    return fields;
}

// True while `data` can still be the start of "METHOD SP ...": a TLS hello sent to the plain
// server fails this on its first byte.
bool plausibleRequestStart(const QByteArray &data)
{
    for (char c : data) {
        if (c == ' ')
            return true;
        if (c < 'A' || c > 'Z')
            return false;
    }
    // Capitals only so far: the method may still be arriving. Callers pass at most 16 bytes, so 16
    // capitals without a space are refused, while empty data is still plausible.
    return data.size() < 16;
}

QSslConfiguration serverTlsConfiguration()
{
    // Loaded once, on the first TLS connection, and reused by later ones. A missing or unusable
    // certificate ends the whole test process, since no TLS test could mean anything without it.
    static const QSslConfiguration configuration = [] {
        const QString dir = QStringLiteral(PLIMZY_TEST_CERT_DIR);
        QFile certFile(dir + QStringLiteral("/server.pem"));
        QFile keyFile(dir + QStringLiteral("/server.key"));
        if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            qFatal("TestHttpServer: cannot read the test certificate in %s", qPrintable(dir));
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
        c.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
        // The server asks clients for no certificate of their own.
        c.setPeerVerifyMode(QSslSocket::VerifyNone);
        if (c.localCertificate().isNull() || c.privateKey().isNull())
            qFatal("TestHttpServer: the test certificate or key in %s does not load", qPrintable(dir));
        return c;
    }();
    return configuration;
}

} // namespace

// Returns the first header of that name, ignoring case. A missing header and an empty one both
// look empty here; hasHeader tells them apart.
QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool TestHttpServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// What the test thread and the server thread share; every member is guarded by `mutex`.
struct TestHttpServer::Shared
{
    mutable QMutex mutex;
    mutable QWaitCondition requestArrived;
    Mode mode = Answer;
    int status = 200;
    QByteArray body = "OK\n";
    QByteArray contentType = "text/plain; charset=utf-8";
    qint64 hugeSize = 2 * 1024 * 1024;
    bool announceHugeLength = true;
    int delayMs = 0;
    int trickleMs = 500;
    QList<Request> requests;
    // Counts accepted connections, including those dropped before any request was read.
    int connections = 0;
};

// Lives on the server thread and owns the sockets as children, so socket work and signal handlers
// run on that thread alone. It touches the test's settings only under the shared mutex.
class TestHttpServer::Worker : public QTcpServer
{
public:
    Worker(Transport transport, std::shared_ptr<Shared> shared)
        : transport(transport)
        , shared(std::move(shared))
    {
    }

    void shutdown()
    {
        // Stop listening first, so that no new socket appears while the existing ones are deleted.
        close();
        // Deleting the sockets here, on their own thread, keeps their notifiers from outliving
        // the thread's event dispatcher.
        qDeleteAll(findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        Mode mode;
        {
            QMutexLocker lock(&shared->mutex);
            ++shared->connections;
            mode = shared->mode;
        }
        // The parent is what lets shutdown find the socket; QSslSocket derives from QTcpSocket, so
        // one search covers both transports.
        QTcpSocket *socket = transport == Tls ? new QSslSocket(this) : new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // This mode acts before any signal is connected: the connection is counted, then reset
        // without reading a byte or starting a TLS handshake.
        if (mode == AcceptThenClose) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // State of this one connection, kept alive by the lambda below for as long as the socket
        // exists. It has to outlast this function because a request may arrive in several pieces.
        auto buffer = std::make_shared<QByteArray>();
        auto done = std::make_shared<bool>(false);
        auto continued = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, socket,
            [this, socket, buffer, done, continued] { readMore(socket, *buffer, *done, *continued); });
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QAbstractSocket::errorOccurred, socket, [socket](QAbstractSocket::SocketError) {
            // A client that gave up (time-out, reply too large) or a failed handshake.
            socket->abort();
            socket->deleteLater();
        });
        if (transport == Tls) {
            auto *ssl = static_cast<QSslSocket *>(socket);
            // The handshake starts only after the handlers are connected, so that a failure
            // reaches errorOccurred, and after the certificate is set, which the handshake needs.
            ssl->setSslConfiguration(serverTlsConfiguration());
            ssl->startServerEncryption();
        }
    }

private:
    // Called for each arriving piece of data. Until the request is complete it keeps the buffer
    // and parses the head again from the start next time; afterwards it sets done, so a connection
    // serves one request.
    void readMore(QTcpSocket *socket, QByteArray &buffer, bool &done, bool &continued)
    {
        // Bytes after the first request are read and thrown away, so they do not pile up in the
        // socket.
        if (done) {
            socket->readAll();
            return;
        }
        bool silent;
        {
            QMutexLocker lock(&shared->mutex);
            silent = shared->mode == NeverAnswer;
        }
        // What is not an HTTP request gets the connection dropped, except from a silent server,
        // which swallows it and keeps the line open: a client's TLS hello then waits for ever.
        auto reject = [&] {
            if (silent) {
                done = true;
                buffer.clear();
                return;
            }
            socket->abort();
            socket->deleteLater();
        };
        buffer += socket->readAll();
        if (!plausibleRequestStart(buffer.left(16)))
            return reject();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            // The size limit applies only while the end of the head is missing; a large body after
            // a complete head is not limited here.
            if (buffer.size() > MaxHeadSize)
                reject();
            return;
        }

        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        static const QRegularExpression requestLine(QStringLiteral("^([A-Z]+) (\\S+) HTTP/1\\.[01]$"));
        // Splitting at the newline leaves a carriage return on each line; trimming removes it, or
        // the pattern's end anchor would not match.
        const QRegularExpressionMatch match = requestLine.match(QString::fromLatin1(lines[0].trimmed()));
        if (!match.hasMatch())
            return reject();
        Request request;
        request.method = match.captured(1).toLatin1();
        request.path = match.captured(2).toLatin1();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            // Only the first colon separates, so a value such as a host with a port stays whole.
            // Lines without a name before the colon are skipped.
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
        }
        // A missing or unparsable length becomes 0, and the request then counts as complete once
        // its head is.
        const qint64 length = request.header("Content-Length").toLongLong();
        const qsizetype bodyStart = headEnd + 4;
        // With the blank line at offset 40 the body starts at 44, and a length of 10 means waiting
        // until 54 bytes are buffered.
        if (buffer.size() - bodyStart < length) {
            // A client sending this header may hold its body back until told to go on. The flag
            // keeps the interim answer from being sent again for each further piece.
            if (!continued && request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0) {
                continued = true;
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            return;
        }
        done = true;
        request.body = buffer.mid(bodyStart, length);
        request.fields = decodeForm(request.body);
        buffer.clear();

        Mode mode;
        int delayMs;
        {
            QMutexLocker lock(&shared->mutex);
            // The request is recorded before anything is answered, so a client that has its reply
            // can count on requests() containing it. Waking under the same lock means a waiter
            // sees the new entry.
            shared->requests.append(request);
            shared->requestArrived.wakeAll();
            mode = shared->mode;
            delayMs = shared->delayMs;
        }
        // The request has been recorded, but the line stays open until the client leaves or the
        // server shuts down.
        if (mode == NeverAnswer)
            return;
        auto answer = [this, socket, mode] { reply(socket, mode); };
        // The socket is the timer's context: if it is deleted during the delay, the answer is
        // dropped instead of using a dead pointer.
        if (delayMs > 0)
            QTimer::singleShot(delayMs, socket, answer);
        else
            answer();
    }

    // Reads status and body only now, after the delay, so a setReply made in the meantime still
    // changes this answer; the mode was fixed when the request was complete. Settings are copied
    // under the lock and written to the socket outside it.
    void reply(QTcpSocket *socket, Mode mode)
    {
        int status;
        QByteArray body, contentType;
        bool announceLength = true;
        {
            QMutexLocker lock(&shared->mutex);
            if (mode == HugeReply) {
                status = 200;
                body = QByteArray(shared->hugeSize, 'x');
                contentType = "text/plain";
                announceLength = shared->announceHugeLength;
            } else {
                status = shared->status;
                body = shared->body;
                contentType = shared->contentType;
            }
        }
        if (mode == Trickle) {
            trickle(socket);
            return;
        }
        QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
        head += "Content-Type: " + contentType + "\r\n";
        // Without a length the client learns where the body ends only when the connection closes.
        if (announceLength)
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        socket->write(body);
        // Closes after the pending data has been written; the disconnected signal then deletes the
        // socket.
        socket->disconnectFromHost();
    }

    // Keeps a reply going without finishing it: a million bytes are announced, and one byte per
    // 500 ms would take almost six days. A client that only limits idle time sees steady progress,
    // so this exercises a limit on the total time.
    void trickle(QTcpSocket *socket)
    {
        int intervalMs;
        {
            QMutexLocker lock(&shared->mutex);
            intervalMs = shared->trickleMs;
        }
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000\r\n"
                      "Connection: close\r\n\r\n");
        // Owned by the socket, so it stops when the client goes away or the server shuts down.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(intervalMs);
    }

    const Transport transport;
    const std::shared_ptr<Shared> shared;
};

TestHttpServer::TestHttpServer(Transport transport)
    : shared(std::make_shared<Shared>())
    , thread(std::make_unique<QThread>())
    , transportKind(transport)
{
    thread->setObjectName(QStringLiteral("TestHttpServer"));
    // Created without a parent, since an object with one cannot be moved to another thread.
    worker = new Worker(transport, shared);
    worker->moveToThread(thread.get());
    thread->start();
    bool listening = false;
    // Listening has to happen on the worker's thread. Blocking until it is done keeps the
    // reference to the local flag valid and sets listenPort before the constructor returns, so
    // port() needs no lock.
    QMetaObject::invokeMethod(
        worker,
        [this, &listening] {
            // Port 0 lets the system choose a free one, so several servers can run side by side.
            listening = worker->listen(QHostAddress::LocalHost, 0);
            listenPort = worker->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (!listening)
        qFatal("TestHttpServer: cannot listen on 127.0.0.1");
}

// The order matters: the sockets are deleted while the event loop still runs, then the loop is
// stopped and waited for, and only then is the worker deleted. Must not run on the server thread,
// where the blocking call would deadlock.
TestHttpServer::~TestHttpServer()
{
    QMetaObject::invokeMethod(
        worker, [this] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    delete worker;
}

TestHttpServer::Transport TestHttpServer::transport() const
{
    return transportKind;
}

quint16 TestHttpServer::port() const
{
    return listenPort;
}

QString TestHttpServer::address(const QString &path) const
{
    // The path is inserted last, so percent escapes in it are not mistaken for placeholders. It
    // should bring its own leading slash, as none is added after the port.
    return QStringLiteral("127.0.0.1:%1%2").arg(listenPort).arg(path);
}

QString TestHttpServer::url(const QString &path) const
{
    return (transportKind == Tls ? QStringLiteral("https://") : QStringLiteral("http://")) + address(path);
}

// Sets all three under one lock, so that no reply mixes an old status with a new body.
void TestHttpServer::setReply(int status, const QByteArray &body, const QByteArray &contentType)
{
    QMutexLocker lock(&shared->mutex);
    shared->status = status;
    shared->body = body;
    shared->contentType = contentType;
}

void TestHttpServer::setTrickleInterval(int ms)
{
    QMutexLocker lock(&shared->mutex);
    shared->trickleMs = ms;
}

// Dropping on accept is decided when a connection arrives, the kind of answer when its request is
// complete, so a change can still affect a connection that is already open.
void TestHttpServer::setMode(Mode mode)
{
    QMutexLocker lock(&shared->mutex);
    shared->mode = mode;
}

// Used only in HugeReply mode, which ignores the status, body and type given to setReply.
void TestHttpServer::setHugeReplySize(qint64 bytes, bool announceLength)
{
    QMutexLocker lock(&shared->mutex);
    shared->hugeSize = bytes;
    shared->announceHugeLength = announceLength;
}

void TestHttpServer::setReplyDelay(int ms)
{
    QMutexLocker lock(&shared->mutex);
    shared->delayMs = ms;
}

QList<TestHttpServer::Request> TestHttpServer::requests() const
{
    QMutexLocker lock(&shared->mutex);
    return shared->requests;
}

int TestHttpServer::requestCount() const
{
    QMutexLocker lock(&shared->mutex);
    return int(shared->requests.size());
}

int TestHttpServer::connectionCount() const
{
    QMutexLocker lock(&shared->mutex);
    return shared->connections;
}

// Waits until the total since the start or the last clearRequests reaches count, not for that many
// new ones. Returns at once if it already has.
bool TestHttpServer::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&shared->mutex);
    // Waiting releases the mutex so the server can append. The loop checks again because a wake-up
    // may come from an earlier request of several, and the fixed deadline keeps repeated wake-ups
    // from extending the time-out.
    while (shared->requests.size() < count) {
        if (!shared->requestArrived.wait(&shared->mutex, deadline))
            return shared->requests.size() >= count;
    }
    return true;
}

// Resets the connection count too. A request still being received is recorded afterwards and
// counts towards the new total.
void TestHttpServer::clearRequests()
{
    QMutexLocker lock(&shared->mutex);
    shared->requests.clear();
    shared->connections = 0;
}

QString TestHttpServer::caFile()
{
    // The path is joined at compile time, so the macro has to expand to a string literal.
    return QStringLiteral(PLIMZY_TEST_CERT_DIR "/ca.pem");
}
