#include "curlpost.h"

#include "postform.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {
void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw PostFormError("cannot initialise libcurl");
    });
}

struct Transfer
{
    QElapsedTimer clock;
    qint64 lastActivity = -1; // ms on `clock` when bytes last moved; -1 while still connecting
    curl_off_t lastUploaded = 0;
    QByteArray reply;
    bool tooLarge = false;

    void touch() { lastActivity = clock.elapsed(); }
};

size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *t = static_cast<Transfer *>(user);
    const size_t n = size * count;
    t->touch();
    if (t->reply.size() + qint64(n) > PostFormMaxReply) {
        t->tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    t->reply.append(data, qsizetype(n));
    return n;
}

size_t onHeader(char *, size_t size, size_t count, void *user)
{
    static_cast<Transfer *>(user)->touch();
    return size * count;
}

// Called once the connection (and its TLS handshake) is up, just before the request goes out:
// from here on the reply time-out runs instead of the connect time-out.
int onConnected(void *user, char *, char *, int, int)
{
    static_cast<Transfer *>(user)->touch();
    return CURL_PREREQFUNC_OK;
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded)
{
    auto *t = static_cast<Transfer *>(user);
    if (uploaded != t->lastUploaded) {
        t->lastUploaded = uploaded;
        t->touch();
    }
    return 0;
}

struct EasyDeleter
{
    void operator()(CURL *h) const { curl_easy_cleanup(h); }
};
struct MultiDeleter
{
    void operator()(CURLM *h) const { curl_multi_cleanup(h); }
};
struct ListDeleter
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

QByteArray curlPostOnce(
    const QString &url, bool tls, const QByteArray &body, int timeoutMs, const QByteArray &ca)
{
    initCurlOnce();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!easy || !multi)
        throwPostFormError(url, QStringLiteral("cannot create a libcurl handle"));

    curl_slist *headerList = nullptr;
    auto addHeader = [&headerList](const char *header) {
        if (curl_slist *list = curl_slist_append(headerList, header))
            headerList = list;
    };
    addHeader("Content-Type: application/x-www-form-urlencoded; charset=utf-8");
    // No "Expect: 100-continue" round trip for longer bodies; not every server answers it.
    addHeader("Expect:");
    if (tls)
        addHeader("Connection: close");
    const std::unique_ptr<curl_slist, ListDeleter> headers(headerList);

    Transfer transfer;
    char errorText[CURL_ERROR_SIZE] = {};
    const QByteArray urlBytes = url.toUtf8();
    CURL *h = easy.get();
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, tls ? "https" : "http");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The name lookup runs in a thread of libcurl's, blocked in getaddrinfo(), which cannot be
    // cancelled. By default libcurl joins that thread when the transfer is taken down, so a
    // silent name server would hold the helper for the resolver's own ten seconds or more, long
    // past the connect time-out, and the toy would have to kill it. With this option libcurl
    // leaves the thread behind instead, and the helper exits with the time-out's own error.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    // The reply time-out below restarts with every byte; this one does not.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 2L * timeoutMs);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(PostFormMaxReply));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (tls && !ca.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    // Driven through a multi handle only so that the wait for the reply can be timed to the
    // millisecond; libcurl's own inactivity check works in whole seconds.
    if (curl_multi_add_handle(multi.get(), h) != CURLM_OK)
        throwPostFormError(url, QStringLiteral("cannot start the transfer"));
    transfer.clock.start();
    CURLcode result = CURLE_OK;
    bool replyTimedOut = false;
    for (;;) {
        int running = 0;
        const CURLMcode step = curl_multi_perform(multi.get(), &running);
        if (step != CURLM_OK) {
            curl_multi_remove_handle(multi.get(), h);
            throwPostFormError(url, QString::fromUtf8(curl_multi_strerror(step)));
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg *message = curl_multi_info_read(multi.get(), &left)) {
                if (message->msg == CURLMSG_DONE)
                    result = message->data.result;
            }
            break;
        }
        int waitMs = 1000; // libcurl shortens this itself for its connect time-out
        if (transfer.lastActivity >= 0) {
            const qint64 left = transfer.lastActivity + timeoutMs - transfer.clock.elapsed();
            if (left <= 0) {
                replyTimedOut = true;
                break;
            }
            waitMs = int(qMin<qint64>(left, waitMs));
        }
        curl_multi_poll(multi.get(), nullptr, 0, waitMs, nullptr);
    }
    curl_multi_remove_handle(multi.get(), h);

    if (replyTimedOut)
        throwPostFormError(url, QStringLiteral("no reply within %1 ms").arg(timeoutMs));
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        throwPostFormError(url, QStringLiteral("the reply is larger than %1 bytes").arg(PostFormMaxReply));
    if (result != CURLE_OK) {
        const QString text
            = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(result));
        throwPostFormError(url, text.trimmed());
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (!tls && status >= 400)
        throwPostFormError(url, QStringLiteral("the server answered with status %1").arg(status));
    return transfer.reply;
}
