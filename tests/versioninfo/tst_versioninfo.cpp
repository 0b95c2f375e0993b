/*
 * Checks how version information is read out of ELF executables, from parsing a bare block to
 * filling a twelve-field record. Many tests build a block with VersionBlockWriter or by hand with
 * rawNode, wrap it in an ELF image through elfWith, save it with writeFile and give the path to
 * ReadVersionData or readFixedFileVersion. Others pass the bytes straight to VersionBlock or read
 * real executables. For refused files the tests compare the exact error message and check that the
 * caller's record is unchanged. Records travel through the test tables as string lists, so the
 * helpers depend on one shared field order.
 */
#include "elffixture.h"
#include "exeversiondata.h"
#include "versionblock.h"
#include "versionblockwriter.h"
#include "versioninfoerror.h"
#include "versionreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <unistd.h>

namespace {

// The position in this list is the field's index everywhere below: 0 is CompanyName, 7
// ProductName, 9 Comments. fieldsOf and recordOf must keep the same order, or texts would be
// compared with the wrong field.
const QStringList fieldNames = {
    "CompanyName",
    "FileDescription",
    "FileVersion",
    "InternalName",
    "LegalCopyright",
    "LegalTrademarks",
    "OriginalFileName",
    "ProductName",
    "ProductVersion",
    "Comments",
    "PrivateBuild",
    "SpecialBuild",
};

// Flattens a record into a list in the order of fieldNames, so that one QCOMPARE covers the whole
// record and reports the index that differs.
QStringList fieldsOf(const TEXEVersionData &r)
{
    return { r.CompanyName, r.FileDescription, r.FileVersion, r.InternalName, r.LegalCopyright,
        r.LegalTrademarks, r.OriginalFileName, r.ProductName, r.ProductVersion, r.Comments, r.PrivateBuild,
        r.SpecialBuild };
}

// The inverse of fieldsOf. The texts are assigned by position, so `f` needs at least twelve
// entries and the record's members must stay in this order.
TEXEVersionData recordOf(const QStringList &f)
{
    return { f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11] };
}

// Twelve distinct texts, so that a field read from the wrong entry shows.
QStringList sampleTexts(const QString &tag)
{
    QStringList texts;
    for (const QString &name : fieldNames)
        texts.append(tag + ' ' + name);
    return texts;
}

// Writes one string table from texts in fieldNames order. A null text leaves the entry out of the
// block, while "" writes an entry with an empty value; the tests for missing and for empty strings
// rest on that difference.
void setTable(VersionBlockWriter &writer, const QString &table, const QStringList &texts)
{
    for (int i = 0; i < fieldNames.size(); ++i)
        if (!texts[i].isNull())
            writer.setString(table, fieldNames[i], texts[i]);
}

QByteArray fullBlock()
{
    VersionBlockWriter writer;
    writer.setFileVersion(0x00010002, 0x00030004);
    writer.addTranslation(0x0409, 0x04B0);
    setTable(writer, "040904B0", sampleTexts("US"));
    return writer.block();
}

