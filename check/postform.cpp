#include "postform.h"

#include "curlpost.h"
#include "formbody.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>

namespace {
QMutex caFileMutex;
QString caFileOverride;

QByteArray caFile()
{
    QMutexLocker lock(&caFileMutex);
    return caFileOverride.toLocal8Bit();
}

// The module that does the transfer, loaded at the first post: beside the executable (the
// build tree, Windows), else where an installed toy keeps it.
CurlPostOnce curlPostOnce()
{
    static const CurlPostOnce post = [] {
        const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
        for (const QString &path : { folder + QStringLiteral("plimzy-curlpost"),
                 folder + QStringLiteral(PLIMZY_MODULES_FROM_BIN "/plimzy-curlpost") }) {
            QLibrary module(path);
            if (!module.load())
                continue;
            if (const auto entry = reinterpret_cast<CurlPostOnce (*)()>(module.resolve("plimzyCurlPostOnce")))
                return entry();
        }
        return CurlPostOnce(nullptr);
    }();
    if (!post)
        throw PostFormError("the network module plimzy-curlpost cannot be loaded");
    return post;
}

} // namespace

void setPostFormCaFile(const QString &path)
{
    QMutexLocker lock(&caFileMutex);
    caFileOverride = path;
}

QString PostForm(const QString &address, const QStringList &fields, int timeoutMs, PostFormAbort *abort)
{
    const CurlPostOnce postOnce = curlPostOnce();
    const QByteArray body = formBody(fields);
    const QByteArray ca = caFile();
    try {
        return postOnce(QStringLiteral("https://") + address, true, body, timeoutMs, abort, ca);
    } catch (const PostFormError &tlsError) {
        if (abort && abort->isAborted())
            throw;
        try {
            return postOnce(QStringLiteral("http://") + address, false, body, timeoutMs, abort, ca);
        } catch (const PostFormError &plainError) {
            throw PostFormError(std::string(plainError.what()) + " (after " + tlsError.what() + ")");
        }
    }
}
