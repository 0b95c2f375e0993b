#pragma once
#include <QString>
#include <stdexcept>

// A failure to read an executable's version block. The message is the operating system's own
// text for the failure, because the play window shows it to the user as it stands.
class VersionInfoError : public std::runtime_error
{
public:
    explicit VersionInfoError(const QString &message);

    QString message() const { return QString::fromUtf8(what()); }

    // The file carries no version block at all.
    static VersionInfoError resourceTypeNotFound();
    // The block lacks an entry that must be there, such as its translation list.
    static VersionInfoError resourceNameNotFound();
    // The block, or the file around it, is damaged.
    static VersionInfoError invalidData();
};
