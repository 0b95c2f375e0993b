#include "postform.h"

#include "formbody.h"

#include <QByteArray>

#include <windows.h>

#include <winhttp.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Windows posts through WinHTTP, the system's own HTTP stack: its TLS is the system's, and
// certificates are checked against the system's trust store, so what a parent's Windows
// trusts (and revokes) is what the toy trusts. No check is ever switched off.

namespace {

[[noreturn]] void fail(const QString &url, const QString &what)
{
    throw PostFormError(QStringLiteral("POST %1 failed: %2").arg(url, what).toStdString());
}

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

// The request, which any thread may close once to end a call that waits on it: closing a
// WinHTTP handle makes every call blocked on it return with an error at once.
class Request
{
public:
    explicit Request(HINTERNET handle)
        : m_handle(handle)
    {
    }
    ~Request() { close(); }
    Request(const Request &) = delete;
    Request &operator=(const Request &) = delete;

    HINTERNET handle() const { return m_handle; }
    void close()
    {
        std::lock_guard lock(m_mutex);
        if (m_handle && !m_closed)
            WinHttpCloseHandle(m_handle);
        m_closed = true;
    }
    bool isClosed() const
    {
        std::lock_guard lock(m_mutex);
        return m_closed;
    }

private:
    mutable std::mutex m_mutex;
    HINTERNET m_handle;
    bool m_closed = false;
};

// Closes the request once `limit` has passed, unless the attempt ends first: WinHTTP's own
// time-outs restart with every byte, so a server that trickles its reply needs this cap.
class Watchdog
{
public:
    Watchdog(Request &request, std::chrono::milliseconds limit)
        : m_thread([this, &request, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                m_fired = true;
                request.close();
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    bool fired()
    {
        std::lock_guard lock(m_mutex);
        return m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    bool m_fired = false;
    std::thread m_thread;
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
        fail(url, QStringLiteral("not a valid address"));
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    std::wstring path(parts.lpszUrlPath, parts.dwUrlPathLength);
    path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (path.empty())
        path = L"/";

    const InternetHandle session { WinHttpOpen(
        L"Plimzy", WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0) };
    if (!session.handle)
        fail(url, errorText(GetLastError()));
    // Name lookup and connecting (with the TLS handshake) each get the time-out, and so does
    // each wait for the server once connected.
    WinHttpSetTimeouts(session.handle, timeoutMs, timeoutMs, timeoutMs, timeoutMs);
    const InternetHandle connection { WinHttpConnect(session.handle, host.c_str(), parts.nPort, 0) };
    if (!connection.handle)
        fail(url, errorText(GetLastError()));
    Request request(WinHttpOpenRequest(connection.handle, L"POST", path.c_str(), nullptr, WINHTTP_NO_REFERER,
        WINHTTP_DEFAULT_ACCEPT_TYPES, tls ? WINHTTP_FLAG_SECURE : 0));
    if (!request.handle())
        fail(url, errorText(GetLastError()));
    // The reply of this very address is what counts: no redirects followed, no cookies kept,
    // no credentials offered.
    DWORD disabled = WINHTTP_DISABLE_REDIRECTS | WINHTTP_DISABLE_COOKIES | WINHTTP_DISABLE_AUTHENTICATION;
    WinHttpSetOption(request.handle(), WINHTTP_OPTION_DISABLE_FEATURE, &disabled, sizeof disabled);

    // From here on an abort or the cap on the whole attempt closes the request.
    Watchdog watchdog(request, std::chrono::milliseconds(2LL * timeoutMs));
    struct WakeUpScope
    {
        PostFormAbort *abort;
        ~WakeUpScope()
        {
            if (abort)
                abort->clearWakeUp();
        }
    } wakeUpScope { abort };
    if (abort && !abort->setWakeUp([&request] { request.close(); }))
        fail(url, QStringLiteral("aborted"));

    const auto failed = [&](DWORD code) {
        if (abort && abort->isAborted())
            fail(url, QStringLiteral("aborted"));
        if (watchdog.fired())
            fail(url, QStringLiteral("no complete reply within %1 ms").arg(2LL * timeoutMs));
        if (code == ERROR_WINHTTP_TIMEOUT)
            fail(url, QStringLiteral("no reply within %1 ms").arg(timeoutMs));
        fail(url, errorText(code));
    };

    static const wchar_t headers[] = L"Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\n";
    if (!WinHttpSendRequest(request.handle(), headers, DWORD(-1), const_cast<char *>(body.constData()),
            DWORD(body.size()), DWORD(body.size()), 0)
        || !WinHttpReceiveResponse(request.handle(), nullptr))
        failed(GetLastError());

    DWORD status = 0;
    DWORD statusSize = sizeof status;
    if (!WinHttpQueryHeaders(request.handle(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
            WINHTTP_HEADER_NAME_BY_INDEX, &status, &statusSize, WINHTTP_NO_HEADER_INDEX))
        failed(GetLastError());

    QByteArray reply;
    char chunk[16384];
    for (;;) {
        DWORD read = 0;
        if (!WinHttpReadData(request.handle(), chunk, sizeof chunk, &read))
            failed(GetLastError());
        if (read == 0)
            break;
        if (reply.size() + qint64(read) > PostFormMaxReply)
            fail(url, QStringLiteral("the reply is larger than %1 bytes").arg(PostFormMaxReply));
        reply.append(chunk, qsizetype(read));
    }
    if (!tls && status >= 400)
        fail(url, QStringLiteral("the server answered with status %1").arg(status));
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
