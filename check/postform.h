#pragma once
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

// The largest reply body PostForm accepts; the reply comes from outside and is held in memory.
inline constexpr qint64 PostFormMaxReply = 1024 * 1024;

// Posts `fields` ("name=value" lines, unencoded) to `address` (host and path, no scheme) as
// application/x-www-form-urlencoded and returns the reply body as text. HTTPS first, with the
// peer always verified, and the reply returned whatever its status; when that attempt fails,
// plain HTTP once, where a status of 400 or more is an error too. Lines without "=" or with an
// empty name are left out.
//
// `timeoutMs` (more than 0) bounds connecting (TCP and TLS handshake) and, separately, each wait for the
// server once connected: the call fails when no reply byte has arrived for that long. So a
// silent server costs about two time-outs per attempt, four for the whole call.
//
// Blocks the calling thread; needs no event loop; may be called from several threads at once.
// Throws PostFormError when both attempts fail, with the second attempt's error.
QString PostForm(const QString &address, const QStringList &fields, int timeoutMs);

// The file of CA certificates (PEM) that HTTPS peers are checked against instead of the system's
// trust store; an empty path restores the system's store. Process-wide; meant for tests.
void SetPostFormCaFile(const QString &path);
