// The version block parser and the look-ups the version reader makes in it, on any bytes.
#include "versionblock.h"
#include "versioninfoerror.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const VersionBlock block(bytes);
        block.value(u"\\");
        const std::optional<QByteArray> translations = block.value(u"\\VarFileInfo\\Translation\\");
        if (translations && translations->size() >= 4) {
            const QString table
                = QString::asprintf("%.4X%.4X", qFromLittleEndian<quint16>(translations->constData()),
                    qFromLittleEndian<quint16>(translations->constData() + 2));
            for (const char16_t *name : { u"CompanyName", u"ProductName", u"Comments" })
                block.text(QStringLiteral("\\StringFileInfo\\%1\\%2").arg(table, QStringView(name)));
        }
        // Paths the reader never asks for, to walk the tree in other ways.
        block.text(u"\\StringFileInfo\\");
        block.value(u"\\\\\\");
    } catch (const VersionInfoError &) {
        // A damaged block is refused: that is the expected way out.
    }
    return 0;
}
