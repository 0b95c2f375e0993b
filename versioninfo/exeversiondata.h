#pragma once
#include <QString>

// The string table of an executable's version block, one text per entry the block may carry.
// A field whose entry the block lacks keeps whatever the caller put there.
struct TEXEVersionData
{
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTrademarks;
    QString OriginalFileName;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString PrivateBuild;
    QString SpecialBuild;
};
