#pragma once
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

// Random key combinations for the key guard's benchmarks, written for each way of sending
// them.
struct Combo
{
    QString wtype; // for WaylandSession::key()
    QString sway; // for sway's bindsym
    QString xdotool; // for X11Session::key()
};

// `count` different combinations of a key with Alt, Ctrl or Super (and maybe Shift), the
// kind a desktop binds; never Alt+F4, the toy's way out, nor Super+Escape, GNOME's way for the
// user to lift the lock.
inline QList<Combo> randomCombos(int count, quint32 seed)
{
    struct Modifier
    {
        const char *wtype;
        const char *sway;
        const char *xdotool;
    };
    const Modifier modifiers[] = { { "alt", "Mod1", "alt" }, { "ctrl", "Control", "ctrl" },
        { "logo", "Mod4", "super" }, { "shift", "Shift", "shift" } };
    QStringList keys { QStringLiteral("Tab"), QStringLiteral("Escape"), QStringLiteral("space"),
        QStringLiteral("Return"), QStringLiteral("BackSpace"), QStringLiteral("Delete"),
        QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Down"),
        QStringLiteral("Home"), QStringLiteral("End"), QStringLiteral("Prior"), QStringLiteral("Next") };
    for (char c = 'a'; c <= 'z'; ++c)
        keys << QString(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        keys << QString(QLatin1Char(c));
    for (int f = 1; f <= 12; ++f)
        keys << QStringLiteral("F%1").arg(f);

    QRandomGenerator random(seed);
    QList<Combo> combos;
    QSet<QString> seen;
    while (combos.size() < count) {
        QStringList wtype, sway, xdotool;
        for (const Modifier &modifier : modifiers)
            if (random.bounded(2)) {
                wtype << QLatin1String(modifier.wtype);
                sway << QLatin1String(modifier.sway);
                xdotool << QLatin1String(modifier.xdotool);
            }
        // A desktop binds keys with Alt, Ctrl or Super; Shift alone is typing.
        if (!(wtype.contains(QLatin1String("alt")) || wtype.contains(QLatin1String("ctrl"))
                || wtype.contains(QLatin1String("logo"))))
            continue;
        const QString key = keys.at(random.bounded(int(keys.size())));
        // Alt+F4 is the way out of the toy on purpose, and Super+Escape GNOME's way for the
        // user to lift the lock.
        if (key == QLatin1String("F4") && wtype == QStringList { QStringLiteral("alt") })
            continue;
        if (key == QLatin1String("Escape") && wtype == QStringList { QStringLiteral("logo") })
            continue;
        wtype << key;
        sway << key;
        xdotool << key;
        const QString binding = sway.join(QLatin1Char('+'));
        if (seen.contains(binding))
            continue;
        seen.insert(binding);
        combos.append({ wtype.join(QLatin1Char('+')), binding, xdotool.join(QLatin1Char('+')) });
    }
    return combos;
}

// sway's configuration binding each combination to a command that leaves a marker file named
// after its index.
inline QString swayMarkerBindings(const QList<Combo> &combos)
{
    QString config;
    for (int i = 0; i < combos.size(); ++i)
        config += QStringLiteral("bindsym %1 exec touch %MARKERS%/%2\n").arg(combos.at(i).sway).arg(i);
    return config;
}
