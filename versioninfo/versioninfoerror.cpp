#include "versioninfoerror.h"

// The texts are those Windows gives for the same failures, so both builds show the same words.

VersionInfoError::VersionInfoError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

VersionInfoError VersionInfoError::resourceTypeNotFound()
{
    return VersionInfoError(QStringLiteral("The specified resource type cannot be found in the image file."));
}

VersionInfoError VersionInfoError::resourceNameNotFound()
{
    return VersionInfoError(QStringLiteral("The specified resource name cannot be found in the image file."));
}

VersionInfoError VersionInfoError::invalidData()
{
    return VersionInfoError(QStringLiteral("The data is invalid."));
}