// Low byte first whatever the host's byte order, as the block stores its text: "A" becomes 41 00.
// No terminator is added, so callers append two zero bytes where they need one.
QByteArray utf16(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Offset of the header of the first node whose key is `key`.
qsizetype nodeAt(const QByteArray &block, const QString &key)
{
    // The terminator in the search pattern keeps a longer key that merely starts with `key` from
    // matching. A text such as "US CompanyName" also ends in a key and a terminator, but it comes
    // after its own key, so the first hit is the key.
    const qsizetype at = block.indexOf(utf16(key) + QByteArray(2, '\0'));
    Q_ASSERT(at >= 6);
    // The key follows a header of three 16-bit fields: node length at +0, value length at +2 and
    // type at +4. Tests add these offsets to the result to damage a single field.
    return at - 6;
}

// Takes the bytes by value, so the caller's block stays intact and can serve the next case. Two
// bytes are overwritten at `at`, which must lie inside the data.
QByteArray patched16(QByteArray bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// A node laid out by hand, for shapes the writer never makes.
QByteArray rawNode(const QString &key, quint16 type, const QByteArray &value, quint16 valueLength,
    const QByteArray &children = {})
{
    // The header stays zero until the end, because the node's length is known only once the value
    // and children are in place.
    QByteArray out(6, '\0');
    out += utf16(key) + QByteArray(2, '\0');
    // Value and children start on a multiple of four, counted from the node's own start. For
    // "Translation" the header, key and terminator take 6 + 22 + 2 = 30 bytes, so two zero bytes
    // follow and the value begins at 32.
    auto pad = [&] {
        while (out.size() % 4)
            out.append('\0');
    };
    if (!value.isEmpty()) {
        pad();
        out += value;
    }
    if (!children.isEmpty()) {
        pad();
        out += children;
    }
    // The length covers the padding inside the node but none after it. `valueLength` is written as
    // given, not derived from `value`, so a test can make the two disagree.
    qToLittleEndian(quint16(out.size()), out.data());
    qToLittleEndian(valueLength, out.data() + 2);
    qToLittleEndian(type, out.data() + 4);
    return out;
}

// Keeps an absent entry apart from one that is present but empty: the first gives "<missing>", the
// second "".
QString orMissing(const std::optional<QString> &text)
{
    return text.value_or("<missing>");
}

// Puts the block between two other sections, so the reader has to find it by name. `bigEndian`
// changes only the ELF structures; the block's own bytes are the same in both byte orders.
QByteArray elfWith(const QByteArray &block, bool is64 = true, bool bigEndian = false)
{
    return ElfFixture(
        { { ".text", QByteArray(40, '\x90') }, { PLIMZY_VERSION_SECTION, block }, { ".data", "some data" } },
        is64, bigEndian)
        .bytes;
}

// The three outcomes are kept apart: noBlock when the file has no version block to read, noEntry
// when a well-formed block lacks the entry asked for, and invalid when the headers or the block
// contradict themselves. The texts are compared exactly.
const QString noBlock = "The specified resource type cannot be found in the image file.";
const QString noEntry = "The specified resource name cannot be found in the image file.";
const QString invalid = "The data is invalid.";

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table for
// its namesake. QFETCH finds a column by its name, so the variable there and the string in
// addColumn must match.
class TestVersionInfo : public QObject
{
    Q_OBJECT

private:
    QString writeFile(const QByteArray &bytes)
    {
        // The counter gives every call a new name, so rows of the same test never overwrite each
        // other's file.
        const QString path = m_dir.filePath(QString("fixture%1").arg(++m_files));
        QFile file(path);
        // qFatal ends the program: without the file, a later read error would look like a result
        // of the reader.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Deletes the directory and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
    int m_files = 0;

private slots:
    // Runs before the other tests; if it fails, Qt Test skips them, so they can rely on the
    // directory being there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The writer's layout is checked against a block made by a resource compiler from the same
    // data, byte for byte, and the reader reads that foreign block.
    void writerMatchesResourceCompiler()
    {
        QFile golden(QFINDTESTDATA("golden.bin"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray expected = golden.readAll();

        VersionBlockWriter writer;
        writer.setFileVersion(0x00010002, 0x00030004);
        writer.setProductVersion(0x00050006, 0x00070008);
        writer.setFileFlags(0x28);
        // 1200 is 0x04B0 and 1252 is 0x04E4, which is why the tables below are called "040904B0"
        // and "040704E4".
        writer.addTranslation(0x0409, 1200);
        writer.addTranslation(0x0407, 1252);
        writer.setString("040904B0", "CompanyName", "BRISKEL");
        writer.setString("040904B0", "FileDescription", "Plimzy toy");
        writer.setString("040904B0", "Comments", "");
        writer.setString("040904B0", "PrivateBuild", "odd");
        writer.setString("040904B0", "SpecialBuild", "x");
        writer.setString("040704E4", "CompanyName", "Zweite");
        // Compared as spaced hex so that a mismatch shows readable bytes in the test output.
        QCOMPARE(writer.block().toHex(' '), expected.toHex(' '));

        const VersionBlock block(expected);
        QCOMPARE(orMissing(block.text(u"\\StringFileInfo\\040904B0\\CompanyName")), QString("BRISKEL"));
        QCOMPARE(orMissing(block.text(u"\\StringFileInfo\\040704E4\\CompanyName")), QString("Zweite"));
        // Comments was written as "" and must be found; ProductName was never written and must be
        // reported as absent.
        QCOMPARE(orMissing(block.text(u"\\StringFileInfo\\040904B0\\Comments")), QString(""));
        QCOMPARE(orMissing(block.text(u"\\StringFileInfo\\040904B0\\ProductName")), QString("<missing>"));
        // Each pair is stored as two little-endian 16-bit numbers, so 0x0409 and 0x04B0 appear as
        // 09 04 b0 04, in the order in which they were added.
        QCOMPARE(block.value(u"\\VarFileInfo\\Translation").value_or("<missing>").toHex(),
            QByteArray("0904b0040704e404"));
        // The root path yields the fixed info, which is 52 bytes long.
        QCOMPARE(block.value(u"\\").value_or("<missing>").size(), 52);
    }

    void readVersionData_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("expected");

        // These strings are null, not "", so setTable skips them.
        const QStringList empty(12, QString());
        const QStringList us = sampleTexts("US"), de = sampleTexts("DE");

        QTest::newRow("one translation") << fullBlock() << empty << us;

        {
            // The tables are in the opposite order to the translations: the list decides.
            VersionBlockWriter writer;
            writer.addTranslation(0x0407, 0x04E4);
            writer.addTranslation(0x0409, 0x04B0);
            setTable(writer, "040904B0", us);
            setTable(writer, "040704E4", de);
            QTest::newRow("several translations, the first is used") << writer.block() << empty << de;
        }
        {
            QStringList some(12, QString());
            some[0] = "BRISKEL";
            some[7] = "Plimzy";
            VersionBlockWriter writer;
            writer.addTranslation(0x0409, 0x04B0);
            setTable(writer, "040904B0", some);
            setTable(writer, "040704E4", de); // the other language has them all; it must not leak in
            QTest::newRow("missing strings stay empty") << writer.block() << empty << some;

            // The texts that were there before make the difference visible: a reader that cleared
            // absent fields would pass the previous row but fail this one.
            QStringList kept = sampleTexts("before");
            kept[0] = "BRISKEL";
            kept[7] = "Plimzy";
            QTest::newRow("missing strings keep the caller's texts")
                << writer.block() << sampleTexts("before") << kept;
        }
        {
            VersionBlockWriter writer;
            writer.addTranslation(0x0409, 0x04B0);
            setTable(writer, "040704E4", de);
            // A translation without a matching table is not an error, and the reader does not fall
            // back to the table of another language. Only a block with no translation list at all
            // makes ReadVersionData throw.
            QTest::newRow("no table for the translation") << writer.block() << empty << empty;
        }
        {
            QStringList texts = us;
            texts[9] = "";
            VersionBlockWriter writer;
            writer.addTranslation(0x0409, 0x04B0);
            setTable(writer, "040904B0", texts);
            // The counterpart of the kept texts above: an entry that exists but is empty must
            // replace the caller's text.
            QTest::newRow("an empty entry empties the field")
                << writer.block() << sampleTexts("before") << texts;
        }
        {
            QStringList texts = empty;
            // The four escaped bytes are one character beyond 16 bits, which takes two UTF-16
            // units in the block, so this also checks that surrogate pairs survive.
            texts[0] = QString::fromUtf8("Bäbÿ \xF0\x9F\x98\x80 Spielzeug");
            VersionBlockWriter writer;
            writer.addTranslation(0x0407, 0x04B0);
            setTable(writer, "040704B0", texts);
            QTest::newRow("text beyond ASCII") << writer.block() << empty << texts;
        }
        {
            // The system's look-up ignores case; some resource tools write the digits in lower case.
            VersionBlockWriter writer;
            writer.addTranslation(0x040C, 0x04E4);
            setTable(writer, "040c04e4", us);
            QTest::newRow("table named in lower case") << writer.block() << empty << us;
        }
    }

    void readVersionData()
    {
        QFETCH(QByteArray, block);
        QFETCH(QStringList, before);
        QFETCH(QStringList, expected);
        // The record is filled beforehand because the reader only overwrites the fields it finds.
        TEXEVersionData record = recordOf(before);
        ReadVersionData(writeFile(elfWith(block)), record);
        QCOMPARE(fieldsOf(record), expected);
    }

    void elfFlavours_data()
    {
        QTest::addColumn<bool>("is64");
        QTest::addColumn<bool>("bigEndian");
        QTest::newRow("64-bit little-endian") << true << false;
        QTest::newRow("32-bit little-endian") << false << false;
        QTest::newRow("64-bit big-endian") << true << true;
        QTest::newRow("32-bit big-endian") << false << true;
    }

    void elfFlavours()
    {
        QFETCH(bool, is64);
        QFETCH(bool, bigEndian);
        const QString path = writeFile(elfWith(fullBlock(), is64, bigEndian));
        TEXEVersionData record;
        ReadVersionData(path, record);
        QCOMPARE(fieldsOf(record), sampleTexts("US"));
        QCOMPARE(readFixedFileVersion(path), Q_UINT64_C(0x0001000200030004));
    }

    void errors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("message");

        QTest::newRow("missing file") << "missing" << QByteArray() << "No such file or directory";
        QTest::newRow("directory") << "directory" << QByteArray() << noBlock;
        QTest::newRow("empty file") << "file" << QByteArray() << noBlock;
        QTest::newRow("text file") << "file" << QByteArray("#!/bin/sh\necho hello\n") << noBlock;
        QTest::newRow("four bytes of ELF magic") << "file" << QByteArray("\177ELF") << noBlock;

        // Each damage case below copies this image and changes one thing, so the refusal can be
        // put down to that change.
        const ElfFixture good({ { ".text", "code" }, { PLIMZY_VERSION_SECTION, fullBlock() } });
        // Section 0 of an ELF file is the reserved null entry, so ".text" is 1 and the version
        // section 2.
        const int blockIndex = 2;

        QTest::newRow("ELF without the section")
            << "file" << ElfFixture(QList<ElfFixture::Section> { { ".text", "code" } }).bytes << noBlock;
        QTest::newRow("ELF with an empty section")
            << "file" << ElfFixture(QList<ElfFixture::Section> { { PLIMZY_VERSION_SECTION, "" } }).bytes
            << noBlock;
        {
            ElfFixture f({ { PLIMZY_VERSION_SECTION, fullBlock(), 8 /* SHT_NOBITS */ } });
            QTest::newRow("ELF with a section that has no file contents") << "file" << f.bytes << noBlock;
        }
        {
            ElfFixture f = good;
            // An offset of zero is how ELF says that there is no section table. The file is
            // therefore valid but has no block, unlike the damaged ones below.
            f.putWord(f.sectionTableOffsetField(), 0);
            QTest::newRow("ELF without a section table") << "file" << f.bytes << noBlock;
        }
        // A 64-bit ELF header is 64 bytes long, so 40 bytes hold the magic and the class but not
        // all the fields.
        QTest::newRow("ELF header cut short") << "file" << good.bytes.left(40) << invalid;
        {
            ElfFixture f = good;
            f.bytes[4] = 7;
            QTest::newRow("ELF of unknown class") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            f.bytes[5] = 0;
            QTest::newRow("ELF of unknown byte order") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            // Only 8 bytes remain from there to the end, less than one 64-byte entry.
            f.putWord(f.sectionTableOffsetField(), quint64(f.bytes.size()) - 8);
            QTest::newRow("section table past the end") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            // Sixteen below 2^64: adding one 64-byte entry wraps to 48, which looks like a place
            // inside the file. A check of the form offset + size <= file size would accept it.
            f.putWord(f.sectionTableOffsetField(), Q_UINT64_C(0xFFFFFFFFFFFFFFF0));
            QTest::newRow("section table offset wraps around") << "file" << f.bytes << invalid;
        }
        QTest::newRow("section table cut short")
            << "file" << good.bytes.left(good.bytes.size() - 10) << invalid;
        {
            ElfFixture f = good;
            f.put16(f.entrySizeField(), 8);
            QTest::newRow("section entries too small") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            f.put16(f.namesIndexField(), 40);
            QTest::newRow("name table index out of range") << "file" << f.bytes << invalid;
        }
        {
            // Many-section files keep the count in section 0; a huge one must not be believed.
            ElfFixture f = good;
            f.put16(f.countField(), 0);
            // This count times 64 bytes is just under 2^53, so the product does not overflow and
            // has to be compared with the file's size.
            f.putWord(f.entryOffset(0) + f.sectionSizeField(), Q_UINT64_C(0x7FFFFFFFFFFF));
            QTest::newRow("huge section count") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            f.put32(f.entryOffset(blockIndex) + f.nameField(), 100000);
            QTest::newRow("section name past the name table") << "file" << f.bytes << invalid;
        }
        {
            // The name table now ends inside the name of the section we look for ("", ".text", ".pl").
            ElfFixture f = good;
            f.putWord(f.entryOffset(f.namesIndex) + f.sectionSizeField(), 1 + 6 + 3);
            QTest::newRow("name table without terminator") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            // The size field is untouched, so the section claims far more than the 16 bytes left
            // in the file.
            f.putWord(f.entryOffset(blockIndex) + f.sectionOffsetField(), quint64(f.bytes.size()) - 16);
            QTest::newRow("section contents past the end") << "file" << f.bytes << invalid;
        }
        {
            ElfFixture f = good;
            // Added to the section's offset, this size wraps to one less than the offset, which
            // again looks like a position inside the file.
            f.putWord(f.entryOffset(blockIndex) + f.sectionSizeField(), Q_UINT64_C(0xFFFFFFFFFFFFFFFF));
            QTest::newRow("section size wraps around") << "file" << f.bytes << invalid;
        }

        const QByteArray block = fullBlock();
        // The ELF image around the damaged block is intact, so the error must come from parsing
        // the block itself.
        auto addBlock = [](const char *name, const QByteArray &damaged, const QString &message) {
            QTest::newRow(name) << "file" << elfWith(damaged) << message;
        };
        addBlock("block shorter than a header", block.left(4), invalid);
        addBlock("block cut in half", block.left(block.size() / 2), invalid);
        // The length in the header still names the full size, so the missing bytes must be noticed
        // even though only the tail is gone.
        addBlock("block cut by two bytes", block.left(block.size() - 2), invalid);
        addBlock("block of odd length", patched16(block, 0, quint16(block.size() - 1)), invalid);
        addBlock("block of length zero", patched16(block, 0, 0), invalid);
        // With a length of zero, stepping from one child to the next would never move on.
        addBlock("child of length zero", patched16(block, nodeAt(block, "StringFileInfo"), 0), invalid);
        // Six bytes cover the header alone and leave no room for a key.
        addBlock("child of length six", patched16(block, nodeAt(block, "VarFileInfo"), 6), invalid);
        addBlock(
            "child longer than its parent", patched16(block, nodeAt(block, "CompanyName"), 0x2000), invalid);
        // +2 is the value length. 0x0400 is far beyond this node, whose text is 14 characters and
        // a terminator.
        addBlock("text value longer than its node",
            patched16(block, nodeAt(block, "ProductName") + 2, 0x0400), invalid);
        addBlock("translation list longer than its node",
            patched16(block, nodeAt(block, "Translation") + 2, 0x0100), invalid);
        // +4 is the type; the nodes in these tests use only 0 and 1.
        addBlock("unknown node type", patched16(block, nodeAt(block, "CompanyName") + 4, 2), invalid);
        {
            // The key runs to the end of its node with no terminator.
            const QByteArray key = rawNode("VS_VERSION_INFO", 0, {}, 0);
            // The node is 6 + 30 + 2 = 38 bytes long. Dropping the terminator leaves 36, and the
            // length is patched to match, so the missing terminator is the only thing wrong.
            addBlock("key without terminator",
                patched16(key.left(key.size() - 2), 0, quint16(key.size() - 2)), invalid);
        }
        {
            QByteArray damaged = block;
            const qsizetype text = block.indexOf(utf16("US CompanyName"));
            // Overwrites both zero bytes right after the text, so the value fills its stated
            // length without an end mark.
            qToLittleEndian(quint16('!'), damaged.data() + text + utf16("US CompanyName").size());
            addBlock("text value without terminator", damaged, invalid);
        }
        {
            QByteArray damaged = block;
            damaged[6] = 'W'; // "VS_VERSION_INFO" -> "WS_VERSION_INFO"
            addBlock("wrong key at the top", damaged, invalid);
        }
        {
            QByteArray damaged = block;
            // The top node's header, key and terminator take 38 bytes, padded to 40, so the fixed
            // info starts here.
            damaged[40] = 0; // first byte of the fixed info's signature
            addBlock("fixed info without its signature", damaged, invalid);
        }
        {
            QByteArray fixed = block.mid(40, 52);
            // The value length says 48 as well, so the node agrees with itself and only the fixed
            // info's own size, 52, is not met.
            addBlock("fixed info too short", rawNode("VS_VERSION_INFO", 0, fixed.left(48), 48), invalid);
        }
        {
            // An inner node of 10 bytes wrapped 40 times, each wrap adding 12, makes 490 bytes.
            // The lengths are all correct and fit in 16 bits, so the depth alone is the reason for
            // refusal.
            QByteArray nested = rawNode("x", 1, {}, 0);
            for (int i = 0; i < 40; ++i)
                nested = rawNode("x", 1, {}, 0, nested);
            addBlock("nested too deep", rawNode("VS_VERSION_INFO", 0, {}, 0, nested), invalid);
        }
        // The value holds two bytes, but one translation needs four: language and character set.
        addBlock("translation list too short",
            rawNode("VS_VERSION_INFO", 0, {}, 0,
                rawNode("VarFileInfo", 1, {}, 0, rawNode("Translation", 0, "\x09\x04", 2))),
            invalid);
        {
            VersionBlockWriter writer;
            writer.setString("040904B0", "CompanyName", "BRISKEL");
            // The block is well formed, so the message is noEntry and not invalid: without the
            // list the reader does not know which table to use.
            addBlock("no translation list", writer.block(), noEntry);
        }
    }

    void errors()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, contents);
        QFETCH(QString, message);

        // This path is never created, so the kind "missing" keeps it as it is.
        QString path = m_dir.filePath("nothing-here");
        if (kind == "directory")
            path = m_dir.path();
        else if (kind == "file")
            path = writeFile(contents);

        TEXEVersionData record = recordOf(sampleTexts("before"));
        try {
            ReadVersionData(path, record);
            QFAIL("no error");
        } catch (const VersionInfoError &e) {
            QCOMPARE(e.message(), message);
        }
        // A failed read must leave the record exactly as the caller passed it, with no fields
        // already replaced.
        QCOMPARE(fieldsOf(record), sampleTexts("before"));

        // The fixed version comes from the same block; a missing translation list does not hurt it.
        if (message == noEntry)
            return;
        QVERIFY_THROWS_EXCEPTION(VersionInfoError, readFixedFileVersion(path));
    }

    void unreadableFile()
    {
        // Permission bits do not stop root from opening the file, so the expected error could not
        // occur.
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        const QString path = writeFile(elfWith(fullBlock()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        TEXEVersionData record;
        try {
            ReadVersionData(path, record);
            QFAIL("no error");
        } catch (const VersionInfoError &e) {
            QCOMPARE(e.message(), QString("Permission denied"));
        }
    }

    // No shorter piece of a block is a block, whatever byte it stops at.
    void everyTruncationFails()
    {
        const QByteArray block = fullBlock();
        // Starts at size 0, so the empty block is covered too. The whole block is parsed
        // afterwards to show that the refusals come from the cut, not from the block.
        for (qsizetype size = 0; size < block.size(); ++size)
            QVERIFY_THROWS_EXCEPTION(VersionInfoError, VersionBlock(block.left(size)));
        VersionBlock whole(block);
        QCOMPARE(
            orMissing(whole.text(u"\\StringFileInfo\\040904B0\\SpecialBuild")), QString("US SpecialBuild"));
    }

    // Random damage either leaves a block that reads back within its bounds or is refused; run
    // under a sanitizer this also shows that nothing reads outside the data.
    void damagedBlocksAreRefusedOrRead()
    {
        const QByteArray block = fullBlock();
        // A fixed seed repeats the same damage in every run, so a failing round can be reproduced.
        QRandomGenerator random(20260101);
        int refused = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray damaged = block;
            // One to four bytes; bounded(4) gives 0 to 3.
            const int changes = 1 + random.bounded(4);
            for (int i = 0; i < changes; ++i)
                damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
            try {
                const VersionBlock parsed(damaged);
                for (const QString &name : fieldNames) {
                    const auto text = parsed.text(QString("\\StringFileInfo\\040904B0\\") + name);
                    // A damaged key may make the entry disappear, which is accepted. A text that
                    // is found takes two bytes a character, so it must be shorter than half the
                    // block.
                    QVERIFY(!text || text->size() < damaged.size() / 2);
                }
                const auto translations = parsed.value(u"\\VarFileInfo\\Translation");
                QVERIFY(!translations || translations->size() < damaged.size());
            } catch (const VersionInfoError &e) {
                // Parsing may refuse a block only as invalid data. An entry that is not found
                // comes back as an empty optional, not as an exception.
                QCOMPARE(e.message(), invalid);
                ++refused;
            }
        }
        // Most single-byte changes hit text, which stays readable; the rest must have been caught.
        QVERIFY(refused > 0);
    }

    void fixedFileVersion_data()
    {
        QTest::addColumn<quint32>("ms");
        QTest::addColumn<quint32>("ls");
        QTest::newRow("1.2.0.0") << 0x00010002u << 0x00000000u;
        // Every part has its top bit set and differs from the others, so sign extension or swapped
        // halves would show.
        QTest::newRow("65535.65534.65533.65532") << 0xFFFFFFFEu << 0xFFFDFFFCu;
    }

    void fixedFileVersion()
    {
        QFETCH(quint32, ms);
        QFETCH(quint32, ls);
        VersionBlockWriter writer;
        writer.setFileVersion(ms, ls);
        // A different product version, so that returning it in place of the file version fails the
        // test.
        writer.setProductVersion(0x00090009, 0x00090009);
        QCOMPARE(readFixedFileVersion(writeFile(elfWith(writer.block()))), quint64(ms) << 32 | ls);
    }

    void fixedFileVersionMissing()
    {
        // A correct top node with no value: nothing is damaged, the fixed info is simply absent,
        // hence noEntry.
        const QString path = writeFile(elfWith(rawNode("VS_VERSION_INFO", 0, {}, 0)));
        try {
            readFixedFileVersion(path);
            QFAIL("no error");
        } catch (const VersionInfoError &e) {
            QCOMPARE(e.message(), noEntry);
        }
    }

    // This test program carries a block written by the build, as plimzy does.
    void ownExecutable()
    {
        const QString path = QCoreApplication::applicationFilePath();
        TEXEVersionData record;
        ReadVersionData(path, record);
        const QString version = EXPECTED_VERSION;
        // The EXPECTED_ macros are string literals that join with their neighbours at compile
        // time. The quotes, umlauts, percent sign and backslash check that the build passes such
        // characters into the block unchanged.
        QCOMPARE(fieldsOf(record),
            (QStringList {
                EXPECTED_COMPANY,
                EXPECTED_PRODUCT " keyboard toy for babies and toddlers",
                version,
                "tst_versioninfo",
                "Copyright (C) 2026 " EXPECTED_COMPANY,
                EXPECTED_PRODUCT " is a trademark of " EXPECTED_COMPANY,
                "tst_versioninfo",
                EXPECTED_PRODUCT,
                version,
                QString::fromUtf8("Test build; \"quoted\", ünïcode, 50% \\ back"),
                "Built by " EXPECTED_COMPANY " from the " EXPECTED_PRODUCT " sources",
                EXPECTED_PRODUCT " for " EXPECTED_SYSTEM,
            }));
        const quint64 fixed = readFixedFileVersion(path);
        QCOMPARE(quint32(fixed >> 32), quint32(EXPECTED_MAJOR << 16 | EXPECTED_MINOR));
        QCOMPARE(QString("%1.%2.%3.%4")
                     .arg(fixed >> 48)
                     .arg((fixed >> 32) & 0xFFFF)
                     .arg((fixed >> 16) & 0xFFFF)
                     .arg(fixed & 0xFFFF),
            version);
    }

    void plimzyExecutable()
    {
        // If the variable is not set, the program is looked for in the current directory, and the
        // test is skipped when it is not there.
        const QString path = QDir(qEnvironmentVariable("PLIMZY_BIN_DIR")).filePath("plimzy");
        if (!QFile::exists(path))
            QSKIP("plimzy is not built");
        TEXEVersionData record;
        ReadVersionData(path, record);
        QCOMPARE(record.CompanyName, QString(EXPECTED_COMPANY));
        QCOMPARE(record.ProductName, QString(EXPECTED_PRODUCT));
        QCOMPARE(record.FileVersion, QString(EXPECTED_VERSION));
        QCOMPARE(record.InternalName, QString("plimzy"));
        QCOMPARE(record.OriginalFileName, QString("plimzy"));
        // The fields not compared above must at least have a text, so an entry forgotten in the
        // build is noticed.
        for (const QString &text : fieldsOf(record))
            QVERIFY(!text.isEmpty());
        QCOMPARE(quint32(readFixedFileVersion(path) >> 32), quint32(EXPECTED_MAJOR << 16 | EXPECTED_MINOR));
    }
};

// Creates a QCoreApplication without a GUI, which applicationFilePath needs and which works
// without a display. The .moc include has to follow the class because Q_OBJECT is used in a source
// file.
QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
