/*
 * Loads a file's version data into m_data through the Windows version functions and answers
 * look-ups from that buffer. A failure to load throws with the system's message, while a failed
 * look-up only gives an empty optional.
 */
#include "versionresource.h"

#include "versioninfoerror.h"

#include <windows.h>

namespace {

VersionInfoError lastError()
{
    // Read first, before another call can replace the thread's error code.
    const DWORD code = GetLastError();
    wchar_t *text = nullptr;
    // The system allocates this buffer, so it has to go back through LocalFree(), which accepts
    // the null left by a failure.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, length).trimmed()
                             : QStringLiteral("System error %1.").arg(code);
    LocalFree(text);
    return VersionInfoError(message);
}

std::wstring wide(QStringView text)
{
    return text.toString().toStdWString();
}

} // namespace

VersionResource::VersionResource(const QString &path)
{
    const std::wstring file = wide(path);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0)
        throw lastError();
    m_data.resize(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, m_data.data()))
        throw lastError();
}

std::optional<QByteArray> VersionResource::value(QStringView path) const
{
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(m_data.constData(), wide(path).c_str(), &value, &length) || !value || length == 0)
        return std::nullopt;
    // `value` points into m_data; the copy lets the result outlive this object.
    return QByteArray(static_cast<const char *>(value), length);
}

std::optional<QString> VersionResource::text(QStringView path) const
{
    void *value = nullptr;
    UINT length = 0; // in characters for text entries
    if (!VerQueryValueW(m_data.constData(), wide(path).c_str(), &value, &length) || !value)
        return std::nullopt;
    const QString text = QString::fromWCharArray(static_cast<const wchar_t *>(value), length);
    // Cuts at the first terminator; without one indexOf() gives -1, and left() then returns the
    // whole text.
    return text.left(text.indexOf(QChar(0)));
}
