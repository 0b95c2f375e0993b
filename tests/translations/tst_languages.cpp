#include "aboutbox.h"
#include "appform.h"
#include "apptranslations.h"
#include "backgroundwork.h"
#include "feedbackform.h"
#include "lettervoices.h"
#include "newver.h"
#include "toyidentity.h"
#include "windowfont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

namespace {

// One message of a translation file, as the code names it.
struct Message
{
    QString context, source, comment, translation, type;
};

// The messages of a Qt Linguist file, in file order.
QList<Message> readMessages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages.append({ context, {}, {}, {}, {} });
        else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            messages.last().comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// "%1", "%2"... as they appear, sorted: a translation may move them, never lose or add one.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[0-9]+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// The characters marked as accelerators ("&File" marks F; "&&" is a plain ampersand).
QString accelerators(const QString &text)
{
    QString marked;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            marked += text[i + 1].toLower();
        ++i;
    }
    return marked;
}

// Where a window's text does not fit the place the layout gives it, one line each.
QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    const auto note = [&clipped](const QWidget *w, const QString &text, QSize needed) {
        clipped.append(QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                           .arg(w->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(w->width())
                           .arg(w->height()));
    };
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // A wrapping label may take as many lines as its height holds; any other shows one
        // line of its text, which must fit whole.
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            note(label, label->text(), needed);
    }
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const QSize needed(
            button->fontMetrics().horizontalAdvance(button->text()) + margin, button->fontMetrics().height());
        if (needed.width() > button->width() || needed.height() > button->height())
            note(button, button->text(), needed);
    }
    // A menu bar too narrow for its menus hides the last ones behind an arrow.
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *action : bar->actions())
            if (!bar->rect().contains(bar->actionGeometry(action)))
                note(bar, action->text(), bar->actionGeometry(action).size());
    return clipped;
}

