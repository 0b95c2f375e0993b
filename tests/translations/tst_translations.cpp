/*
 * Checks the toy's windows, text by text, in the one language this process runs in. The test
 * case's setup picks the expected row of texts, then installs the translation for the text locale;
 * the later tests build real windows and compare what they show with that row. The expected texts
 * are held here and not read from the translation files, so a translation that is missing or
 * picked wrongly shows up as a mismatch. The feedback test also posts to a local server, to check
 * that the message sent stays English whatever the dialog shows.
 */
#include "aboutbox.h"
#include "appform.h"
#include "apptranslations.h"
#include "backgroundwork.h"
#include "feedbackform.h"
#include "newver.h"
#include "part.h"
#include "testhttpserver.h"
#include "toyidentity.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// What a parent sees in one language; the English column is the source text itself.
struct Texts
{
    // The rows below fill these fields by position. All are QString, so a field added in the
    // middle shifts the later texts without a compile error.
    QString file, exit, view, help, sendFeedback, exitHint;
    QString feedbackTitle, like, dislike, send, received;
    QString aboutTitle, notice;
    QString notLocked;
};

const Texts English { "File", "Exit", "View", "Help", "Send Feedback...", "EXIT: Alt+F4", "Plimzy feedback",
    "I like it!", "I dislike it!", "Send", "Success", "About Plimzy", "UPDATE AVAILABLE", "Keys not locked" };

const QHash<QString, Texts> Translated {
    { "de",
        { "Datei", "Beenden", "Ansicht", "Hilfe", "Feedback senden...", "BEENDEN: Alt+F4",
            "Feedback zu Plimzy", "Gefällt mir!", "Gefällt mir nicht!", "Senden", "Gesendet", "Über Plimzy",
            "NEUE VERSION VERFÜGBAR", "Tasten nicht gesperrt" } },
    { "fr",
        { "Fichier", "Quitter", "Affichage", "Aide", "Donner votre avis...", "QUITTER\u00a0: Alt+F4",
            "Votre avis sur Plimzy", "J'aime\u00a0!", "Je n'aime pas\u00a0!", "Envoyer", "Envoyé",
            "À propos de Plimzy", "MISE À JOUR DISPONIBLE", "Touches non verrouillées" } },
    { "es",
        { "Archivo", "Salir", "Ver", "Ayuda", "Enviar comentarios...", "SALIR: Alt+F4",
            "Comentarios sobre Plimzy", "¡Me gusta!", "¡No me gusta!", "Enviar", "Enviado",
            "Acerca de Plimzy", "ACTUALIZACIÓN DISPONIBLE", "Teclas no bloqueadas" } },
    { "pt_BR",
        { "Arquivo", "Sair", "Exibir", "Ajuda", "Enviar opinião...", "SAIR: Alt+F4",
            "Sua opinião sobre o Plimzy", "Gostei!", "Não gostei!", "Enviar", "Enviado", "Sobre o Plimzy",
            "ATUALIZAÇÃO DISPONÍVEL", "Teclas não bloqueadas" } },
    { "ru",
        { "Файл", "Выход", "Вид", "Справка", "Отправить отзыв...", "ВЫХОД: Alt+F4",
            "Отзыв о программе Plimzy", "Нравится!", "Не нравится!", "Отправить", "Готово",
            "О программе Plimzy", "ДОСТУПНО ОБНОВЛЕНИЕ", "Клавиши не заблокированы" } },
    { "tr",
        { "Dosya", "Çıkış", "Görünüm", "Yardım", "Geri Bildirim Gönder...", "ÇIKIŞ: Alt+F4",
            "Plimzy Geri Bildirimi", "Beğendim!", "Beğenmedim!", "Gönder", "Gönderildi", "Plimzy Hakkında",
            "GÜNCELLEME VAR", "Tuşlar kilitli değil" } },
};

// The language the toy should speak in this run's locale: Brazilian Portuguese by its full
// name, the others by language alone (de_AT speaks German); anything else English.
const Texts *translatedFor(const QLocale &locale)
{
    // For de_AT the full name misses, then the part before the underscore, "de", is found. For
    // pt_BR the full name matches at once. The pointer stays good because the table is a constant
    // that lives as long as the program.
    for (const QString &key : { locale.name(), locale.name().section(QLatin1Char('_'), 0, 0) })
        if (const auto it = Translated.constFind(key); it != Translated.constEnd())
            return &*it;
    // Null does double duty: the caller falls back to the English texts and also expects that no
    // translation gets installed.
    return nullptr;
}

// Closes every message box as soon as it shows, noting its title.
class BoxCatcher : public QObject
{
public:
    QStringList titles;
    BoxCatcher()
    {
        // The timer also fires in the nested event loop of a modal box, so a box that blocks the
        // code that opened it still gets closed.
        connect(&timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    // Closing hides the box, and the visibility check then skips it on the next
                    // tick, so one showing adds one title.
                    titles.append(box->windowTitle());
                    box->done(QMessageBox::Ok);
                }
        });
        timer.start(10);
    }

private:
    QTimer timer;
};

} // namespace

// The toy's windows in the language of the locale this process runs in, chosen the way the
// program chooses it. CTest runs this once per translated locale and in C and English ones.
class TestTranslations : public QObject
{
    Q_OBJECT

