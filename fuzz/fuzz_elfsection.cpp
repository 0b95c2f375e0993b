// The ELF section reader on any file contents, and the version block in what it finds.
#include "elfsection.h"
#include "versionblock.h"
#include "versioninfoerror.h"

#include <QFile>
#include <QString>

#include <unistd.h>

namespace {

// One file per fuzzing process, rewritten for every input; in /dev/shm when there is one.
const QString &inputPath()
{
    static const QString path
        = QStringLiteral("%1/plimzy-fuzz-elf-%2")
              .arg(QFile::exists(QStringLiteral("/dev/shm")) ? QStringLiteral("/dev/shm")
                                                             : QStringLiteral("/tmp"))
              .arg(::getpid());
    return path;
}

struct RemoveAtExit
{
    ~RemoveAtExit() { QFile::remove(inputPath()); }
} removeAtExit;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        if (const std::optional<QByteArray> section
            = readElfSection(inputPath(), PLIMZY_VERSION_SECTION, 64 * 1024))
            VersionBlock block(*section);
    } catch (const VersionInfoError &) {
    }
    return 0;
}
