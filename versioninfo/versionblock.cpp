#include "versionblock.h"

#include "versioninfoerror.h"

#include <QtEndian>
#include <algorithm>

namespace {

// A real block is four levels deep (block, StringFileInfo, table, string); the limit only keeps
// a hostile block from running the stack down.
constexpr int maxDepth = 8;
constexpr qsizetype headerSize = 6; // wLength, wValueLength, wType
constexpr quint32 fixedInfoSignature = 0xFEEF04BD;
constexpr qsizetype fixedInfoSize = 52;

qsizetype align4(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// Every caller has checked that the two bytes lie inside the data.
quint16 wordAt(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

} // namespace

VersionBlock::VersionBlock(const QByteArray &data)
{
    if (data.size() < headerSize)
        throw VersionInfoError::invalidData();
    parse(data, 0, data.size(), m_root, 0);
    if (m_root.key != u"VS_VERSION_INFO" || m_root.isText)
        throw VersionInfoError::invalidData();
    if (!m_root.value.isEmpty()
        && (m_root.value.size() != fixedInfoSize
            || qFromLittleEndian<quint32>(m_root.value.constData()) != fixedInfoSignature))
        throw VersionInfoError::invalidData();
}

// Reads the node at `at`, which must end by `limit`, and returns where it ends.
qsizetype VersionBlock::parse(const QByteArray &data, qsizetype at, qsizetype limit, Node &node, int depth)
{
    if (depth > maxDepth || limit - at < headerSize)
        throw VersionInfoError::invalidData();
    const quint16 length = wordAt(data, at);
    const quint16 valueLength = wordAt(data, at + 2);
    const quint16 type = wordAt(data, at + 4);
    const qsizetype end = at + length;
    // A node holds at least its header and the terminator of its key; anything shorter, zero
    // above all, would never move the walk over the siblings forward.
    if (length < headerSize + 2 || end > limit || type > 1)
        throw VersionInfoError::invalidData();

    qsizetype p = at + headerSize;
    for (;;) {
        if (end - p < 2)
            throw VersionInfoError::invalidData();
        const char16_t c = wordAt(data, p);
        p += 2;
        if (c == 0)
            break;
        node.key.append(QChar(c));
    }

    node.isText = type == 1;
    const qsizetype valueSize = node.isText ? qsizetype(valueLength) * 2 : valueLength;
    if (valueSize > 0) {
        p = align4(p);
        if (valueSize > end - p)
            throw VersionInfoError::invalidData();
        node.value = data.mid(p, valueSize);
        if (node.isText && wordAt(data, p + valueSize - 2) != 0)
            throw VersionInfoError::invalidData();
        p += valueSize;
    }

    for (p = align4(p); p < end; p = align4(p)) {
        Node &child = node.children.emplace_back();
        p = parse(data, p, end, child, depth + 1);
    }
    return end;
}

const VersionBlock::Node *VersionBlock::find(QStringView path) const
{
    const Node *node = &m_root;
    for (const QStringView key : path.tokenize(u'\\', Qt::SkipEmptyParts)) {
        const auto match = std::find_if(node->children.begin(), node->children.end(),
            [&](const Node &child) { return key.compare(child.key, Qt::CaseInsensitive) == 0; });
        if (match == node->children.end())
            return nullptr;
        node = &*match;
    }
    return node;
}

std::optional<QByteArray> VersionBlock::value(QStringView path) const
{
    const Node *node = find(path);
    if (!node || node->value.isEmpty())
        return std::nullopt;
    return node->value;
}

std::optional<QString> VersionBlock::text(QStringView path) const
{
    const Node *node = find(path);
    if (!node || !node->isText)
        return std::nullopt;
    // The terminator is known to be there; an embedded one ends the text early, as it does for
    // every reader of the block that works with C strings.
    QString text;
    for (qsizetype at = 0; at + 2 <= node->value.size(); at += 2) {
        const char16_t c = wordAt(node->value, at);
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}
