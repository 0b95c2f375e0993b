/*
 * Builds small folder trees under a temporary root and compares what programFolderOf() returns for
 * an executable's folder with the expected path, closing slash included. The rows pin down one
 * rule: share/plimzy under the same prefix is chosen if it exists as a folder, otherwise the
 * executable's own folder. A last test asks programFolder() about the running test itself.
 */
#include "programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Where the toy looks for its sounds and licence, for an executable in a given folder.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data()
    {
        QTest::addColumn<QString>("executableFolder");
        QTest::addColumn<QStringList>("folders"); // made under the temporary root first
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");

        QTest::newRow("build tree: beside the executable")
            << "build/bin" << QStringList { "build/bin" } << QStringList() << "build/bin/";
        // The macro is a string literal that the compiler joins to "usr/"; if it is "bin", usr/bin
        // leads to usr/share/plimzy/.
        QTest::newRow("installed: the data folder of the same prefix")
            << "usr/" PLIMZY_INSTALL_BINDIR
            << QStringList { "usr/" PLIMZY_INSTALL_BINDIR, "usr/share/plimzy" } << QStringList()
            << "usr/share/plimzy/";
        // A prefix with a space and an unusual place shows that the answer follows the executable,
        // not a fixed path.
        QTest::newRow("unpacked anywhere")
            << "x/y z/" PLIMZY_INSTALL_BINDIR
            << QStringList { "x/y z/" PLIMZY_INSTALL_BINDIR, "x/y z/share/plimzy" } << QStringList()
            << "x/y z/share/plimzy/";
        QTest::newRow("a file of that name is no data folder")
            << "usr/" PLIMZY_INSTALL_BINDIR << QStringList { "usr/" PLIMZY_INSTALL_BINDIR, "usr/share" }
            << QStringList { "usr/share/plimzy" } << "usr/" PLIMZY_INSTALL_BINDIR "/";
        QTest::newRow("another program's data folder does not count")
            << "usr/" PLIMZY_INSTALL_BINDIR << QStringList { "usr/" PLIMZY_INSTALL_BINDIR, "usr/share/other" }
            << QStringList() << "usr/" PLIMZY_INSTALL_BINDIR "/";
    }

    void lookup()
    {
        QFETCH(QString, executableFolder);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Folders come before files, since opening a file for writing does not create its missing
        // parent folders.
        for (const QString &folder : folders)
            QVERIFY(QDir(root.path()).mkpath(folder));
        for (const QString &file : files) {
            QFile f(root.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(programFolderOf(root.filePath(executableFolder)), root.filePath(expected));
    }

    void runningExecutable()
    {
        // The tests run from the build tree, where nothing is installed.
        QCOMPARE(programFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
