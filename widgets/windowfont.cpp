#include "windowfont.h"

#include <QStringList>

QFont windowFont(int pixelSize, bool bold, bool underline)
{
    QFont font;
    // Tahoma is rare outside Windows: the listed faces come closest to it, and the hint covers
    // a system with none of them.
    font.setFamilies({ QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
