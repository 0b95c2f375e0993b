#include "toyidentity.h"
#include "winedesktop.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

const QString Product = QStringLiteral(PLIMZY_TEST_PRODUCT);
const QString Version = QStringLiteral(PLIMZY_PACKAGE_VERSION);
const QString OlderVersion = QStringLiteral("1.1.0.0");
const QString UninstallKey
    = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + Product;
const QString InstalledToy = QStringLiteral("C:\\Program Files\\") + Product + QStringLiteral("\\plimzy.exe");
const QString StartMenuEntry = QStringLiteral("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\")
    + Product + QLatin1Char('\\') + Product + QStringLiteral(".lnk");

// The key the toy keeps the parent's values under, from its title.
QString settingsKey()
{
    const QByteArray md5 = QCryptographicHash::hash(playWindowTitle().toUtf8(), QCryptographicHash::Md5);
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\VS\\ServiceModules\\")
        + QString::fromLatin1(md5.toHex().toUpper()) + QStringLiteral("\\Settings");
}

// Files and folders under the prefix's C: drive, relative to it; Wine's and the installer's
// scratch folders left out.
QSet<QString> filesOnDriveC(const QString &prefix)
{
    const QDir driveC(prefix + QStringLiteral("/drive_c"));
    static const QRegularExpression scratch(QStringLiteral("(^|/)(temp|Temp)(/|$)"));
    QSet<QString> found;
    QDirIterator it(driveC.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = driveC.relativeFilePath(it.next());
        if (!scratch.match(path).hasMatch())
            found << path;
    }
    return found;
}

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        bytes += QFileInfo(it.next()).size();
    return bytes;
}

} // namespace

// The Windows installer as a parent meets it, under Wine (64-bit, like the installer and the
// toy) on a private X server with openbox: an older toy installed first, the new installer
// run over it page by page with the keys, the Start-menu entry, a running toy in the way, the
// uninstaller, and the zip of the same folder. The slots build on each other in their order.
class TestWindowsInstaller : public QObject
{
    Q_OBJECT

    std::unique_ptr<WineDesktop> desktop;
    X11Session *x = nullptr;
    QTemporaryDir older;
    QString olderInstaller;
    QSet<QString> filesBefore;
    QSet<QString> keysBefore;
    // The toy's count of its starts before the installers' toys played.
    int startsBefore = 0;

    QString driveC(const QString &windowsPath) const
    {
        QString path = windowsPath;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return desktop->prefix() + QStringLiteral("/drive_c") + path.mid(2);
    }

    // "reg query" of one value: its type and data, empty when the key or value is missing.
    QPair<QString, QString> registryValue(const QString &key, const QString &name) const
    {
        const ProgramRun run = desktop->run({ "reg", "query", key, "/v", name });
        const QRegularExpression line(
            "^\\s*" + QRegularExpression::escape(name) + "\\s+(REG_\\w+)\\s+(.*?)\\s*$",
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(run.out));
        return { match.captured(1), match.captured(2) };
    }

