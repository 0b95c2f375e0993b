#include "elfsection.h"

#include "versioninfoerror.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr quint32 sectionTypeNoBits = 8; // SHT_NOBITS: the section takes no room in the file
constexpr quint16 extendedIndex = 0xFFFF; // SHN_XINDEX
// Far beyond any real section table or name table; keeps a damaged header from making us read
// a whole large file.
constexpr qint64 maxTableSize = 16 * 1024 * 1024;

// Fields of ELF headers in the file's own byte order and word size, read bounds-checked.
class Fields
{
public:
    Fields(const QByteArray &bytes, bool bigEndian, bool is64)
        : m_bytes(bytes)
        , m_bigEndian(bigEndian)
        , m_is64(is64)
    {
    }

    quint16 u16(qsizetype at) const { return quint16(get(at, 2)); }
    quint32 u32(qsizetype at) const { return quint32(get(at, 4)); }
    // A field that is 32 bits wide in 32-bit files and 64 bits wide in 64-bit ones.
    quint64 word(qsizetype at32, qsizetype at64) const { return m_is64 ? get(at64, 8) : get(at32, 4); }

private:
    quint64 get(qsizetype at, qsizetype size) const
    {
        if (at < 0 || size > m_bytes.size() - at)
            throw VersionInfoError::invalidData();
        quint64 value = 0;
        for (qsizetype i = 0; i < size; ++i) {
            const quint64 byte = quint8(m_bytes[at + (m_bigEndian ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

    QByteArray m_bytes;
    bool m_bigEndian;
    bool m_is64;
};

// The first `limit` of the `size` bytes at `offset`, all of which must lie inside the file.
QByteArray readAt(QFile &file, quint64 offset, quint64 size, quint64 limit = maxTableSize)
{
    const quint64 fileSize = quint64(file.size());
    if (offset > fileSize || size > fileSize - offset)
        throw VersionInfoError::invalidData();
    if (!file.seek(qint64(offset)))
        throw VersionInfoError(file.errorString());
    const qint64 wanted = qint64(std::min(size, limit));
    const QByteArray bytes = file.read(wanted);
    if (bytes.size() != wanted)
        throw VersionInfoError(file.errorString());
    return bytes;
}

struct Section
{
    quint32 nameOffset;
    quint32 type;
    quint64 offset;
    quint64 size;
    quint32 link;
};

} // namespace

std::optional<QByteArray> readElfSection(const QString &path, const QByteArray &name, qint64 maxSize)
{
    // Devices and pipes are not executables, and opening a pipe would wait for a writer.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VersionInfoError(file.errorString());

    const QByteArray ident = file.read(16);
    if (ident.size() < 16 || !ident.startsWith("\177ELF"))
        return std::nullopt;
    const char elfClass = ident[4], byteOrder = ident[5];
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        throw VersionInfoError::invalidData();
    const bool is64 = elfClass == 2;

    const QByteArray headerBytes = readAt(file, 0, is64 ? 64 : 52);
    const Fields header(headerBytes, byteOrder == 2, is64);
    const quint64 tableOffset = header.word(0x20, 0x28);
    const quint16 entrySize = header.u16(is64 ? 0x3A : 0x2E);
    quint64 count = header.u16(is64 ? 0x3C : 0x30);
    quint32 namesIndex = header.u16(is64 ? 0x3E : 0x32);
    if (tableOffset == 0)
        return std::nullopt;
    if (entrySize < (is64 ? 64 : 40))
        throw VersionInfoError::invalidData();

    auto sectionAt = [&](const QByteArray &table, quint64 index) {
        const Fields entry(table.mid(qsizetype(index * entrySize), entrySize), byteOrder == 2, is64);
        return Section { entry.u32(0), entry.u32(4), entry.word(0x10, 0x18), entry.word(0x14, 0x20),
            entry.u32(is64 ? 0x28 : 0x18) };
    };

    // Files with very many sections keep the real count and name-table index in section 0.
    if (count == 0 || namesIndex == extendedIndex) {
        const Section first = sectionAt(readAt(file, tableOffset, entrySize), 0);
        if (count == 0)
            count = first.size;
        if (namesIndex == extendedIndex)
            namesIndex = first.link;
    }
    if (count > quint64(maxTableSize) / entrySize || namesIndex >= count)
        throw VersionInfoError::invalidData();

    const QByteArray table = readAt(file, tableOffset, count * entrySize);
    const Section names = sectionAt(table, namesIndex);
    if (names.size > quint64(maxTableSize))
        throw VersionInfoError::invalidData();
    const QByteArray nameTable = readAt(file, names.offset, names.size);

    for (quint64 i = 0; i < count; ++i) {
        const Section section = sectionAt(table, i);
        if (section.nameOffset >= quint64(nameTable.size()))
            throw VersionInfoError::invalidData();
        const qsizetype nameEnd = nameTable.indexOf('\0', section.nameOffset);
        if (nameEnd < 0)
            throw VersionInfoError::invalidData();
        if (QByteArrayView(nameTable).sliced(section.nameOffset, nameEnd - section.nameOffset) != name)
            continue;
        if (section.type == sectionTypeNoBits || section.size == 0)
            return std::nullopt;
        return readAt(file, section.offset, section.size, quint64(std::max<qint64>(maxSize, 0)));
    }
    return std::nullopt;
}
