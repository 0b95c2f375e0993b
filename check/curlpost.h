#pragma once
#include <QByteArray>
#include <QString>

// One attempt of a form post through libcurl: a POST of `body` to `url` (https:// when `tls`,
// else http://), checked against the CA file `ca` when it is not empty, else the system's trust
// store, with PostForm's time-outs, size limit and errors (PostFormError). Returns the reply
// body. Runs in the helper program plimzy-post, so libcurl and the thirty-odd libraries it
// brings never enter the toy's own process.
QByteArray curlPostOnce(
    const QString &url, bool tls, const QByteArray &body, int timeoutMs, const QByteArray &ca);
