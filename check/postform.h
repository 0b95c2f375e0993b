#pragma once
#include "postformabort.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

// A form post failed: no connection, a TLS or name-lookup failure, a time-out, a reply that is
// too large, or an error status on the plain-HTTP path. The message names the address.
class PostFormError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Throws the error of a post to `url`: "POST <url> failed: <what>".
[[noreturn]] inline void throwPostFormError(const QString &url, const QString &what)
{
    throw PostFormError(QStringLiteral("POST %1 failed: %2").arg(url, what).toStdString());
}

// The largest reply body PostForm accepts; the reply comes from outside and is held in memory.
inline constexpr qint64 PostFormMaxReply = 1024 * 1024;

// Posts `fields` ("name=value" lines, unencoded) to `address` (host and path, no scheme) as
// application/x-www-form-urlencoded and returns the reply body as text. HTTPS first, with the
// peer always verified, and the reply returned whatever its status; when that attempt fails,
// plain HTTP once, where a status of 400 or more is an error too. Lines without "=" or with an
// empty name are left out.
//
// `timeoutMs` (more than 0) bounds connecting (name lookup, TCP and TLS handshake) and, separately,
// each wait for the server once connected: the call fails when no reply byte has arrived for that long. Each
// attempt as a whole is capped at two time-outs as well, so a server that trickles its reply
// cannot hold the call: four time-outs at most for the whole call.
//
// `abort`, when given, lets another thread end the call at once: the attempt under way fails
// and no further attempt is made.
//
// Blocks the calling thread; needs no event loop; may be called from several threads at once.
// Each attempt runs in the helper program plimzy-post (see curlpost.h), found beside the
// executable or, when installed, in the toy's library folder; the application object must exist
// by then. Without the helper every call fails with PostFormError.
// Throws PostFormError when both attempts fail, with the second attempt's error, or when aborted.
QString PostForm(
    const QString &address, const QStringList &fields, int timeoutMs, PostFormAbort *abort = nullptr);

#ifndef Q_OS_WIN
// The file of CA certificates (PEM) that HTTPS peers are checked against instead of the system's
// trust store; an empty path restores the system's store. Process-wide; meant for tests. Windows
// has no such door: its tests put their certificate into the (test) system's own store.
void setPostFormCaFile(const QString &path);
#endif
