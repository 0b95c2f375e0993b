#include "fileopenwatch.h"
#include "processgroups.h"
#include "programrun.h"
#include "pulseserver.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString PlayWindow = playWindowTitle();

// Runs a program to its end with no display at all, as from a console, in the locale given
// (LC_ALL) and with the languages a user may list in LANGUAGE.
ProgramRun runHeadless(const QString &program, const QStringList &arguments,
    const QString &locale = QStringLiteral("C.UTF-8"), const QString &language = QStringLiteral("de"))
{
    QProcess process;
    ProcessGroups::adopt(&process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(env);
    return runToEnd(process, program, arguments, 20000);
}

} // namespace

// `cmake --install` into a fresh prefix, and the installed toy run from there: it must find
// its sounds in its data folder, wherever the prefix is, and never the build tree's copies.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir prefix;

    QString installed(const QString &path) const { return prefix.filePath(path); }
    QString executable() const { return installed(QStringLiteral(PLIMZY_INSTALL_BINDIR "/plimzy")); }

private slots:
    void initTestCase()
    {
        QVERIFY(prefix.isValid());
        QProcess cmake;
        ProcessGroups::adopt(&cmake);
        const ProgramRun install = runToEnd(cmake, QStringLiteral(PLIMZY_CMAKE_COMMAND),
            { "--install", QStringLiteral(PLIMZY_BUILD_DIR), "--prefix", prefix.path() }, 120000);
        QVERIFY2(install.succeeded(), install.all().constData());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("executable") << PLIMZY_INSTALL_BINDIR "/plimzy";
        for (int n = 1; n <= 8; ++n)
            QTest::addRow("sound%d", n) << QStringLiteral("share/plimzy/sound%1.mp3").arg(n);
        QTest::newRow("click") << "share/plimzy/click.wav";
        QTest::newRow("network helper") << PLIMZY_INSTALL_LIBDIR "/plimzy/plimzy-post";
        QTest::newRow("licence") << "share/plimzy/license.txt";
        QTest::newRow("menu entry") << "share/applications/com.briskel.plimzy.desktop";
        QTest::newRow("X11 session") << "share/xsessions/plimzy.desktop";
        QTest::newRow("Wayland session") << "share/wayland-sessions/plimzy.desktop";
        QTest::newRow("Wayland session's sway configuration") << "share/plimzy/session.sway";
        QTest::newRow("AppStream") << "share/metainfo/com.briskel.plimzy.metainfo.xml";
        QTest::newRow("manual page") << "share/man/man6/plimzy.6.gz";
        for (const char *language : { "de", "ar", "zh_TW" })
            QTest::addRow("manual page %s", language)
                << QStringLiteral("share/man/%1/man6/plimzy.6.gz").arg(QLatin1String(language));
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/plimzy.svg";
        QTest::newRow("GNOME extension") << "share/gnome-shell/extensions/plimzy@briskel.com/extension.js";
        QTest::newRow("GNOME extension data")
            << "share/gnome-shell/extensions/plimzy@briskel.com/metadata.json";
        for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
            QTest::addRow("icon %d", size)
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/plimzy.png").arg(size);
    }

    void layout()
    {
        QFETCH(QString, path);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path));
        if (path.contains(QLatin1String("plimzy.png"))) {
            // The theme looks an icon up by the folder's size: the picture must be that size.
            const int size = path.section(QLatin1Char('/'), 3, 3).section(QLatin1Char('x'), 0, 0).toInt();
            QCOMPARE(QImageReader(file.filePath()).size(), QSize(size, size));
        }
        if (path.endsWith(QLatin1String("/plimzy")))
            QVERIFY(file.isExecutable());
        if (path.endsWith(QLatin1String("metadata.json"))) {
            // GNOME Shell loads an extension only from the folder named after its uuid, and only
            // on the shell versions it names (Debian 12 runs 43).
            QFile data(file.filePath());
            QVERIFY(data.open(QIODevice::ReadOnly));
            const QJsonObject metadata = QJsonDocument::fromJson(data.readAll()).object();
            QCOMPARE(metadata.value(QStringLiteral("uuid")).toString(), file.dir().dirName());
            QVERIFY(metadata.value(QStringLiteral("shell-version")).toArray().contains(QStringLiteral("43")));
        }
        // sway is given its configuration where this install put it, not where the build
        // was configured to go.
        if (path.startsWith(QLatin1String("share/wayland-sessions/"))) {
            QSettings entry(file.filePath(), QSettings::IniFormat);
            QCOMPARE(entry.value(QStringLiteral("Desktop Entry/Exec")).toString(),
                QStringLiteral("sway --config ") + installed(QStringLiteral("share/plimzy/session.sway")));
        }
    }

    void versionAndHelpWithoutDisplay()
    {
        const ProgramRun version = runHeadless(executable(), { QStringLiteral("--version") });
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("Plimzy " PLIMZY_VERSION "\n"));
        QCOMPARE(version.err, QByteArray());

        const ProgramRun help = runHeadless(executable(), { QStringLiteral("--help") });
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains("--version") && help.out.contains("--dedicated-session")
                && help.out.contains("Alt+F4"),
            help.out.constData());
    }

    // Started from a console with no desktop: one line and a failing status, no abort.
    void refusesWithoutDesktop()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        ProcessGroups::adopt(&process);
        process.setWorkingDirectory(folder.path());
        process.setEnvironment({});
        const ProgramRun run = runToEnd(process, executable(), {}, 5000);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains("needs a desktop session"), run.err.constData());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // The installed program picks its language from the locale it is started in, and from
    // LANGUAGE among the translations, except in the C locale, which keeps the source texts.
    void helpInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("words");
        const QString english = QStringLiteral("A keyboard toy for babies and toddlers.");
        const QString german = QStringLiteral("Ein Tastaturspielzeug für Babys und Kleinkinder.");
        const QString french = QStringLiteral("Un jouet clavier pour les bébés et les tout-petits.");
        QTest::newRow("C") << "C.UTF-8" << QString() << english;
        QTest::newRow("C, LANGUAGE German") << "C"
                                            << "de" << english;
        QTest::newRow("C.UTF-8, LANGUAGE German") << "C.UTF-8"
                                                  << "de:fr" << english;
        QTest::newRow("POSIX, LANGUAGE French") << "POSIX"
                                                << "fr" << english;
        QTest::newRow("en_GB") << "en_GB.UTF-8" << QString() << english;
        QTest::newRow("de_DE") << "de_DE.UTF-8" << QString() << german;
        QTest::newRow("de_DE, LANGUAGE French") << "de_DE.UTF-8"
                                                << "fr:de" << french;
        QTest::newRow("es_ES") << "es_ES.UTF-8" << QString()
                               << "Un juguete de teclado para bebés y niños pequeños.";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8" << QString() << french;
        QTest::newRow("pt_BR") << "pt_BR.UTF-8" << QString()
                               << "Um brinquedo de teclado para bebês e crianças pequenas.";
        QTest::newRow("ru_RU") << "ru_RU.UTF-8" << QString() << "Клавиатурная игрушка для малышей.";
        QTest::newRow("tr_TR") << "tr_TR.UTF-8" << QString()
                               << "Bebekler ve küçük çocuklar için bir klavye oyuncağı.";
    }

    void helpInTheUsersLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, words);
        const ProgramRun help = runHeadless(executable(), { QStringLiteral("--help") }, locale, language);
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(QString::fromUtf8(help.out).contains(words), help.out.constData());
        // The version line is a name and a number in every language.
        QCOMPARE(runHeadless(executable(), { QStringLiteral("-v") }, locale, language).out,
            QByteArray("Plimzy " PLIMZY_VERSION "\n"));
    }

    void playsSoundsAndPostsFromItsOwnFolders()
    {
        const QString data = installed(QStringLiteral("share/plimzy"));
        const QString modules = installed(QStringLiteral(PLIMZY_INSTALL_LIBDIR "/plimzy"));
        const QString buildCopies = qEnvironmentVariable("PLIMZY_BIN_DIR");
        FileOpenWatch watch({ data, modules, buildCopies });
        QVERIFY2(watch.isValid(), qPrintable(watch.errorString()));

        // The toy reads its sounds once it has somewhere to play them.
        PulseServer pulse;
        QVERIFY2(pulse.isReady(), qPrintable(pulse.errorString()));
        pulse.useForThisProcess();
        X11Session x;
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));
        QProcess *toy = x.start(executable());
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(PlayWindow, 20000));

        // Keys and a mouse press make it play a sound and the click, now or from what it
        // read at start.
        // The click comes first: a press on a letter reaches no stamp, and makes no sound.
        QVERIFY(x.click(640, 400));
        QVERIFY(x.type(QStringLiteral("plimzy")));
        QVERIFY2(
            watch.waitForOpen(data, QStringLiteral("sound"), 15000), qPrintable(watch.opened().join('\n')));
        QVERIFY2(watch.waitForOpen(data, QStringLiteral("click.wav"), 15000),
            qPrintable(watch.opened().join('\n')));
        // The update check, at the first tick of its timer, runs the helper that posts.
        QVERIFY2(watch.waitForOpen(modules, QStringLiteral("plimzy-post"), 15000),
            qPrintable(watch.opened().join('\n')));
        QCOMPARE(toy->state(), QProcess::Running);

        const QStringList opened = watch.opened();
        qInfo("%s", qPrintable(opened.join(QLatin1Char(' '))));
        for (const QString &path : opened)
            QVERIFY2(!path.startsWith(QDir(buildCopies).absolutePath() + QLatin1Char('/')),
                qPrintable(QStringLiteral("the installed toy read the build tree's %1").arg(path)));
        x.stop(toy);
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
