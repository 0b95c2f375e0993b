#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

class PostFormAbort;

// One attempt of PostForm through libcurl: a POST of `body` to `url` (https:// when `tls`, else
// http://), checked against the CA file `ca` when it is not empty, with PostForm's time-outs,
// abort and errors. It lives in a module of its own that PostForm loads at the first post, so
// libcurl and the thirty-odd libraries it brings stay out of the toy's start and memory until
// the update check or a feedback post needs them.
using CurlPostOnce = QString (*)(const QString &url, bool tls, const QByteArray &body, int timeoutMs,
    PostFormAbort *abort, const QByteArray &ca);

// The module's entry point, looked up by this name.
extern "C" Q_DECL_EXPORT CurlPostOnce plimzyCurlPostOnce();
