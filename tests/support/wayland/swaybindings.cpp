/*
 * Keeps one table of key bindings and derives from it sway's configuration text; the marker files
 * those bindings leave are read back by name.
 */
#include "swaybindings.h"

#include "waylandsession.h"

#include <QDir>

const QList<SwayBinding> &systemKeyBindings()
{
    static const QList<SwayBinding> bindings {
        { "alt+Tab", "Mod1+Tab", "alt-tab" },
        { "logo+d", "Mod4+d", "super-d" },
        { "ctrl+Escape", "Control+Escape", "ctrl-escape" },
        { "alt+Escape", "Mod1+Escape", "alt-escape" },
    };
    return bindings;
}

QString systemKeyBindingsConfig()
{
    QString config;
    // The first entry gives "bindsym Mod1+Tab exec touch %MARKERS%/alt-tab"; WaylandSession puts
    // its own folder in for %MARKERS%.
    for (const SwayBinding &binding : systemKeyBindings())
        config += QStringLiteral("bindsym %1 exec touch %MARKERS%/%2\n")
                      .arg(QLatin1String(binding.sway), QLatin1String(binding.marker));
    return config;
}

QStringList markersLeft(const WaylandSession &session)
{
    return QDir(session.markers()).entryList(QDir::Files, QDir::Name);
}
