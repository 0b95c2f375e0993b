#include "postform.h"

#include "formbody.h"

#include <QByteArray>

#include <windows.h>

#include <winhttp.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// Windows posts through WinHTTP, the system's own HTTP stack: its TLS is the system's, and
// certificates are checked against the system's trust store, so what a parent's Windows
// trusts (and revokes) is what the toy trusts. No check is ever switched off.
//
// WinHTTP is used asynchronously: the posting thread waits for WinHTTP's callback with a
// deadline of its own and wakes up on an abort, so it never sits inside a WinHTTP call. A
// blocked synchronous call is meant to end when another thread closes its handle, but Wine's
// WinHTTP can stay in a stalled TLS handshake through that, and the toy could not leave.

namespace {

// WinHTTP's own error texts live in its module, the rest in the system's table.
QString errorText(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE
            | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        GetModuleHandleW(L"winhttp.dll"), code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString message = length ? QString::fromWCharArray(text, int(length)).trimmed()
                                   : QStringLiteral("error %1").arg(code);
    LocalFree(text);
    return message;
}

struct InternetHandle
{
    HINTERNET handle;
    ~InternetHandle()
    {
        if (handle)
            WinHttpCloseHandle(handle);
    }
};

// What a request's callback tells the posting thread. Everything a pending call may still
// write into or read from (the body, the buffer read into) lives here too, and the callback
// keeps it alive until WinHTTP lets go of the request: a call the posting thread gave up on
// may complete later, or never.
struct Exchange
{
    std::mutex mutex;
    std::condition_variable changed;
    QByteArray body;
    char chunk[16384];
    DWORD completed = 0; // the callback status that ended the last call, 0 while it runs
    DWORD error = 0; // with WINHTTP_CALLBACK_STATUS_REQUEST_ERROR
    DWORD length = 0; // bytes available or read
    bool aborted = false;
};

// The request handle's context: a share of its Exchange, dropped when the handle closes.
using ExchangeShare = std::shared_ptr<Exchange>;

void CALLBACK onStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD infoLength)
{
    auto *share = reinterpret_cast<ExchangeShare *>(context);
    if (!share)
        return;
    if (status == WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING) {
        delete share;
        return;
    }
    Exchange &exchange = **share;
    std::lock_guard lock(exchange.mutex);
    switch (status) {
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
        break;
    case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
        exchange.length = *static_cast<const DWORD *>(info);
        break;
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
        exchange.length = infoLength;
        break;
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
        exchange.error = static_cast<const WINHTTP_ASYNC_RESULT *>(info)->dwError;
        break;
    default:
        return;
    }
    exchange.completed = status;
    exchange.changed.notify_all();
}

// One attempt's request: starts each asynchronous call and waits for its end, an abort or the
// attempt's deadline, whichever comes first. Closing the handle is the last thing done with
// it; nothing waits for WinHTTP to confirm.
class Request
{
public:
    // `timeoutMs`: WinHTTP's time-out for each step; the whole attempt gets twice that.
    Request(const QString &url, HINTERNET handle, int timeoutMs)
        : m_url(url)
        , m_handle(handle)
        , m_exchange(std::make_shared<Exchange>())
        , m_timeoutMs(timeoutMs)
        , m_deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(2LL * timeoutMs))
    {
    }
    ~Request()
    {
        if (m_handle)
            WinHttpCloseHandle(m_handle);
    }
    Request(const Request &) = delete;
    Request &operator=(const Request &) = delete;

    HINTERNET handle() const { return m_handle; }
    Exchange &exchange() { return *m_exchange; }

    // Hands the callback its share of the exchange; false when WinHTTP would not take it.
    bool listen()
    {
        auto *share = new ExchangeShare(m_exchange);
        auto context = reinterpret_cast<DWORD_PTR>(share);
        if (WinHttpSetStatusCallback(
                m_handle, onStatus, WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES, 0)
                == WINHTTP_INVALID_STATUS_CALLBACK
            || !WinHttpSetOption(m_handle, WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context)) {
            delete share;
            return false;
        }
        return true;
    }

    void abort()
    {
        std::lock_guard lock(m_exchange->mutex);
        m_exchange->aborted = true;
        m_exchange->changed.notify_all();
    }

    // Runs `call` (one asynchronous WinHTTP call) and waits until it completes with
    // `expected`; fails otherwise.
    template<typename Call> void complete(Call call, DWORD expected)
    {
        {
            std::lock_guard lock(m_exchange->mutex);
            m_exchange->completed = 0;
            if (m_exchange->aborted)
                throwPostFormError(m_url, QStringLiteral("aborted"));
        }
        if (!call())
            failWith(GetLastError());
        std::unique_lock lock(m_exchange->mutex);
        const bool ended = m_exchange->changed.wait_until(
            lock, m_deadline, [this] { return m_exchange->completed != 0 || m_exchange->aborted; });
        if (m_exchange->aborted)
            throwPostFormError(m_url, QStringLiteral("aborted"));
        if (!ended)
            throwPostFormError(
                m_url, QStringLiteral("no complete reply within %1 ms").arg(2LL * m_timeoutMs));
        if (m_exchange->completed == WINHTTP_CALLBACK_STATUS_REQUEST_ERROR) {
            const DWORD error = m_exchange->error;
            lock.unlock();
            failWith(error);
        }
        if (m_exchange->completed != expected)
            throwPostFormError(m_url, QStringLiteral("unexpected progress %1").arg(m_exchange->completed));
    }

    [[noreturn]] void failWith(DWORD code) const
    {
        if (code == ERROR_WINHTTP_TIMEOUT)
            throwPostFormError(m_url, QStringLiteral("no reply within %1 ms").arg(m_timeoutMs));
        throwPostFormError(m_url, errorText(code));
    }

