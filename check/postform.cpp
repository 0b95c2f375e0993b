/*
 * Posts a form by running a helper program once per attempt, HTTPS first and plain HTTP if that
 * fails. PostForm encodes the fields once; postOnce feeds the body to the helper and turns the way
 * it ended into reply text or a PostFormError. The CA file path is shared between calls, so a
 * mutex guards it.
 */
#include "postform.h"

#include "formbody.h"
#include "helperprocess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>

namespace {
QMutex caFileMutex;
QString caFileOverride;

QString caFile()
{
    QMutexLocker lock(&caFileMutex);
    return caFileOverride;
}

// The helper that does the transfer: beside the executable (the build tree), else where an
// installed toy keeps it.
QString helperProgram()
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    for (const QString &path : { folder + QStringLiteral("plimzy-post"),
             folder + QStringLiteral(PLIMZY_HELPERS_FROM_BIN "/plimzy-post") }) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    throw PostFormError("the network helper plimzy-post is missing");
}

// One attempt, in the helper. The helper keeps PostForm's time-outs itself; the deadline here,
// a little past them, is only for a helper that does not.
QString postOnce(const QString &program, const QString &url, const QByteArray &body, int timeoutMs,
    PostFormAbort *abort, const QString &ca)
{
    QStringList arguments { url, QString::number(timeoutMs) };
    if (!ca.isEmpty())
        arguments << ca;
    // With a time-out of 10000 ms the deadline is 21000 ms.
    const HelperProcess::Result run
        = HelperProcess::run(program, arguments, body, PostFormMaxReply, 2 * timeoutMs + 1000, abort);
    switch (run.ending) {
    // throwPostFormError never returns, so no case falls through; only Exited leaves the switch.
    case HelperProcess::Ending::NotStarted:
        throwPostFormError(url, QStringLiteral("the network helper did not start (%1)").arg(run.startError));
    case HelperProcess::Ending::Aborted:
        throwPostFormError(url, QStringLiteral("aborted"));
    case HelperProcess::Ending::TimedOut:
        throwPostFormError(url, QStringLiteral("no reply within %1 ms").arg(timeoutMs));
    case HelperProcess::Ending::Crashed:
        throwPostFormError(url, QStringLiteral("the network helper ended with signal %1").arg(run.exitCode));
    case HelperProcess::Ending::Exited:
        break;
    }
    if (run.exitCode != 0) {
        // Text on the helper's standard error becomes the whole message, without another prefix.
        const QString error = QString::fromUtf8(run.errors).trimmed();
        throw PostFormError(
            (error.isEmpty() ? QStringLiteral("POST %1 failed: the network helper exited with %2")
                                   .arg(url)
                                   .arg(run.exitCode)
                             : error)
                .toStdString());
    }
    // HelperProcess keeps one byte beyond the limit, so 1048577 bytes means too large, while
    // exactly 1048576 pass.
    if (run.output.size() > PostFormMaxReply)
        throwPostFormError(url, QStringLiteral("the reply is larger than %1 bytes").arg(PostFormMaxReply));
    return QString::fromUtf8(run.output);
}

} // namespace

void setPostFormCaFile(const QString &path)
{
    QMutexLocker lock(&caFileMutex);
    caFileOverride = path;
}

QString PostForm(const QString &address, const QStringList &fields, int timeoutMs, PostFormAbort *abort)
{
    // Looked up outside the try, so a missing helper fails at once instead of triggering the HTTP
    // attempt.
    const QString program = helperProgram();
    const QByteArray body = formBody(fields);
    // Read once, so both attempts get the same path even if it is changed meanwhile.
    const QString ca = caFile();
    try {
        return postOnce(program, QStringLiteral("https://") + address, body, timeoutMs, abort, ca);
    } catch (const PostFormError &tlsError) {
        // An abort arrives as a PostFormError too; without this check a cancelled call would go on
        // to the HTTP attempt.
        if (abort && abort->isAborted())
            throw;
        try {
            return postOnce(program, QStringLiteral("http://") + address, body, timeoutMs, abort, ca);
        } catch (const PostFormError &plainError) {
            throw PostFormError(std::string(plainError.what()) + " (after " + tlsError.what() + ")");
        }
    }
}