    // Every registry key under the machine's and the user's Software, as "reg export" names them.
    QSet<QString> registryKeys() const
    {
        QSet<QString> keys;
        const QString file = desktop->prefix() + QStringLiteral("/drive_c/keys.reg");
        for (const char *root : { "HKLM\\Software", "HKCU\\Software" }) {
            QFile::remove(file);
            if (!desktop->run({ "reg", "export", root, "C:\\keys.reg", "/y" }).succeeded())
                continue;
            QFile exported(file);
            if (!exported.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf16(
                reinterpret_cast<const char16_t *>(exported.readAll().constData()), exported.size() / 2);
            static const QRegularExpression keyLine(
                QStringLiteral("^\\[(.*)\\]\\s*$"), QRegularExpression::MultilineOption);
            for (const QRegularExpressionMatch &m : keyLine.globalMatch(text))
                keys << m.captured(1);
        }
        QFile::remove(file);
        return keys;
    }

    // The texts of the installer's or uninstaller's windows (its page, or its message box).
    QString installerTexts() const
    {
        const ProgramRun run = desktop->run({ QStringLiteral(PLIMZY_WINPROBE), "texts", Product + " " });
        return QString::fromUtf8(run.out);
    }

    // Waits for the page or message that says `marker`, brings it to the front and presses
    // `key` there, as a parent would.
    bool answer(const QString &marker, const QString &key = QStringLiteral("Return"))
    {
        QString texts;
        if (!QTest::qWaitFor([&] { return (texts = installerTexts()).contains(marker); }, 60000)) {
            qWarning("no \"%s\" in the installer's windows:\n%s", qPrintable(marker), qPrintable(texts));
            return false;
        }
        // The message box or page on top is the newest window with the installer's title.
        const QStringList windows
            = x->xdotool({ "search", "--onlyvisible", "--name", "^" + Product + " (Setup|Uninstall)" })
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (windows.isEmpty() || !x->activate(windows.last().toULongLong()))
            return false;
        return x->key(key);
    }

    // Starts the toy the way Windows opens a shortcut (the shell resolves it to its target).
    // Started, not run to its end: the toy stays in the starter's process group.
    bool openStartMenuEntry()
    {
        QProcess *start = desktop->start(QStringLiteral("start"), { StartMenuEntry });
        return start && start->waitForFinished(30000) && start->exitCode() == 0;
    }

    // Alt+F4 on the play window, then waits for the toy's named mutex to go.
    bool closeToy()
    {
        const quint64 window = x->waitForWindow(playWindowTitle(), 30000);
        if (!window || !x->activate(window) || !x->key(QStringLiteral("alt+F4")))
            return false;
        return QTest::qWaitFor([&] { return !toyRuns(); }, 10000);
    }

    // The toy's count of its starts, kept with the parent's values; 0 when there is none.
    int howMany() const { return registryValue(settingsKey(), QStringLiteral("HowMany")).second.toInt(); }

    bool toyRuns() const
    {
        return desktop->run({ QStringLiteral(PLIMZY_WINPROBE), "mutex", QStringLiteral(PLIMZY_TEST_MUTEX) })
                   .exitCode
            == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(QStringLiteral(PLIMZY_WINDOWS_INSTALLER)), PLIMZY_WINDOWS_INSTALLER);
        desktop = std::make_unique<WineDesktop>();
        QVERIFY2(desktop->isReady(), qPrintable(desktop->errorString()));
        x = &desktop->x();
        // Wine fills in its own keys (sound devices, network cards) when a program first uses
        // them: the toy from the build's folder plays once before the prefix is looked at, so
        // what is left after the uninstaller is only what the installers did.
        QProcess *warmUp = desktop->start(QStringLiteral(PLIMZY_WINDOWS_DIR) + QStringLiteral("/plimzy.exe"));
        QVERIFY(warmUp);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QTRY_VERIFY_WITH_TIMEOUT(howMany() > 0, 20000);
        QVERIFY(closeToy());
        startsBefore = howMany();
        filesBefore = filesOnDriveC(desktop->prefix());
        keysBefore = registryKeys();
        QVERIFY(!keysBefore.isEmpty());

        // An older release stands in: the same folder made into an installer with an older
        // version, as the build of that release made it.
        QVERIFY(older.isValid());
        QProcess cpack;
        cpack.start(QStringLiteral("cpack"),
            { "--config", QStringLiteral(PLIMZY_WINDOWS_CPACK_CONFIG), "-G", "NSIS", "-B", older.path(), "-D",
                "CPACK_PACKAGE_VERSION=" + OlderVersion, "-D",
                "CPACK_PACKAGE_FILE_NAME=plimzy-" + OlderVersion + "-windows-x64" });
        QVERIFY(cpack.waitForFinished(300000));
        QVERIFY2(cpack.exitCode() == 0, cpack.readAll().constData());
        olderInstaller = older.filePath("plimzy-" + OlderVersion + "-windows-x64.exe");
        QVERIFY(QFileInfo::exists(olderInstaller));
    }

    void cleanupTestCase()
    {
        x = nullptr;
        desktop.reset();
    }