// The toy's translation of one language installed for as long as this lives.
class Installed
{
public:
    explicit Installed(const QString &language)
    {
        if (language.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        if (m_translator->load(QStringLiteral(":/i18n/plimzy_%1.qm").arg(language)))
            QCoreApplication::installTranslator(m_translator.get());
        else
            m_translator.reset();
    }
    ~Installed()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;
    bool loaded() const { return m_translator != nullptr; }
    const QTranslator *translator() const { return m_translator.get(); }

private:
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace

// Every translation against the texts the code has today, and every window in every language.
class TestLanguages : public QObject
{
    Q_OBJECT

    QList<Message> sourceTexts;
    QHash<QString, QSize> englishSizes; // per window, from its English row

private slots:
    void initTestCase()
    {
        sourceTexts = readMessages(QStringLiteral(PLIMZY_SOURCE_TEXTS));
        QVERIFY(sourceTexts.size() > 40);
        // The languages the toy picks from are the ones built into it.
        QStringList built = QDir(QStringLiteral(":/i18n")).entryList();
        for (QString &file : built)
            file = file.mid(int(qstrlen("plimzy_"))).chopped(int(qstrlen(".qm")));
        QCOMPARE(built, translationNames());
    }

    // The translation a locale reads, and what installing it does to the direction: Chinese by
    // its script, Norwegian to Bokmål, Portuguese by country, English and the untranslated
    // languages to the source texts, left to right.
    void pickedFromTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("translation");
        const char *const table[][2] = { { "C", "" }, { "en_US", "" }, { "en_GB", "" }, { "sr_RS", "" },
            { "fa_IR", "" }, { "de_AT", "de" }, { "pt_BR", "pt_BR" }, { "pt_PT", "pt" }, { "pt_AO", "pt" },
            { "zh_CN", "zh_CN" }, { "zh_SG", "zh_CN" }, { "zh_TW", "zh_TW" }, { "zh_HK", "zh_TW" },
            { "nb_NO", "nb" }, { "nn_NO", "nb" }, { "ar_EG", "ar" }, { "ar_MA", "ar" }, { "he_IL", "he" },
            { "ja_JP", "ja" }, { "ko_KR", "ko" }, { "hi_IN", "hi" } };
        for (const auto &row : table)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    void pickedFromTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, translation);
        const QLocale wanted = locale == QLatin1String("C") ? QLocale::c() : QLocale(locale);
        QCOMPARE(translationName(wanted), translation);
        QCOMPARE(installTranslations(wanted), !translation.isEmpty());
        const bool rightToLeft = translation == QLatin1String("ar") || translation == QLatin1String("he");
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        for (QTranslator *installed : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void everyTranslation_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : translationNames())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Each translation loads, answers every text of the code with a finished translation that
    // keeps its placeholders, accelerators and shortcut key, holds nothing the code no longer
    // says, and turns the toy right to left exactly in Arabic and Hebrew.
    void everyTranslation()
    {
        QFETCH(QString, language);
        const QList<Message> file
            = readMessages(QStringLiteral(PLIMZY_TRANSLATIONS_DIR "/plimzy_%1.ts").arg(language));
        QCOMPARE(file.size(), sourceTexts.size());
        const Installed installed(language);
        QVERIFY(installed.loaded());
        QStringList wrong;
        for (const Message &source : sourceTexts) {
            const auto it = std::find_if(file.cbegin(), file.cend(), [&source](const Message &m) {
                return m.context == source.context && m.source == source.source
                    && m.comment == source.comment;
            });
            const QString where = source.context + QLatin1Char(' ') + source.source.left(40);
            if (it == file.cend()) {
                wrong << QStringLiteral("missing: ") + where;
                continue;
            }
            const QString built = installed.translator()->translate(
                qPrintable(source.context), qPrintable(source.source), qPrintable(source.comment));
            if (!it->type.isEmpty() || it->translation.isEmpty() || built != it->translation)
                wrong << QStringLiteral("not translated: ") + where;
            if (placeholders(it->translation) != placeholders(source.source))
                wrong << QStringLiteral("placeholders: ") + where;
            if (accelerators(it->translation).size() != accelerators(source.source).size())
                wrong << QStringLiteral("accelerators: ") + where;
            // "Menu<Tab>Ctrl+M": the shortcut may be named in the language, its key stays.
            if (source.source.contains(QLatin1Char('\t'))
                && (!it->translation.contains(QLatin1Char('\t'))
                    || it->translation.section(QLatin1Char('+'), -1)
                        != source.source.section(QLatin1Char('+'), -1)))
                wrong << QStringLiteral("shortcut: ") + where;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("he");
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        // Within each menu, and among the menus of the bar, no two items answer the same key.
        TAppForm form(QCoreApplication::applicationFilePath());
        QCOMPARE(form.isRightToLeft(), rightToLeft);
        const auto unique = [](const QList<QAction *> &actions) {
            QString keys;
            for (const QAction *action : actions)
                keys += accelerators(action->text());
            return QSet<QChar>(keys.cbegin(), keys.cend()).size() == keys.size();
        };
        QMenuBar *bar = form.menuBar();
        QVERIFY(unique(bar->actions()));
        for (const QAction *action : bar->actions())
            if (action->menu())
                QVERIFY2(unique(action->menu()->actions()), qPrintable(action->text()));
    }

    void nothingClipped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        for (const char *window : { "play", "about", "feedback", "notice" }) {
            QTest::addRow("%s en", window) << QString::fromLatin1(window) << QString();
            for (const QString &language : translationNames())
                QTest::addRow("%s %s", window, qPrintable(language))
                    << QString::fromLatin1(window) << language;
        }
    }

    // Each window keeps the size its layout gives it in every language, and each of its texts
    // fits the place it has there, on as many lines as it needs.
    void nothingClipped()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        const Installed installed(language);
        QVERIFY(language.isEmpty() || installed.loaded());
        const AppIdentity identity = toyIdentity();
        BackgroundWork work;
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("play")) {
            shown = std::make_unique<TAppForm>(QCoreApplication::applicationFilePath());
            // Keys not locked: the status bar's longest state.
            shown->findChild<QLabel *>(QStringLiteral("notLocked"))->show();
        } else if (window == QLatin1String("about")) {
            shown = std::make_unique<TAboutBox>(identity);
        } else if (window == QLatin1String("feedback")) {
            shown = std::make_unique<TFeedbackForm>(identity, work);
        } else {
            shown = std::make_unique<TNewVer>(identity, QStringLiteral("10.12"), QString());
        }
        shown->setAttribute(Qt::WA_DeleteOnClose, false);
        if (window == QLatin1String("notice")) {
            // The notice shows itself, growing from its centre to its full size.
            QTRY_VERIFY(shown->isVisible());
            QTRY_COMPARE(shown->size(), QSize(TNewVer::ClientWidth, TNewVer::ClientHeight));
            // In the top right corner, the top left in Arabic and Hebrew.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("he");
            QCOMPARE(shown->geometry().center().x() < screen.center().x(), rightToLeft);
            QVERIFY(shown->y() < screen.center().y());
        } else {
            shown->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        // The play window covers its screen whatever the language; the others keep their size.
        if (language.isEmpty())
            englishSizes.insert(window, shown->size());
        else
            QCOMPARE(shown->size(), englishSizes.value(window));
        const QStringList clipped = clippedTexts(shown.get());
        if (const QString folder = qEnvironmentVariable("PLIMZY_SCREENSHOTS"); !folder.isEmpty())
            shown->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(folder, window, language.isEmpty() ? "en" : language));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void everyLetterShows_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : translationNames())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The letters a keyboard of each language types are drawn as letters, not as the box of a
    // missing one, in the play window's font: fontconfig lends a face that has them when the
    // window's own lacks them.
    void everyLetterShows()
    {
        QFETCH(QString, language);
        QFont font = windowFont(11);
        font.setPointSize(144);
        QStringList missing;
        QSet<QString> faces;
        for (const char32_t letter : LetterVoices(QLocale(language)).alphabet()) {
            for (const QString &text :
                { QString::fromUcs4(&letter, 1), QLocale(language).toUpper(QString::fromUcs4(&letter, 1)) }) {
                QTextLayout layout(text, font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                const QList<QGlyphRun> runs = layout.glyphRuns();
                bool drawn = !runs.isEmpty();
                for (const QGlyphRun &run : runs) {
                    faces.insert(run.rawFont().familyName());
                    drawn = drawn && !run.glyphIndexes().isEmpty() && !run.glyphIndexes().contains(0);
                }
                if (!drawn)
                    missing.append(text);
            }
        }
        qInfo("%s: %s", qPrintable(language),
            qPrintable(QStringList(faces.cbegin(), faces.cend()).join(QStringLiteral(", "))));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
