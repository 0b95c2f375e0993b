#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Builds a version block in the VS_VERSIONINFO layout: the fixed file info, the string tables
// and the translation list, each written only if it has something in it. The build writes the
// executable's own block with it; the tests make their fixtures with it.
class VersionBlockWriter
{
public:
    // Version numbers as the fixed file info holds them: major << 16 | minor, build << 16 | revision.
    void setFileVersion(quint32 ms, quint32 ls);
    void setProductVersion(quint32 ms, quint32 ls);
    void setFileFlags(quint32 flags);

    void addTranslation(quint16 language, quint16 codePage);

    // Puts `name` = `value` into the table named `table` (eight hex digits, language first).
    // Tables and names keep the order of their first use; a second value for a name replaces it.
    void setString(const QString &table, const QString &name, const QString &value);

    // Throws std::length_error if the block outgrows the 16-bit lengths of the layout.
    QByteArray block() const;

private:
    using Table = QPair<QString, QList<QPair<QString, QString>>>;

    quint32 m_fileMS = 0, m_fileLS = 0;
    quint32 m_productMS = 0, m_productLS = 0;
    quint32 m_fileFlags = 0;
    QList<QPair<quint16, quint16>> m_translations;
    QList<Table> m_tables;
};