    // The older release, installed silently, and played once: the parent's values are written.
    void olderReleaseInstalledAndPlayed()
    {
        const ProgramRun install = desktop->run({ olderInstaller, "/S" }, 180000);
        QVERIFY2(install.succeeded(), install.all().constData());
        QCOMPARE(registryValue(UninstallKey, "DisplayVersion").second, OlderVersion);
        QVERIFY(openStartMenuEntry());
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        // The toy counts its starts a moment after it starts.
        QTRY_COMPARE_WITH_TIMEOUT(howMany(), startsBefore + 1, 20000);
        QVERIFY(closeToy());
    }

    // The new installer, page by page with the keys as a parent goes through it: it offers to
    // take the older toy away first, then welcome, licence, folder, Start-menu folder, finish.
    void newReleaseInstallsPageByPageOverTheOlder()
    {
        QProcess *installer = desktop->start(QStringLiteral(PLIMZY_WINDOWS_INSTALLER));
        QVERIFY(installer);
        QVERIFY(answer(Product + " is already installed."));
        QVERIFY(answer("Welcome to " + Product + " Setup"));
        QVERIFY(answer("License Agreement"));
        QVERIFY(answer("Choose Install Location"));
        QVERIFY(answer("Choose Start Menu Folder"));
        QVERIFY(answer("Completing " + Product + " Setup"));
        QVERIFY(installer->waitForFinished(60000));
        QCOMPARE(installer->exitCode(), 0);

        const QString folder = driveC("C:\\Program Files\\" + Product);
        for (const char *file : { "plimzy.exe", "sound1.mp3", "click.wav", "license.txt", "Qt6Widgets.dll",
                 "platforms/qwindows.dll", "imageformats/qgif.dll", "libstdc++-6.dll", "Uninstall.exe" })
            QVERIFY2(QFileInfo::exists(folder + "/" + file), file);
        QVERIFY(QFileInfo::exists(driveC(StartMenuEntry)));

        // "Apps & features": one entry, the new version's.
        const QList<QPair<QString, QString>> expected {
            { "DisplayName", Product },
            { "DisplayVersion", Version },
            { "Publisher", QStringLiteral(PLIMZY_TEST_COMPANY) },
            { "DisplayIcon", InstalledToy },
            { "UninstallString", "\"C:\\Program Files\\" + Product + "\\Uninstall.exe\"" },
        };
        for (const auto &[name, value] : expected)
            QCOMPARE(registryValue(UninstallKey, name).second, value);
        const auto size = registryValue(UninstallKey, "EstimatedSize");
        QCOMPARE(size.first, QStringLiteral("REG_DWORD"));
        const qint64 kib = folderBytes(folder) / 1024;
        QVERIFY2(qAbs(size.second.toLongLong(nullptr, 16) - kib) <= kib / 20,
            qPrintable(size.second + " for " + QString::number(kib) + " KiB"));
        const ProgramRun entries = desktop->run(
            { "reg", "query", "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", "/s" });
        const QRegularExpression entry(
            "^\\s*DisplayName\\s+REG_SZ\\s+" + Product + "\\s*$", QRegularExpression::MultilineOption);
        QCOMPARE(QString::fromUtf8(entries.out).count(entry), 1);
        // The parent's values are where they were.
        QCOMPARE(howMany(), startsBefore + 1);
    }

    // The Start-menu entry starts the installed toy, which counts on from the older one's values.
    void startMenuEntryStartsTheInstalledToy()
    {
        QVERIFY(openStartMenuEntry());
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QTRY_COMPARE_WITH_TIMEOUT(howMany(), startsBefore + 2, 20000);
        QVERIFY(closeToy());
    }

