// Which Qt platform the toy asks for on its own, from the session's environment and the
// command line.
#include "sessionplatform.h"

#include <QProcessEnvironment>
#include <QTest>

// The decision is tested as a pure table: the session that sessionPlatform() is given holds the
// row's variables alone. An empty result means that it asks for no platform.
class TestSessionPlatform : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
};

void TestSessionPlatform::choice_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platform");

    const QStringList plimzy { QStringLiteral("plimzy") };
    // Qt takes such a list in order, so X11 is tried when the Wayland plugin cannot start.
    const QByteArray wayland("wayland;xcb");
    QTest::newRow("GNOME on Wayland, with Xwayland's DISPLAY") << QStringList { "XDG_SESSION_TYPE=wayland",
        "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0" } << plimzy << wayland;
    QTest::newRow("a Wayland display only")
        << QStringList { "WAYLAND_DISPLAY=wayland-0" } << plimzy << wayland;
    QTest::newRow("session type only")
        << QStringList { "XDG_SESSION_TYPE=wayland", "DISPLAY=:0" } << plimzy << wayland;
    QTest::newRow("X11 session") << QStringList { "XDG_SESSION_TYPE=x11", "DISPLAY=:0" } << plimzy
                                 << QByteArray();
    QTest::newRow("no session at all") << QStringList {} << plimzy << QByteArray();
    // An empty WAYLAND_DISPLAY counts as no Wayland display.
    QTest::newRow("an empty Wayland display")
        << QStringList { "WAYLAND_DISPLAY=", "DISPLAY=:0" } << plimzy << QByteArray();
    QTest::newRow("the user chose X11")
        << QStringList { "XDG_SESSION_TYPE=wayland", "QT_QPA_PLATFORM=xcb" } << plimzy << QByteArray();
    // Here, unlike WAYLAND_DISPLAY above, being set is what counts: an empty QT_QPA_PLATFORM still
    // leaves the choice to the user.
    QTest::newRow("the user chose, even empty")
        << QStringList { "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=" } << plimzy << QByteArray();
    QTest::newRow("-platform on the command line")
        << QStringList { "WAYLAND_DISPLAY=wayland-0" } << QStringList { "plimzy", "-platform", "xcb" }
        << QByteArray();
    QTest::newRow("--platform on the command line")
        << QStringList { "WAYLAND_DISPLAY=wayland-0" } << QStringList { "plimzy", "--platform", "offscreen" }
        << QByteArray();
}

void TestSessionPlatform::choice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platform);
    QProcessEnvironment session;
    // Splits at the first "=" only, so a value may itself contain one. "QT_QPA_PLATFORM=" becomes
    // that name with an empty value and is still inserted, which keeps "set but empty" apart from
    // "not set".
    for (const QString &entry : environment)
        session.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    QCOMPARE(sessionPlatform(session, arguments), platform);
}

QTEST_GUILESS_MAIN(TestSessionPlatform)
#include "tst_sessionplatform.moc"
