/*
 * Stores version data as it comes in and turns it into one nested little-endian block when block()
 * is called. The block is built from the leaves up: node() wraps the finished bytes of its
 * children, so each length is known by the time its header is filled in. block() changes no state,
 * so it can be called again after further setter calls.
 */
#include "versionblockwriter.h"

#include <QtEndian>
#include <algorithm>
#include <stdexcept>

namespace {

enum NodeType : quint16 { Binary = 0, Text = 1 };

void appendWord(QByteArray &out, quint16 word)
{
    char bytes[2];
    qToLittleEndian(word, bytes);
    out.append(bytes, 2);
}

void appendDword(QByteArray &out, quint32 dword)
{
    // Low word first, which makes the whole dword little-endian: 0xFEEF04BD is written as BD 04 EF
    // FE.
    appendWord(out, quint16(dword & 0xFFFF));
    appendWord(out, quint16(dword >> 16));
}

void appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : text)
        appendWord(out, c.unicode());
    appendWord(out, 0);
}

void pad4(QByteArray &out)
{
    while (out.size() % 4)
        out.append('\0');
}

void putWord(QByteArray &out, qsizetype at, quint16 word)
{
    qToLittleEndian(word, out.data() + at);
}

// One node: header, key, value and children, each of the last three on a 32-bit boundary.
// `value` is raw bytes; a text value already carries its terminator. The node's length leaves
// out the padding after its end, which belongs to whatever follows.
QByteArray node(const QString &key, NodeType type, const QByteArray &value, const QList<QByteArray> &children)
{
    // Six zero bytes hold the place of the length, value length and type words, which are filled
    // in last, once the size is known.
    QByteArray out(6, '\0');
    appendText(out, key);
    // For the key "Translation" the header and terminated key take 6 + 24 = 30 bytes, so a value
    // starts at 32, and 4 bytes of value give a length of 36.
    if (!value.isEmpty()) {
        pad4(out);
        out += value;
    }
    // Padding counts from the start of this node's own buffer. That still holds inside the parent,
    // because the parent places each child on a multiple of 4.
    for (const QByteArray &child : children) {
        pad4(out);
        out += child;
    }
    // Must come before the casts below, which would wrap without notice: 0x10000 would be stored
    // as 0.
    if (out.size() > 0xFFFF)
        throw std::length_error("version block node \"" + key.toStdString() + "\" is too long");
    putWord(out, 0, quint16(out.size()));
    // Text lengths count 16-bit units with the terminator, binary ones count bytes: "1.0" fills 8
    // bytes and is recorded as 4.
    putWord(out, 2, quint16(type == Text ? value.size() / 2 : value.size()));
    putWord(out, 4, type);
    return out;
}

// An empty text still yields its terminator, so its node has a value of length 1 rather than none.
QByteArray textValue(const QString &text)
{
    QByteArray out;
    appendText(out, text);
    return out;
}

} // namespace

void VersionBlockWriter::setFileVersion(quint32 ms, quint32 ls)
{
    m_fileMS = ms;
    m_fileLS = ls;
}

void VersionBlockWriter::setProductVersion(quint32 ms, quint32 ls)
{
    m_productMS = ms;
    m_productLS = ls;
}

void VersionBlockWriter::setFileFlags(quint32 flags)
{
    m_fileFlags = flags;
}

void VersionBlockWriter::addTranslation(quint16 language, quint16 codePage)
{
    m_translations.append({ language, codePage });
}

void VersionBlockWriter::setString(const QString &table, const QString &name, const QString &value)
{
    // The comparison is case-sensitive, so "040904b0" and "040904B0" make two tables.
    auto t = std::find_if(m_tables.begin(), m_tables.end(), [&](const Table &t) { return t.first == table; });
    // The insertion may move the list's storage, so `t` is taken anew from its result.
    if (t == m_tables.end())
        t = m_tables.insert(m_tables.end(), Table { table, {} });
    for (auto &entry : t->second) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    t->second.append({ name, value });
}

QByteArray VersionBlockWriter::block() const
{
    // Thirteen dwords, 52 bytes in all, with the file version at offsets 8 and 12, where
    // readFixedFileVersion() picks it up.
    QByteArray fixed;
    appendDword(fixed, 0xFEEF04BD); // dwSignature
    appendDword(fixed, 0x00010000); // dwStrucVersion
    appendDword(fixed, m_fileMS);
    appendDword(fixed, m_fileLS);
    appendDword(fixed, m_productMS);
    appendDword(fixed, m_productLS);
    appendDword(fixed, 0x3F); // dwFileFlagsMask: every flag the layout defines
    appendDword(fixed, m_fileFlags);
    appendDword(fixed, 0); // dwFileOS: VOS_UNKNOWN, the block is not in a Windows image here
    appendDword(fixed, 1); // dwFileType: VFT_APP
    appendDword(fixed, 0); // dwFileSubtype
    appendDword(fixed, 0); // dwFileDateMS
    appendDword(fixed, 0); // dwFileDateLS

    QList<QByteArray> parts;
    if (!m_tables.isEmpty()) {
        QList<QByteArray> tables;
        for (const Table &table : m_tables) {
            QList<QByteArray> strings;
            for (const auto &[name, value] : table.second)
                strings.append(node(name, Text, textValue(value), {}));
            tables.append(node(table.first, Text, {}, strings));
        }
        parts.append(node(QStringLiteral("StringFileInfo"), Text, {}, tables));
    }
    if (!m_translations.isEmpty()) {
        QByteArray pairs;
        for (const auto &[language, codePage] : m_translations) {
            appendWord(pairs, language);
            appendWord(pairs, codePage);
        }
        parts.append(node(QStringLiteral("VarFileInfo"), Text, {},
            { node(QStringLiteral("Translation"), Binary, pairs, {}) }));
    }
    return node(QStringLiteral("VS_VERSION_INFO"), Binary, fixed, parts);
}
