#include "versionresource.h"

#include "elfsection.h"
#include "versioninfoerror.h"

namespace {

// The lengths in the block are 16 bits wide, so nothing past this belongs to it.
constexpr qint64 maxBlockSize = 0xFFFF;

QByteArray readBlock(const QString &path)
{
    const std::optional<QByteArray> block = readElfSection(path, PLIMZY_VERSION_SECTION, maxBlockSize);
    if (!block || block->isEmpty())
        throw VersionInfoError::resourceTypeNotFound();
    return *block;
}

} // namespace

VersionResource::VersionResource(const QString &path)
    : m_block(readBlock(path))
{
}

std::optional<QByteArray> VersionResource::value(QStringView path) const
{
    return m_block.value(path);
}

std::optional<QString> VersionResource::text(QStringView path) const
{
    return m_block.text(path);
}