    // While the toy runs its files are in use: a silent installer ends with exit code 2 and
    // changes nothing; a parent is asked to close the toy, and Retry then goes on.
    void aRunningToyIsClosedFirst()
    {
        const QFileInfo toyFile(driveC(InstalledToy));
        const QDateTime installed = toyFile.lastModified();
        QProcess *toy = desktop->start(InstalledToy);
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));

        const ProgramRun silent = desktop->run({ QStringLiteral(PLIMZY_WINDOWS_INSTALLER), "/S" }, 60000);
        QVERIFY(silent.finished);
        QCOMPARE(silent.exitCode, 2);
        QCOMPARE(QFileInfo(toyFile.filePath()).lastModified(), installed);
        QCOMPARE(toy->state(), QProcess::Running);

        QProcess *installer = desktop->start(QStringLiteral(PLIMZY_WINDOWS_INSTALLER));
        QVERIFY(installer);
        QTRY_VERIFY_WITH_TIMEOUT(
            installerTexts().contains(Product + " is running. Close it with Alt+F4"), 60000);
        QVERIFY(closeToy());
        QVERIFY(toy->waitForFinished(10000));
        QCOMPARE(toy->exitCode(), 0);
        // Retry: the toy is gone, the installer goes on (to its question about the installed
        // toy), where the parent changes their mind.
        QVERIFY(answer(Product + " is running.", QStringLiteral("Return")));
        QVERIFY(answer(Product + " is already installed.", QStringLiteral("Escape")));
        QVERIFY(installer->waitForFinished(30000));
        QCOMPARE(QFileInfo(toyFile.filePath()).lastModified(), installed);

        // The uninstaller asks the same.
        toy = desktop->start(InstalledToy);
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        const ProgramRun uninstall = desktop->run(
            { "C:\\Program Files\\" + Product + "\\Uninstall.exe", "/S", "_?=C:\\Program Files\\" + Product },
            60000);
        // (NSIS's uninstaller ends with exit code 0 even then.)
        QVERIFY(uninstall.finished);
        QVERIFY(QFileInfo::exists(toyFile.filePath()));
        QCOMPARE(registryValue(UninstallKey, "DisplayName").second, Product);
        QVERIFY(closeToy());
    }

    // The uninstaller, started as "Apps & features" starts it, takes away every file, shortcut
    // and key the installers made; the parent's values stay, as Windows programs leave a user's
    // settings, so a later install picks them up again.
    void uninstallerTakesAwayWhatTheInstallerMade()
    {
        const int starts = howMany();
        QVERIFY(starts > startsBefore);
        const QString command = registryValue(UninstallKey, "UninstallString").second;
        QVERIFY(!command.isEmpty());
        QProcess *uninstaller = desktop->start(QString(command).remove(QLatin1Char('"')));
        QVERIFY(uninstaller);
        QVERIFY(answer("Remove " + Product + " from your computer."));
        QVERIFY(answer("Uninstallation Complete"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(driveC("C:\\Program Files\\" + Product)), 30000);

        const QSet<QString> filesLeft = filesOnDriveC(desktop->prefix()) - filesBefore;
        QVERIFY2(filesLeft.isEmpty(), qPrintable(QStringList(filesLeft.values()).join(QLatin1Char('\n'))));
        QSet<QString> keysLeft = registryKeys() - keysBefore;
        // Wine lists the machine's network cards whenever a program first asks for them (here,
        // opening the shortcut): its description of the hardware, not the installer's doing.
        keysLeft.removeIf([](const QString &key) { return key.contains(QLatin1String("\\NetworkCards\\")); });
        QVERIFY2(keysLeft.isEmpty(), qPrintable(QStringList(keysLeft.values()).join(QLatin1Char('\n'))));
        QCOMPARE(howMany(), starts);
    }

    // The zip of the same folder plays from wherever a parent unpacks it (a folder with a space
    // in its name here).
    void zipPlaysWhereverItIsUnpacked()
    {
        const QString folder = driveC(QStringLiteral("C:\\users\\Public\\Downloads\\toy for Ada"));
        QVERIFY(QDir().mkpath(folder));
        QProcess unzip;
        unzip.setWorkingDirectory(folder);
        unzip.start(QStringLiteral("cmake"), { "-E", "tar", "xf", QStringLiteral(PLIMZY_WINDOWS_ZIP) });
        QVERIFY(unzip.waitForFinished(60000));
        QCOMPARE(unzip.exitCode(), 0);
        const QStringList unpacked = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(unpacked.size(), 1);
        QProcess *toy = desktop->start(
            "C:\\users\\Public\\Downloads\\toy for Ada\\" + unpacked.first() + "\\plimzy.exe");
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QVERIFY(closeToy());
        QVERIFY(toy->waitForFinished(10000));
        QCOMPARE(toy->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowsInstaller)
#include "tst_windows_installer.moc"
