#include "machineguid.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QUuid>

namespace {

// Fixed for good: changing it changes every machine's identifier as the server sees it.
const QByteArray ProgramId = QByteArray::fromHex("7f3c1a9e5b2d48c6a0e4d91b36f85c27");

} // namespace

QString machineGuidFromId(const QByteArray &machineId)
{
    if (machineId.isEmpty())
        return QString();
    QByteArray bytes
        = QMessageAuthenticationCode::hash(ProgramId, machineId, QCryptographicHash::Sha256).left(16);
    // Marked as a random (version 4) UUID, as it is indistinguishable from one.
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

QString GetMachineGuid()
{
    return machineGuidFromId(QSysInfo::machineUniqueId());
}
