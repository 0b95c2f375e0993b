// Build-time tool: turns a plain description of an executable's version data into a version
// block file, which the build then links into the executable.
//
//   plimzy_versionblock <description> <block>
//
// Description lines (UTF-8):
//   file-version 1.2.0.0
//   product-version 1.2.0.0
//   translation 0409 04B0
//   string 040904B0 CompanyName BRISKEL

#include "versionblockwriter.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr quint32 privateBuildFlag = 0x08; // VS_FF_PRIVATEBUILD
constexpr quint32 specialBuildFlag = 0x20; // VS_FF_SPECIALBUILD

[[noreturn]] void fail(const char *what, const QString &detail)
{
    throw std::runtime_error(what + detail.toStdString());
}

// "1.2.0.0" as the fixed file info holds it; missing parts are 0.
QPair<quint32, quint32> parseVersion(const QString &text)
{
    const QStringList parts = text.split(u'.');
    if (parts.size() > 4)
        fail("bad version ", text);
    quint16 numbers[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        numbers[i] = parts[i].toUShort(&ok);
        if (!ok)
            fail("bad version ", text);
    }
    return { quint32(numbers[0]) << 16 | numbers[1], quint32(numbers[2]) << 16 | numbers[3] };
}

quint16 parseHex16(const QString &text)
{
    bool ok = false;
    const quint16 value = text.toUShort(&ok, 16);
    if (!ok || text.size() != 4)
        fail("bad hexadecimal number ", text);
    return value;
}

QByteArray makeBlock(const QString &descriptionPath)
{
    QFile description(descriptionPath);
    if (!description.open(QIODevice::ReadOnly))
        fail("cannot read the description: ", description.errorString());
    VersionBlockWriter writer;
    quint32 flags = 0;
    const QStringList lines = QString::fromUtf8(description.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString kind = line.section(u' ', 0, 0);
        if (kind == u"file-version") {
            const auto [ms, ls] = parseVersion(line.section(u' ', 1));
            writer.setFileVersion(ms, ls);
        } else if (kind == u"product-version") {
            const auto [ms, ls] = parseVersion(line.section(u' ', 1));
            writer.setProductVersion(ms, ls);
        } else if (kind == u"translation") {
            writer.addTranslation(parseHex16(line.section(u' ', 1, 1)), parseHex16(line.section(u' ', 2, 2)));
        } else if (kind == u"string") {
            const QString name = line.section(u' ', 2, 2);
            if (name.isEmpty())
                fail("bad line: ", line);
            writer.setString(line.section(u' ', 1, 1), name, line.section(u' ', 3));
            if (name == u"PrivateBuild")
                flags |= privateBuildFlag;
            if (name == u"SpecialBuild")
                flags |= specialBuildFlag;
        } else {
            fail("bad line: ", line);
        }
    }
    writer.setFileFlags(flags);
    return writer.block();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <description> <block>\n", argv[0]);
        return 2;
    }
    try {
        const QByteArray block = makeBlock(QString::fromLocal8Bit(argv[1]));
        // All or nothing: a half-written block must not look up to date to the next build.
        QSaveFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(block) != block.size() || !out.commit())
            fail("cannot write the block: ", out.errorString());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