private:
    QString m_url;
    HINTERNET m_handle;
    std::shared_ptr<Exchange> m_exchange;
    int m_timeoutMs;
    std::chrono::steady_clock::time_point m_deadline;
};

QString postOnce(const QString &url, bool tls, const QByteArray &body, int timeoutMs, PostFormAbort *abort)
{
    const std::wstring wideUrl = url.toStdWString();
    URL_COMPONENTS parts {};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = DWORD(-1);
    parts.dwUrlPathLength = DWORD(-1);
    parts.dwExtraInfoLength = DWORD(-1);
    if (!WinHttpCrackUrl(wideUrl.c_str(), 0, 0, &parts))
        throwPostFormError(url, QStringLiteral("not a valid address"));
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty())
        path = L"/";

    const InternetHandle session { WinHttpOpen(L"Plimzy", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
        WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC) };
    if (!session.handle)
        throwPostFormError(url, errorText(GetLastError()));
    // Name lookup and connecting (with the TLS handshake) each get the time-out, and so does
    // each wait for the server once connected. Those restart with every byte, so a server
    // that trickles its reply meets the cap on the whole attempt below.
    WinHttpSetTimeouts(session.handle, timeoutMs, timeoutMs, timeoutMs, timeoutMs);
    const InternetHandle connection { WinHttpConnect(session.handle, host.c_str(), parts.nPort, 0) };
    if (!connection.handle)
        throwPostFormError(url, errorText(GetLastError()));
    Request request(url,
        WinHttpOpenRequest(connection.handle, L"POST", path.c_str(), nullptr, WINHTTP_NO_REFERER,
            WINHTTP_DEFAULT_ACCEPT_TYPES, tls ? WINHTTP_FLAG_SECURE : 0),
        timeoutMs);
    if (!request.handle())
        throwPostFormError(url, errorText(GetLastError()));
    if (!request.listen())
        throwPostFormError(url, errorText(GetLastError()));
    // The reply of this very address is what counts: no redirects followed, no cookies kept,
    // no credentials offered.
    DWORD disabled = WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
    WinHttpSetOption(request.handle(), WINHTTP_OPTION_DISABLE_FEATURE, &disabled, sizeof disabled);

    const PostFormWakeUp wakeUp(abort, [&request] { request.abort(); });
    if (wakeUp.alreadyAborted())
        throwPostFormError(url, QStringLiteral("aborted"));

    Exchange &exchange = request.exchange();
    exchange.body = body;
    static const wchar_t headers[] = L"Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\n";
    request.complete(
        [&] {
            return WinHttpSendRequest(request.handle(), headers, DWORD(-1), exchange.body.data(),
                DWORD(exchange.body.size()), DWORD(exchange.body.size()), 0);
        },
        WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE);
    request.complete([&] { return WinHttpReceiveResponse(request.handle(), nullptr); },
        WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE);

    DWORD status = 0;
    DWORD statusSize = sizeof status;
    if (!WinHttpQueryHeaders(request.handle(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
            WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize, WINHTTP_NO_HEADER_INDEX))
        request.failWith(GetLastError());

    QByteArray reply;
    for (;;) {
        request.complete([&] { return WinHttpQueryDataAvailable(request.handle(), nullptr); },
            WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE);
        const DWORD available = exchange.length;
        if (available == 0)
            break;
        request.complete(
            [&] {
                return WinHttpReadData(request.handle(), exchange.chunk,
                    qMin<DWORD>(available, DWORD(sizeof exchange.chunk)), nullptr);
            },
            WINHTTP_CALLBACK_STATUS_READ_COMPLETE);
        const DWORD read = exchange.length;
        if (read == 0)
            break;
        if (reply.size() + qint64(read) > PostFormMaxReply)
            throwPostFormError(
                url, QStringLiteral("the reply is larger than %1 bytes").arg(PostFormMaxReply));
        reply.append(exchange.chunk, qsizetype(read));
    }
    if (!tls && status >= 400)
        throwPostFormError(url, QStringLiteral("the server answered with status %1").arg(status));
    return QString::fromUtf8(reply);
}

} // namespace

QString PostForm(const QString &address, const QStringList &fields, int timeoutMs, PostFormAbort *abort)
{
    const QByteArray body = formBody(fields);
    try {
        return postOnce(QStringLiteral("https://") + address, true, body, timeoutMs, abort);
    } catch (const PostFormError &tlsError) {
        if (abort && abort->isAborted())
            throw;
        try {
            return postOnce(QStringLiteral("http://") + address, false, body, timeoutMs, abort);
        } catch (const PostFormError &plainError) {
            throw PostFormError(std::string(plainError.what()) + " (after " + tlsError.what() + ")");
        }
    }
}