    const Texts *translated = nullptr;
    // A copy of the chosen row, filled in before the first test runs.
    Texts expected;

private slots:
    void initTestCase()
    {
        // EXPECTED_LANGUAGE names the translation when LANGUAGE, not the locale, chooses it;
        // "en" expects the source texts.
        const QString expectedLanguage = qEnvironmentVariable("EXPECTED_LANGUAGE");
        // Both ways use the same lookup. "en" becomes a locale named en_US, and neither "en_US"
        // nor "en" is a key, so it gives null and the source texts.
        translated = expectedLanguage.isEmpty() ? translatedFor(QLocale())
                                                : translatedFor(QLocale(expectedLanguage));
        expected = translated ? *translated : English;
        qInfo("locale %s, expecting %s texts", qPrintable(QLocale().name()),
            translated ? "translated" : "English");
        // Qt Test runs this function first, so the translation is in place before any window is
        // built. The result must agree with the table: true exactly when a row was found.
        QCOMPARE(installTranslations(textLocale()), translated != nullptr);
    }

    void playWindowMenu()
    {
        TAppForm form(QCoreApplication::applicationFilePath());
        QCOMPARE(form.windowTitle(), playWindowTitle());
        QCOMPARE(part<QMenu>(&form, "File1")->title(), expected.file);
        QCOMPARE(part<QAction>(&form, "Exit1")->text(), expected.exit);
        QCOMPARE(part<QMenu>(&form, "View1")->title(), expected.view);
        QCOMPARE(part<QMenu>(&form, "Help1")->title(), expected.help);
        QCOMPARE(part<QAction>(&form, "SendFeedback1")->text(), expected.sendFeedback);
        // No name is given, so this takes the first label found in the bar; a label put ahead of
        // the exit hint would be compared in its place.
        QCOMPARE(part<QStatusBar>(&form, "StatusBar2")->findChild<QLabel *>()->text(), expected.exitHint);
        QCOMPARE(part<QLabel>(&form, "notLocked")->text(), expected.notLocked);
        // The shortcut stays the same key in every language.
        QCOMPARE(part<QAction>(&form, "Exit1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
        // Only the end is compared, as the modifier before the plus may be named in the language.
        QVERIFY(part<QAction>(&form, "Menu1")->text().endsWith(QStringLiteral("+M")));
        QVERIFY(part<QAction>(&form, "Statusbar1")->text().endsWith(QStringLiteral("+S")));
    }

    void otherWindows()
    {
        const AppIdentity identity = toyIdentity();
        TAboutBox about(identity);
        QCOMPARE(about.windowTitle(), expected.aboutTitle);

        TNewVer notice(identity, QStringLiteral("9.7"), QString());
        QCOMPARE(notice.findChild<QLabel *>(QStringLiteral("Label1"))->text(), expected.notice);
        // The wording around the link varies by language, so only the program name with the
        // version passed in above is looked for.
        const QString link = notice.findChild<QLabel *>(QStringLiteral("Label2"))->text();
        QVERIFY2(link.contains(QStringLiteral("Plimzy 9.7")), qPrintable(link));
    }

    // The dialog speaks the parent's language; what it sends the maker stays English.
    void feedbackGoesOutInEnglish_data()
    {
        // The object name of the label to click, then the exact text the server must receive: the
        // English choice, a carriage return and the typed remark.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("sent");
        QTest::newRow("like") << "Panel4" << QStringLiteral("I like it!\rSo much fun");
        QTest::newRow("dislike") << "Panel5" << QStringLiteral("I dislike it!\rSo much fun");
    }

    void feedbackGoesOutInEnglish()
    {
        QFETCH(QString, choice);
        QFETCH(QString, sent);
        TestHttpServer server;
        server.setReply(200, "OK\n");
        AppIdentity identity = toyIdentity();
        // Set on this copy before the form is built from it, so that the request goes to the local
        // server.
        identity.MakerHost = server.address(QString());

        // Declared before the form that uses it, so it is destroyed after the form.
        BackgroundWork work;
        TFeedbackForm form(identity, work);
        form.open();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), expected.feedbackTitle);
        auto *like = form.findChild<QLabel *>(QStringLiteral("Panel4"));
        auto *dislike = form.findChild<QLabel *>(QStringLiteral("Panel5"));
        QCOMPARE(like->text(), expected.like);
        QCOMPARE(dislike->text(), expected.dislike);
        auto *send = form.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        QCOMPARE(send->text(), expected.send);

        QTest::mouseClick(form.findChild<QWidget *>(choice), Qt::LeftButton);
        form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))
            ->setPlainText(QStringLiteral("So much fun"));
        // Must exist before the click: a box that blocked inside the click would otherwise have
        // nothing to close it.
        BoxCatcher boxes;
        QTest::mouseClick(send, Qt::LeftButton);
        // Keeps the event loop running while it waits, so the request, the reply and the catcher's
        // timer can all proceed.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.titles.size(), 1, 15000);
        QCOMPARE(boxes.titles[0], expected.received);

        QCOMPARE(server.requestCount(), 1);
        const auto fields = server.requests()[0].fields;
        // Number and order of the fields are both part of the check; only the last depends on the
        // label clicked.
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], qMakePair(QStringLiteral("cmd"), QStringLiteral("feedback")));
        QCOMPARE(fields[1], qMakePair(QStringLiteral("appname"), playWindowTitle()));
        QCOMPARE(fields[2], qMakePair(QStringLiteral("version"), identity.AppVersion));
        QCOMPARE(fields[3], qMakePair(QStringLiteral("feedback"), sent));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
