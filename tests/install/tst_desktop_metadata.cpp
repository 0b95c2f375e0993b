/*
 * Checks the packaging's text files, whose paths the build passes in as macros. validators() runs
 * the outside checkers over the real files, which must pass, and over copies with one fault put
 * in, which must be refused, so a checker that accepts everything is noticed. The other tests read
 * the files as plain text through readAll() and desktopValue() and compare them: each language
 * against the English, the AppStream data against the menu entry, and the login sessions against
 * the menu entry.
 */
#include "processgroups.h"
#include "programrun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString DesktopFile = QStringLiteral(PLIMZY_DESKTOP_FILE);
const QString MetaInfo = QStringLiteral(PLIMZY_METAINFO_FILE);
const QString ManPage = QStringLiteral(PLIMZY_MAN_PAGE);
const QString XSession = QStringLiteral(PLIMZY_XSESSION_FILE);
const QString WaylandSession = QStringLiteral(PLIMZY_WAYLAND_SESSION_FILE);
// The translated manual pages, one folder per language as they are installed.
const QString TranslatedManPages = QStringLiteral(PLIMZY_TRANSLATED_MAN_PAGES);

// The languages packaging/po has translations for.
QStringList poLanguages()
{
    QFile file(QStringLiteral(PLIMZY_PO_LINGUAS));
    // An unreadable list gives no languages and so no rows; everyLanguage_data() guards against
    // that with its minimum.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the piece after the last newline, which would otherwise become a
    // language without a name.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A file that cannot be read gives the same empty text as an empty one, so callers notice it only
// through the content they miss.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A copy of `path` with `from` replaced by `to`, to show that the validators refuse a fault.
QString brokenCopy(const QTemporaryDir &dir, const QString &path, const QString &from, const QString &to)
{
    QString text = readAll(path);
    // Without this stop, text that has since been reworded would leave the copy intact, and its
    // row would fail with no hint of the cause. qFatal ends the program, as this helper has to
    // return a path.
    if (!text.contains(from))
        qFatal("%s has no %s", qPrintable(path), qPrintable(from));
    text.replace(from, to);
    // The name is kept because checkers look at it: desktop-file-validate expects the .desktop
    // ending. A second copy of the same source would therefore overwrite the first.
    const QString copy = dir.filePath(QFileInfo(path).fileName());
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(copy));
    // The text may sit in QFile's buffer until the destructor closes the file on return, which is
    // before any checker opens it.
    file.write(text.toUtf8());
    return copy;
}

// The value of `key` in a desktop entry (QSettings would take ';' for a comment).
QString desktopValue(const QString &key, const QString &entry = DesktopFile)
{
    // The first matching line in the file counts, whatever group it stands in. The '=' must follow
    // the key directly, so "Comment" does not pick up "Comment[ja]=", and for "Exec=plimzy" the
    // cut after 4 + 1 characters leaves "plimzy".
    const QStringList lines = readAll(entry).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    return QString();
}

} // namespace

// The menu entry, the AppStream data and the manual page, through the checkers the
// distributions themselves use, and against each other.
class TestDesktopMetadata : public QObject
{
    Q_OBJECT

    QTemporaryDir broken;

private slots:
    void validators_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("valid");

