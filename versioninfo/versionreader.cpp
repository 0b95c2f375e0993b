/*
 * Decodes what VersionResource finds into a record's text fields or a single 64-bit version
 * number. Each call opens the file's resource afresh, and raw values are checked for size before
 * any number is read from them. ReadVersionData() first takes the language and code page, since
 * these name the string table that its other look-ups go through.
 */
#include "versionreader.h"

#include "versioninfoerror.h"
#include "versionresource.h"

#include <QtEndian>

namespace {

struct Field
{
    QStringView name;
    QString TEXEVersionData::*member;
};

// Pairs each entry name with the member that receives it, so one loop fills the record and a
// further entry needs only a row here.
const Field fields[] = {
    { u"CompanyName", &TEXEVersionData::CompanyName },
    { u"FileDescription", &TEXEVersionData::FileDescription },
    { u"FileVersion", &TEXEVersionData::FileVersion },
    { u"InternalName", &TEXEVersionData::InternalName },
    { u"LegalCopyright", &TEXEVersionData::LegalCopyright },
    { u"LegalTrademarks", &TEXEVersionData::LegalTrademarks },
    { u"OriginalFileName", &TEXEVersionData::OriginalFileName },
    { u"ProductName", &TEXEVersionData::ProductName },
    { u"ProductVersion", &TEXEVersionData::ProductVersion },
    { u"Comments", &TEXEVersionData::Comments },
    { u"PrivateBuild", &TEXEVersionData::PrivateBuild },
    { u"SpecialBuild", &TEXEVersionData::SpecialBuild },
};

// Offsets inside VS_FIXEDFILEINFO.
constexpr qsizetype fileVersionMSAt = 8;
constexpr qsizetype fileVersionLSAt = 12;
constexpr qsizetype fixedInfoSize = 52;

} // namespace

void ReadVersionData(const QString &path, TEXEVersionData &record)
{
    const VersionResource resource(path);

    const std::optional<QByteArray> translations = resource.value(u"\\VarFileInfo\\Translation\\");
    if (!translations)
        throw VersionInfoError::resourceNameNotFound();
    // A list too short for one language and code-page pair would have us read past its end.
    if (translations->size() < 4)
        throw VersionInfoError::invalidData();
    const quint16 language = qFromLittleEndian<quint16>(translations->constData());
    const quint16 codePage = qFromLittleEndian<quint16>(translations->constData() + 2);
    // Four upper-case digits each, padded with zeros: 0x0409 and 0x04B0 give "040904B0".
    const QString table = QString::asprintf("%.4X%.4X", language, codePage);

    for (const Field &field : fields) {
        const QString path = QStringLiteral("\\StringFileInfo\\%1\\%2").arg(table, field.name);
        // Only an empty optional leaves the field alone; an entry with empty text overwrites it.
        if (const std::optional<QString> text = resource.text(path))
            record.*field.member = *text;
    }
}

quint64 readFixedFileVersion(const QString &path)
{
    const VersionResource resource(path);
    const std::optional<QByteArray> fixed = resource.value(u"\\");
    if (!fixed)
        throw VersionInfoError::resourceNameNotFound();
    if (fixed->size() < fixedInfoSize)
        throw VersionInfoError::invalidData();
    const quint64 ms = qFromLittleEndian<quint32>(fixed->constData() + fileVersionMSAt);
    const quint64 ls = qFromLittleEndian<quint32>(fixed->constData() + fileVersionLSAt);
    return ms << 32 | ls;
}
