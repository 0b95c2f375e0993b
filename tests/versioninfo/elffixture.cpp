/*
 * Builds a small ELF file in memory, 32 or 64 bit and in either byte order. The constructor
 * appends the header, section contents, name table and section table in that order, noting each
 * offset, and fills in the header and table entries once the offsets are known. Numbers wider than
 * a byte go through the put functions, which overwrite bytes that must already exist.
 */
#include "elffixture.h"

namespace {

// Adds zeros up to the next multiple: 70 bytes aligned to 4 become 72, while 72 stay as they are.
void pad(QByteArray &bytes, int alignment)
{
    while (bytes.size() % alignment)
        bytes.append('\0');
}

} // namespace

ElfFixture::ElfFixture(const QList<Section> &sections, bool is64, bool bigEndian)
    : is64(is64)
    , bigEndian(bigEndian)
{
    const qsizetype headerSize = is64 ? 64 : 52;
    bytes = QByteArray(headerSize, '\0');
    bytes.replace(0, 4, "\177ELF");
    bytes[4] = is64 ? 2 : 1;
    bytes[5] = bigEndian ? 2 : 1;
    bytes[6] = 1; // EV_CURRENT

    QList<qsizetype> offsets;
    for (const Section &section : sections) {
        pad(bytes, 4);
        offsets.append(bytes.size());
        bytes += section.contents;
    }

    // Names: the null section's empty name first, then ours, then the name table's own.
    QByteArray names(1, '\0');
    // Offsets count from the start of the name table. The first is 1, and after a five-letter name
    // and its zero the next is 7.
    QList<quint32> nameOffsets;
    for (const Section &section : sections) {
        nameOffsets.append(quint32(names.size()));
        names += section.name + '\0';
    }
    const quint32 ownName = quint32(names.size());
    names += QByteArray(".shstrtab") + '\0';
    nameTable = bytes.size();
    bytes += names;

    pad(bytes, 8);
    sectionTable = bytes.size();
    // Two more than given: the null section at index 0 and the name table at the end. Three
    // sections make 5 entries, with the names at index 4.
    const int count = int(sections.size()) + 2;
    namesIndex = count - 1;
    bytes += QByteArray(count * entrySize(), '\0');

    put16(0x10, 2); // ET_EXEC
    put16(0x12, 62); // EM_X86_64; the reader does not care
    put32(0x14, 1);
    putWord(sectionTableOffsetField(), quint64(sectionTable));
    put16(is64 ? 0x34 : 0x28, quint16(headerSize));
    put16(entrySizeField(), quint16(entrySize()));
    put16(countField(), quint16(count));
    put16(namesIndexField(), quint16(namesIndex));

    auto putEntry = [&](int index, quint32 name, quint32 type, qsizetype offset, qsizetype size) {
        const qsizetype at = entryOffset(index);
        put32(at + nameField(), name);
        put32(at + 4, type);
        putWord(at + sectionOffsetField(), quint64(offset));
        putWord(at + sectionSizeField(), quint64(size));
    };
    for (int i = 0; i < sections.size(); ++i)
        putEntry(i + 1, nameOffsets[i], sections[i].type, offsets[i], sections[i].contents.size());
    putEntry(namesIndex, ownName, 3 /* SHT_STRTAB */, nameTable, names.size());
}

void ElfFixture::put16(qsizetype at, quint16 value)
{
    // 0x1234 is stored as 12 34 in big-endian order, as 34 12 otherwise.
    for (int i = 0; i < 2; ++i)
        bytes[at + i] = char(value >> (8 * (bigEndian ? 1 - i : i)));
}

void ElfFixture::put32(qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * (bigEndian ? 3 - i : i)));
}

void ElfFixture::putWord(qsizetype at, quint64 value)
{
    // In a 32-bit file only the low four bytes are written.
    const int size = is64 ? 8 : 4;
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * (bigEndian ? size - 1 - i : i)));
}