        // brokenCopy() writes into this folder while the rows are being built, so it has to exist
        // first.
        QVERIFY(broken.isValid());
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList { DesktopFile } << true;
        // Type is a required key of a desktop entry, so its absence has to be refused.
        QTest::newRow("desktop entry without a type")
            << "desktop-file-validate"
            << QStringList { brokenCopy(broken, DesktopFile, "Type=Application\n", QString()) } << false;
        QTest::newRow("X11 session") << "desktop-file-validate" << QStringList { XSession } << true;
        QTest::newRow("Wayland session") << "desktop-file-validate" << QStringList { WaylandSession } << true;
        // Without --no-net the result would also depend on whether the linked addresses can be
        // reached.
        QTest::newRow("AppStream") << "appstreamcli" << QStringList { "validate", "--no-net", MetaInfo }
                                   << true;
        QTest::newRow("AppStream without a summary")
            << "appstreamcli"
            << QStringList { "validate", "--no-net",
                   brokenCopy(broken, MetaInfo, "<summary>Keyboard toy for babies and toddlers</summary>",
                       QString()) }
            << false;
        // man passes --warnings on to groff, which then complains on standard error.
        QTest::newRow("manual page") << "man" << QStringList { "--warnings", "-l", ManPage } << true;
        for (const QString &language : poLanguages())
            QTest::addRow("manual page %s", qPrintable(language))
                << "man"
                << QStringList { "--warnings", "-l",
                       TranslatedManPages + QLatin1Char('/') + language + QStringLiteral("/plimzy.6.gz") }
                << true;
        // No macro is called SHX, so groff warns about it.
        QTest::newRow("manual page with an unknown request")
            << "man"
            << QStringList { "--warnings", "-l", brokenCopy(broken, ManPage, ".SH OPTIONS", ".SHX OPTIONS") }
            << false;
    }

    void validators()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, valid);
        // Fails rather than skips, so a machine without the checker cannot pass for one where the
        // files were checked.
        if (QStandardPaths::findExecutable(program).isEmpty())
            QFAIL(qPrintable(program + QStringLiteral(" is missing: run scripts/setup.sh")));

        QProcess process;
        ProcessGroups::adopt(&process);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        process.setProcessEnvironment(env);
        // The limit is 60000 ms, one minute for each checker.
        const ProgramRun check = runToEnd(process, program, arguments, 60000);
        QVERIFY(check.finished);
        const QByteArray out = check.out;
        const QByteArray err = check.err;
        // desktop-file-validate and man say what they dislike and may still exit with 0.
        const bool complaints = program == QLatin1String("appstreamcli") ? false
            : program == QLatin1String("man")                            ? !err.isEmpty()
                                                                         : !out.isEmpty() || !err.isEmpty();
        // appstreamcli is judged by its exit status alone, since it also prints a report on
        // success, and man by standard error, since its standard output is the page. For the page
        // with .SHX, man may exit with 0, but the warning makes `complaints` true and `passed`
        // false, which equals the expected false.
        const bool passed = check.succeeded() && !complaints;
        QVERIFY2(passed == valid, (out + err).constData());
    }

    // Each language of packaging/po names and describes the toy in the menu entry, the
    // AppStream data and the manual page.
    void everyLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // A truncated or unreadable list would otherwise shrink the test to few rows or none and
        // still pass.
        QVERIFY(poLanguages().size() >= 32);
        for (const QString &language : poLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLanguage()
    {
        QFETCH(QString, language);
        // The keys are looked up in their localized form, such as "Comment[ja]".
        for (const char *key : { "GenericName", "Comment", "Keywords" })
            QVERIFY2(
                !desktopValue(QStringLiteral("%1[%2]").arg(QLatin1String(key), language)).isEmpty(), key);
        // Keywords is a list, whose last item is closed with a semicolon too.
        QVERIFY(desktopValue(QStringLiteral("Keywords[%1]").arg(language)).endsWith(QLatin1Char(';')));
        const QString metainfo = readAll(MetaInfo);
        // Completes an opening tag, as in <summary xml:lang="ja">. The closing quote keeps a code
        // such as pt from matching pt_BR.
        const QString lang = QStringLiteral(" xml:lang=\"%1\">").arg(language);
        QCOMPARE(metainfo.count(QStringLiteral("<summary") + lang), 1);
        // Every paragraph without a language needs its translation: with three plain <p> tags, two
        // translated ones fail.
        QCOMPARE(metainfo.count(QStringLiteral("<p") + lang), metainfo.count(QStringLiteral("<p>")));

        // The page's description is the language's; its reference sections stay as they are.
        QProcess man;
        ProcessGroups::adopt(&man);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        // Both pages are set to the same width, because OPTIONS is compared character by character
        // and other line breaks would make equal text differ.
        env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
        man.setProcessEnvironment(env);
        const ProgramRun english
            = runToEnd(man, QStringLiteral("man"), { QStringLiteral("-l"), ManPage }, 60000);
        // The same process object serves both runs, one after the other, so the two pages are
        // formatted in the same environment.
        const ProgramRun translated = runToEnd(man, QStringLiteral("man"),
            { QStringLiteral("-l"),
                TranslatedManPages + QLatin1Char('/') + language + QStringLiteral("/plimzy.6.gz") },
            60000);
        QVERIFY(english.succeeded() && translated.succeeded());
        // Cuts from the first occurrence of the heading to the next blank line, so it yields the
        // heading and the first paragraph under it. Both pages are searched for the English
        // heading, which the translations therefore have to keep.
        const auto section = [](const QByteArray &page, const char *name) {
            const QString text = QString::fromUtf8(page);
            const qsizetype at = text.indexOf(QLatin1String(name));
            return text.mid(at, text.indexOf(QStringLiteral("\n\n"), at) - at);
        };
        QVERIFY(section(translated.out, "NAME") != section(english.out, "NAME"));
        QVERIFY(section(translated.out, "DESCRIPTION") != section(english.out, "DESCRIPTION"));
        QCOMPARE(section(translated.out, "OPTIONS"), section(english.out, "OPTIONS"));
    }

    void partsAgree()
    {
        const QString metainfo = readAll(MetaInfo);

        // AppStream finds the menu entry by its file name, the launcher the executable by
        // Exec, and the theme the icon by Icon.
        QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">%1</launchable>")
                                      .arg(QFileInfo(DesktopFile).fileName())));
        // An exact comparison: the menu starts the toy without arguments, unlike the session
        // entries.
        QCOMPARE(desktopValue(QStringLiteral("Exec")), QStringLiteral(PLIMZY_EXECUTABLE_NAME));
        QVERIFY(metainfo.contains(QStringLiteral("<binary>" PLIMZY_EXECUTABLE_NAME "</binary>")));
        const QString icon = desktopValue(QStringLiteral("Icon"));
        // Icon holds a bare name without folder or ending, as icon themes expect, so both are
        // added to find the source picture.
        QVERIFY(QFile::exists(QStringLiteral(PLIMZY_ICON_FOLDER "/") + icon + QStringLiteral(".svg")));

        // A children's game, rated for every age, with a picture for the software centres.
        QCOMPARE(desktopValue(QStringLiteral("Categories")), QStringLiteral("Game;KidsGame;"));
        QVERIFY(metainfo.contains(QStringLiteral("<content_rating type=\"oars-1.1\">")));
        // Only the two stronger levels are refused; an attribute rated none or mild would pass.
        QVERIFY(!metainfo.contains(
            QRegularExpression(QStringLiteral(">(moderate|intense)</content_attribute>"))));
        // Between the default caption and the image any number of translated captions may stand.
        // As [^<]+ cannot cross a tag, the match stays within these neighbouring elements, and the
        // image must be a PNG at an https address.
        QVERIFY(metainfo.contains(QRegularExpression(
            QStringLiteral("<screenshot "
                           "type=\"default\">\\s*<caption>[^<]+</caption>\\s*(<caption "
                           "xml:lang=\"[^\"]+\">[^<]+</caption>\\s*)*<image>https://[^<]+\\.png</image>"))));
        // The version being built needs its own release entry, so raising the version means adding
        // one to the AppStream data.
        QVERIFY(metainfo.contains(QStringLiteral("<release version=\"" PLIMZY_VERSION "\"")));
    }

    // The login screen's sessions are the toy under its own name, with the menu entry's
    // comment in every language it has, and start it as the whole session.
    void sessionsMatchTheMenuEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("program");
        QTest::newRow("X11") << XSession << QStringLiteral(PLIMZY_EXECUTABLE_NAME);
        // This session starts the compositor rather than the toy, so sway is the program both
        // TryExec and Exec have to name.
        QTest::newRow("Wayland") << WaylandSession << QStringLiteral("sway");
    }

    void sessionsMatchTheMenuEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, program);
        QCOMPARE(desktopValue(QStringLiteral("Name"), entry), desktopValue(QStringLiteral("Name")));
        // Captures whole lines, with or without a language in brackets, so the comparison covers
        // the language codes, the texts and their order.
        const QRegularExpression comment(
            QStringLiteral("^Comment(\\[[^]]+\\])?=.*$"), QRegularExpression::MultilineOption);
        QStringList menuComments;
        QStringList sessionComments;
        for (auto match = comment.globalMatch(readAll(DesktopFile)); match.hasNext();)
            menuComments << match.next().captured();
        for (auto match = comment.globalMatch(readAll(entry)); match.hasNext();)
            sessionComments << match.next().captured();
        // More than one line means there are translations to compare; without this, two unreadable
        // files would give equal empty lists.
        QVERIFY(menuComments.size() > 1);
        QCOMPARE(sessionComments, menuComments);
        // TryExec names just the program, by which a login screen can tell whether the session can
        // be started here.
        QCOMPARE(desktopValue(QStringLiteral("TryExec"), entry), program);
        const QString exec = desktopValue(QStringLiteral("Exec"), entry);
        // The space rules out a longer program name that merely begins the same way, and requires
        // at least one argument.
        QVERIFY2(exec.startsWith(program + QLatin1Char(' ')), qPrintable(exec));
        // Only the X11 entry runs the toy directly, so only there is the option expected on the
        // command line.
        if (program == QLatin1String(PLIMZY_EXECUTABLE_NAME))
            QVERIFY2(exec.endsWith(QLatin1String(" --dedicated-session")), qPrintable(exec));
    }
};

QTEST_GUILESS_MAIN(TestDesktopMetadata)
#include "tst_desktop_metadata.moc"
