// plimzy-post: the toy's helper for one attempt of a form post, run by PostForm.
//
//     plimzy-post <url> <time-out in ms> [<CA file>]
//
// Reads the encoded form from standard input, posts it to <url> (HTTPS when it starts with
// https://, with the peer verified), and writes the reply body to standard output with exit code
// 0. On failure it writes the error to standard error and exits with 1; with wrong arguments, 2.
// Working in a process of its own keeps libcurl, its TLS stack and their memory out of the toy,
// which stays light while it plays for hours, and lets the toy end a post by killing it.

#include "curlpost.h"
#include "postform.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: plimzy-post <url> <time-out in ms> [<CA file>]\n", stderr);
        return 2;
    }
    const QString url = QString::fromLocal8Bit(argv[1]);
    const int timeoutMs = std::atoi(argv[2]);
    if (timeoutMs <= 0) {
        std::fputs("plimzy-post: the time-out must be a number of milliseconds above 0\n", stderr);
        return 2;
    }
    const QByteArray ca = argc == 4 ? QByteArray(argv[3]) : QByteArray();

    QByteArray body;
    char chunk[16384];
    while (const size_t n = std::fread(chunk, 1, sizeof chunk, stdin))
        body.append(chunk, qsizetype(n));

    try {
        const QByteArray reply
            = curlPostOnce(url, url.startsWith(QLatin1String("https://")), body, timeoutMs, ca);
        if (std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout) != size_t(reply.size())
            || std::fflush(stdout) != 0)
            return 1;
        return 0;
    } catch (const PostFormError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
