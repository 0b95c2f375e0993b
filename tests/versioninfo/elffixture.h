#pragma once
#include <QByteArray>
#include <QList>

// A minimal ELF file with the given sections, built byte by byte so that the tests can put a
// version block where the reader looks for it and then damage the headers around it.
struct ElfFixture
{
    struct Section
    {
        QByteArray name;
        QByteArray contents;
        quint32 type = 1; // SHT_PROGBITS
    };

    ElfFixture(const QList<Section> &sections, bool is64 = true, bool bigEndian = false);

    // Offsets of the header fields and section-table entries, for the tests that damage them.
    qsizetype sectionTableOffsetField() const { return 0x20 + (is64 ? 8 : 0); }
    qsizetype entrySizeField() const { return is64 ? 0x3A : 0x2E; }
    qsizetype countField() const { return is64 ? 0x3C : 0x30; }
    qsizetype namesIndexField() const { return is64 ? 0x3E : 0x32; }
    qsizetype entryOffset(int index) const { return sectionTable + index * entrySize(); }
    qsizetype entrySize() const { return is64 ? 64 : 40; }
    // Within an entry.
    qsizetype nameField() const { return 0; }
    qsizetype sectionOffsetField() const { return is64 ? 0x18 : 0x10; }
    qsizetype sectionSizeField() const { return is64 ? 0x20 : 0x14; }

    void put16(qsizetype at, quint16 value);
    void put32(qsizetype at, quint32 value);
    void putWord(qsizetype at, quint64 value); // 32 or 64 bits as the class says

    QByteArray bytes;
    bool is64;
    bool bigEndian;
    qsizetype sectionTable = 0;
    qsizetype nameTable = 0; // offset of .shstrtab's contents
    int namesIndex = 0;
};
