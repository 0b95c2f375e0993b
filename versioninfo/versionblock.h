#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// A version block in the VS_VERSIONINFO layout, looked up by path the way the system's query
// function does ("\" for the fixed file info, "\VarFileInfo\Translation",
// "\StringFileInfo\040904B0\CompanyName"). The whole block is checked when it is made, so a
// damaged block fails there, once, and the look-ups never leave the data.
class VersionBlock
{
public:
    // Throws VersionInfoError::invalidData() unless `data` starts with a sound block.
    explicit VersionBlock(const QByteArray &data);

    // The raw value at `path`: the VS_FIXEDFILEINFO for "\", the language and code-page pairs
    // for the translation list. Empty optional if there is no such entry or it has no value.
    std::optional<QByteArray> value(QStringView path) const;

    // The text at `path`, without its terminator. Empty optional if there is no such entry or it
    // does not hold text.
    std::optional<QString> text(QStringView path) const;

private:
    struct Node
    {
        QString key;
        bool isText = false;
        QByteArray value;
        std::vector<Node> children;
    };

    static qsizetype parse(const QByteArray &data, qsizetype at, qsizetype limit, Node &node, int depth);
    const Node *find(QStringView path) const;

    Node m_root;
};
