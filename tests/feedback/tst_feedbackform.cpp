/*
 * Drives the feedback dialog with simulated clicks and keys, and checks what reaches a local HTTP
 * server and what the user is told. The sending tests share one path: start a server, put its
 * address into identity.MakerHost, build and open the form, fill it in, click Send, then wait
 * until BoxCatcher has noted and closed a message box. The box tells the outcome and the server's
 * request list tells what was sent. Other tests cover the address check, the layout, the choice
 * between the two panels and the length limits of the fields. The identity is shared by all tests,
 * so the host has to be set before each form that posts.
 */
#include "backgroundwork.h"
#include "closedport.h"
#include "feedbackform.h"
#include "part.h"
#include "testhttpserver.h"
#include "toyidentity.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Compared with the whole text of the box, so the carriage returns count too: \n in their place
// would fail the test.
const QString SuccessText = QStringLiteral("Your feedback is received.\r\rThank you!");
const QString FailureText = QStringLiteral(
    "Something went wrong. Your feedback could not be delivered.\r\rPlease try again later.");

// Long enough for both attempts against a server on this machine, short of the post's own
// worst case, which no test here provokes.
constexpr int PostWaitMs = 15000;

// Closes every message box as soon as it shows, after noting what it said, so no test ever
// sits in a box's event loop.
class BoxCatcher : public QObject
{
public:
    // What a box said at the moment it was caught. The values are copied because the box may be
    // gone by the time a test looks at them.
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        bool modal; // the box was the application's active modal widget
        // Serves for comparing addresses with the form, so it is not followed.
        QWidget *parent;
    };
    // In the order they were caught. Tests compare the size with 1, so that a second box shows up
    // as a failure.
    QList<Box> boxes;

    // The timer also fires while a box runs its own event loop in exec(). The test code is held up
    // in that call then, and poll() is what lets it go on.
    BoxCatcher()
    {
        connect(&timer, &QTimer::timeout, this, &BoxCatcher::poll);
        timer.start(10);
    }
    // Takes a box that came up after the last tick, so that it does not stay open once the catcher
    // is gone.
    ~BoxCatcher() override { poll(); }

    void poll()
    {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // A box that was closed but not yet deleted is still a top-level widget. Skipping
            // hidden ones keeps it from being noted twice.
            if (!box || !box->isVisible())
                continue;
            // Noted before done(), which hides the box: after that it would no longer be the
            // active modal widget.
            boxes.append({ box->windowTitle(), box->text(), box->icon(),
                QApplication::activeModalWidget() == box, box->parentWidget() });
            // Ends the box with Ok as its result, as if the button had been pressed.
            box->done(QMessageBox::Ok);
        }
    }

private:
    QTimer timer;
};

// For names that come from a table row, where the exact widget type does not matter. The Latin-1
// copy is a temporary that lives until the end of the full expression, so the pointer stays good
// during the call.
QWidget *partWidget(TFeedbackForm &form, const QString &name)
{
    return part<QWidget>(&form, name.toLatin1().constData());
}

// Gives the first field of that name, or a null string when there is none, which cannot equal a
// text that a test expects to be sent.
QString feedbackField(const TestHttpServer::Request &request)
{
    for (const auto &field : request.fields)
        if (field.first == QLatin1String("feedback"))
            return field.second;
    return QString();
}

// Host and port without a scheme, the form in which the tests fill MakerHost. The numeric address
// needs no name lookup.
QString hostFor(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

} // namespace

class TestFeedbackForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void isValidEmail_data();
    void isValidEmail();
    void layoutAndTexts();
    void panelSelection_data();
    void panelSelection();
    void feedbackText_data();
    void feedbackText();
    void fieldsInOrder_data();
    void fieldsInOrder();
    void invalidEmailIsNotSent();
    void replyOutcome_data();
    void replyOutcome();
    void busyWhilePosting();
    void escapeClosesWithoutSending_data();
    void escapeClosesWithoutSending();
    void memoLimitOnPaste_data();
    void memoLimitOnPaste();
    void memoLimitOnTyping();
    void emailLimit();

private:
    // Filled once in initTestCase(). The sending tests then overwrite MakerHost with the port of
    // their own server, and that value stays after the server is gone, so a test that posts must
    // set it first.
    AppIdentity identity;

    // Opens the dialog the way the play window does, but without blocking the test.
    void openForm(TFeedbackForm &form);
};

void TestFeedbackForm::initTestCase()
{
    identity = toyIdentity();
}

void TestFeedbackForm::cleanup()
{
    // A box still up would block every later test: close it, then complain.
    BoxCatcher leftovers;
    // Called directly because the catcher's timer cannot fire here: no event loop runs between
    // these lines.
    leftovers.poll();
    QVERIFY2(leftovers.boxes.isEmpty(), "a message box was left open");
    // The override cursor belongs to the whole application, so a wait cursor left behind would
    // carry over into the next test. A null pointer means that none is set.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void TestFeedbackForm::openForm(TFeedbackForm &form)
{
    form.open();
    // Geometry and focus are settled once the window is exposed. A failure here returns from this
    // helper alone: it is recorded, but the calling test goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void TestFeedbackForm::isValidEmail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("shortest") << "a@b.c" << true;
    QTest::newRow("no dot after the at sign") << "a@bc" << false;
    QTest::newRow("dot only before the at sign") << "a.b@c" << false;
    QTest::newRow("trailing hyphen") << "a@b.c-" << false;
    QTest::newRow("trailing dot") << "a@b.c." << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space inside") << "a b@c.d" << false;
    QTest::newRow("leading space") << " a@b.c" << false;
    QTest::newRow("trailing space") << "a@b.c " << false;
    // In a regular expression, $ also matches just before a final line break, so a pattern that
    // ends in $ could let this one through.
    QTest::newRow("trailing line break") << "a@b.c\n" << false;
    QTest::newRow("no local part") << "@b.c" << false;
    QTest::newRow("no host before the dot") << "a@.c" << false;
    QTest::newRow("two at signs") << "a@b@c.d" << false;
    QTest::newRow("plain") << "jane.doe@example.com" << true;
    QTest::newRow("plus tag, subdomains") << "first+toys@mail.example.co.uk" << true;
    QTest::newRow("underscore and hyphen") << "big_sister@my-family.net" << true;
    QTest::newRow("digits") << "mum1984@web2.de" << true;
    QTest::newRow("hyphen and dot in the domain tail") << "x@a.b-c.d" << true;
    QTest::newRow("local host") << "root@localhost" << false;
    QTest::newRow("non-ASCII letters") << "zoë@example.com" << false;
    QTest::newRow("comma") << "a,b@c.d" << false;
}

void TestFeedbackForm::isValidEmail()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(TFeedbackForm::IsValidEmail(text), valid);
}

void TestFeedbackForm::layoutAndTexts()
{
    // Declared before the form so that it is destroyed after it, since locals go in reverse order.
    // The other tests that open a form keep the same order.
    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);

    QCOMPARE(form.windowTitle(), QStringLiteral("Plimzy feedback"));
    QCOMPARE(form.size(), QSize(525, 326));
    // Minimum and maximum equal to the size mean that the user cannot resize the dialog.
    QCOMPARE(form.minimumSize(), QSize(525, 326));
    QCOMPARE(form.maximumSize(), QSize(525, 326));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    const QPoint screenCentre = form.screen()->geometry().center();
    // Two pixels of tolerance, both axes added together, because QRect::center() rounds to whole
    // pixels and the width of 525 is odd.
    QVERIFY2((form.geometry().center() - screenCentre).manhattanLength() <= 2,
        qPrintable(QStringLiteral("dialog centre %1,%2")
                       .arg(form.geometry().center().x())
                       .arg(form.geometry().center().y())));

    auto *panel3 = part<QFrame>(&form, "Panel3");
    auto *panel4 = part<QLabel>(&form, "Panel4");
    auto *panel5 = part<QLabel>(&form, "Panel5");
    auto *image1 = part<QLabel>(&form, "Image1");
    auto *image2 = part<QLabel>(&form, "Image2");
    auto *label1 = part<QLabel>(&form, "Label1");
    auto *label2 = part<QLabel>(&form, "Label2");
    auto *memo = part<QPlainTextEdit>(&form, "Memo1");
    auto *panel1 = part<QFrame>(&form, "Panel1");
    auto *label3 = part<QLabel>(&form, "Label3");
    auto *edit = part<QLineEdit>(&form, "Edit1");
    auto *panel2 = part<QFrame>(&form, "Panel2");
    auto *send = part<QPushButton>(&form, "BitBtn1");

    QCOMPARE(panel4->text(), QStringLiteral("I like it!"));
    QCOMPARE(panel5->text(), QStringLiteral("I dislike it!"));
    QCOMPARE(label1->text(), QStringLiteral("We would really appreciate your feedback."));
    QCOMPARE(label2->text(), QStringLiteral("What did you like or dislike?"));
    QCOMPARE(label3->text(), QStringLiteral("Include my e-mail:"));
    QCOMPARE(send->text(), QStringLiteral("Send"));

    // Stacked top to bottom, filling the client area.
    QCOMPARE(panel3->geometry(), QRect(0, 0, 525, 46));
    QCOMPARE(panel3->frameShape(), QFrame::NoFrame);
    QCOMPARE(panel4->parentWidget(), panel3);
    QCOMPARE(panel5->parentWidget(), panel3);
    // The right panel has a fixed width of 256 and the left one takes the rest: 525 - 256 = 269,
    // so it covers x from 0 to 268.
    QCOMPARE(panel5->geometry(), QRect(525 - 256, 0, 256, 46));
    QCOMPARE(panel4->geometry(), QRect(0, 0, 525 - 256, 46));
    QCOMPARE(label1->y(), 46);
    // QRect::bottom() is y + height - 1, hence the + 1 for the next free row. A panel at y 0 with
    // height 46 has its bottom at 45, and what follows it starts at 46.
    QCOMPARE(label2->y(), label1->geometry().bottom() + 1);
    QCOMPARE(memo->y(), label2->geometry().bottom() + 1);
    QCOMPARE(panel1->y(), memo->geometry().bottom() + 1);
    // The lower rows are counted from the bottom edge: this one starts at 326 - 70 = 256 and is 30
    // high, so it ends where the last one begins, at 326 - 40 = 286.
    QCOMPARE(panel1->geometry(), QRect(0, 326 - 70, 525, 30));
    QCOMPARE(panel2->geometry(), QRect(0, 326 - 40, 525, 40));
    QCOMPARE(memo->width(), 525);
    QVERIFY(memo->height() > 100);

    // Faces at the left of their panels, the button at the right of its row.
    for (QLabel *image : { image1, image2 }) {
        QCOMPARE(image->size(), QSize(32, 32));
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(image->pixmap().size(), QSize(32, 32));
        QVERIFY(image->x() < 16);
    }
    QCOMPARE(image1->parentWidget(), panel4);
    QCOMPARE(image2->parentWidget(), panel5);
    // Guards against the same picture being loaded for both faces, which the size checks above
    // would not notice.
    QVERIFY(image1->pixmap().toImage() != image2->pixmap().toImage());
    QCOMPARE(label3->parentWidget(), panel1);
    QCOMPARE(edit->parentWidget(), panel1);
    QVERIFY(label3->x() < edit->x());
    QVERIFY(edit->geometry().right() > 500);
    QCOMPARE(send->parentWidget(), panel2);
    QCOMPARE(send->size(), QSize(180, 34));
    // The rightmost pixel column is 524, so a right edge of 517 or more leaves a gap of at most 7
    // pixels.
    QVERIFY(send->geometry().right() >= 525 - 8);
    QVERIFY(!send->icon().isNull());
    QVERIFY(send->isDefault());

    // Fonts: Tahoma (or the nearest sans face), with the designed sizes.
    QCOMPARE(form.font().family(), QStringLiteral("Tahoma"));
    // QFont::family() gives back the name that was asked for, so the check above holds even where
    // Tahoma is not installed. The hint is what steers the replacement towards a sans-serif face.
    QCOMPARE(form.font().styleHint(), QFont::SansSerif);
    QCOMPARE(panel4->font().pixelSize(), 16);
    QCOMPARE(panel5->font().pixelSize(), 16);
    QCOMPARE(label1->font().pixelSize(), 16);
    QCOMPARE(label2->font().pixelSize(), 13);
    QVERIFY(label2->font().bold());
    QCOMPARE(memo->font().pixelSize(), 13);
    QVERIFY(send->font().bold());
    QVERIFY(!label3->font().bold());

    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(panel4->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(panel5->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(image1->cursor().shape(), Qt::PointingHandCursor);
}

// The clicks are object names, clicked in the order given. A face counts like the panel it sits
// on, and no row expects both panels selected, because choosing one drops the other.
void TestFeedbackForm::panelSelection_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("like");
    QTest::addColumn<bool>("dislike");

    QTest::newRow("at first neither") << QStringList() << false << false;
    QTest::newRow("like face") << QStringList { "Image1" } << true << false;
    QTest::newRow("like panel") << QStringList { "Panel4" } << true << false;
    QTest::newRow("dislike face") << QStringList { "Image2" } << false << true;
    QTest::newRow("dislike panel") << QStringList { "Panel5" } << false << true;
    QTest::newRow("like then dislike") << QStringList { "Image1", "Panel5" } << false << true;
    QTest::newRow("dislike then like") << QStringList { "Image2", "Panel4" } << true << false;
    // The second click lands on the face of the panel that is already selected. It must not switch
    // the choice off again.
    QTest::newRow("selected clicked again stays") << QStringList { "Panel4", "Image1" } << true << false;
    QTest::newRow("back and forth") << QStringList { "Image1", "Image2", "Image1" } << true << false;
}

void TestFeedbackForm::panelSelection()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, like);
    QFETCH(bool, dislike);

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    for (const QString &name : clicks)
        QTest::mouseClick(partWidget(form, name), Qt::LeftButton);

    // Colours are compared with the form's own palette instead of fixed values, so the test does
    // not depend on the desktop theme.
    const QPalette pal = form.palette();
    const auto check = [&](const char *name, bool selected) {
        auto *panel = part<QLabel>(&form, name);
        QCOMPARE(panel->palette().color(QPalette::Window),
            pal.color(selected ? QPalette::Highlight : QPalette::Button));
        QCOMPARE(panel->palette().color(QPalette::WindowText),
            pal.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
        QCOMPARE(panel->frameShadow(), selected ? QFrame::Sunken : QFrame::Raised);
        // Without this flag a label does not paint its Window colour, and the highlight would be
        // invisible although the palette is right.
        QVERIFY(panel->autoFillBackground());
    };
    check("Panel4", like);
    // A failed QCOMPARE inside the lambda leaves the lambda alone, so the test has to ask for
    // itself and stop here.
    if (QTest::currentTestFailed())
        return;
    check("Panel5", dislike);
}

// The text sent is the sentence of the chosen panel, a "\r", then the memo trimmed at both ends.
// With a choice, the "\r" is there even when the memo is empty; without one, the memo goes alone.
// Line breaks inside the memo stay \n.
void TestFeedbackForm::feedbackText_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("sent"); // empty: nothing may be sent

    QTest::newRow("like, empty memo") << QStringList { "Image1" } << ""
                                      << "I like it!\r";
    QTest::newRow("dislike, memo trimmed") << QStringList { "Panel5" } << "  too loud \n\n"
                                           << "I dislike it!\rtoo loud";
    QTest::newRow("changed mind") << QStringList { "Image2", "Image1" } << "love the colours"
                                  << "I like it!\rlove the colours";
    QTest::newRow("memo only, inner breaks kept") << QStringList() << "\tFirst line\nsecond line  "
                                                  << "First line\nsecond line";
    QTest::newRow("non-ASCII") << QStringList { "Image1" } << "Très bien — 👍"
                               << "I like it!\rTrès bien — 👍";
    QTest::newRow("neither, spaces only") << QStringList() << "   \n  \t "
                                          << "";
    QTest::newRow("neither, empty") << QStringList() << ""
                                    << "";
}

void TestFeedbackForm::feedbackText()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, memo);
    QFETCH(QString, sent);

    TestHttpServer server;
    server.setReply(200, "OK\n");
    identity.MakerHost = hostFor(server.port());

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    for (const QString &name : clicks)
        QTest::mouseClick(partWidget(form, name), Qt::LeftButton);
    part<QPlainTextEdit>(&form, "Memo1")->setPlainText(memo);

    // Created just before the click, so that whatever it catches was caused by the click.
    BoxCatcher catcher;
    auto *send = part<QPushButton>(&form, "BitBtn1");
    QTest::mouseClick(send, Qt::LeftButton);

    if (sent.isEmpty()) {
        // Nothing starts: no post under way, no box, no connection, the dialog stays.
        QVERIFY(!form.isPosting());
        QVERIFY(send->isEnabled());
        // Gives a post started by mistake the time to reach the server. Without the wait, the
        // counts below would be 0 in either case.
        QTest::qWait(300);
        QCOMPARE(catcher.boxes.size(), 0);
        QCOMPARE(server.connectionCount(), 0);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(form.isVisible());
        return;
    }

    // The QTRY macros run the event loop while they wait, which the catcher's timer needs in order
    // to fire.
    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, PostWaitMs);
    QCOMPARE(catcher.boxes[0].title, QStringLiteral("Success"));
    QCOMPARE(server.requestCount(), 1);
    // The index is good because the count above was 1; on any other count QCOMPARE has already
    // left the test.
    QCOMPARE(feedbackField(server.requests()[0]), sent);
}

void TestFeedbackForm::fieldsInOrder_data()
{
    QTest::addColumn<QString>("typedEmail");
    QTest::addColumn<QString>("sentEmail"); // empty: no "email" field

    QTest::newRow("no address") << ""
                                << "";
    // Blanks are trimmed away to nothing, which counts as no address rather than as an invalid
    // one.
    QTest::newRow("blank address") << "    "
                                   << "";
    QTest::newRow("address") << "parent@example.com"
                             << "parent@example.com";
    QTest::newRow("address with spaces around") << "  mum+toy@mail.example.org "
                                                << "mum+toy@mail.example.org";
}

void TestFeedbackForm::fieldsInOrder()
{
    QFETCH(QString, typedEmail);
    QFETCH(QString, sentEmail);

    TestHttpServer server;
    server.setReply(200, "OK\n");
    identity.MakerHost = hostFor(server.port());

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    QTest::mouseClick(partWidget(form, "Image2"), Qt::LeftButton);
    auto *memo = part<QPlainTextEdit>(&form, "Memo1");
    memo->setFocus();
    // The space, &, =, ;, % and + have a meaning of their own in a form-encoded body. One left
    // unescaped would split the field or change its text.
    QTest::keyClicks(memo, "a & b = c; 100% fun+");
    auto *edit = part<QLineEdit>(&form, "Edit1");
    edit->setFocus();
    QTest::keyClicks(edit, typedEmail);

    BoxCatcher catcher;
    QTest::mouseClick(part<QPushButton>(&form, "BitBtn1"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, PostWaitMs);
    QCOMPARE(catcher.boxes[0].title, QStringLiteral("Success"));

    QCOMPARE(server.requestCount(), 1);
    const TestHttpServer::Request request = server.requests()[0];
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/php/feedback.php"));

    // Lists compare position by position, so the order of the fields is part of what is checked.
    // The address comes last, and without one the field is left out instead of being sent empty.
    QList<QPair<QString, QString>> expected {
        { "cmd", "feedback" },
        { "appname", playWindowTitle() },
        { "version", identity.AppVersion },
        { "feedback", "I dislike it!\ra & b = c; 100% fun+" },
    };
    if (!sentEmail.isEmpty())
        expected.append({ "email", sentEmail });
    QCOMPARE(request.fields, expected);
}

void TestFeedbackForm::invalidEmailIsNotSent()
{
    TestHttpServer server;
    server.setReply(200, "OK\n");
    identity.MakerHost = hostFor(server.port());

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    auto *memo = part<QPlainTextEdit>(&form, "Memo1");
    memo->setPlainText(QStringLiteral("more animals please"));
    auto *edit = part<QLineEdit>(&form, "Edit1");
    // There is no dot after the at sign, so the address fails even once it is trimmed. The blanks
    // must still be in the field at the end: trimming may not change what the user typed.
    edit->setText(QStringLiteral(" dad@home "));

    BoxCatcher catcher;
    QTest::mouseClick(part<QPushButton>(&form, "BitBtn1"), Qt::LeftButton);
    // A short wait is enough, as the refusal comes before any network work.
    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, 2000);
    QCOMPARE(catcher.boxes[0].title, QStringLiteral("Failure"));
    QCOMPARE(catcher.boxes[0].text, QStringLiteral("Invalid e-mail address!"));
    QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
    QVERIFY(catcher.boxes[0].modal);
    QCOMPARE(server.connectionCount(), 0);
    QVERIFY(form.isVisible());
    QCOMPARE(memo->toPlainText(), QStringLiteral("more animals please"));
    QCOMPARE(edit->text(), QStringLiteral(" dad@home "));
}

// Success takes both a good status and a body that is exactly "OK" once trimmed, in capitals. The
// whole body counts, not its first line, so "OK\nbut not stored\n" is a failure, and so is "OK"
// under status 500.
void TestFeedbackForm::replyOutcome_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");

    QTest::newRow("OK and a line break") << true << 200 << QByteArray("OK\n") << true;
    QTest::newRow("bare OK") << true << 200 << QByteArray("OK") << true;
    QTest::newRow("OK among spaces and CR LF") << true << 200 << QByteArray("  OK \r\n\r\n") << true;
    QTest::newRow("other reply") << true << 200 << QByteArray("ERROR\n") << false;
    QTest::newRow("lower case ok") << true << 200 << QByteArray("ok\n") << false;
    QTest::newRow("OK then more") << true << 200 << QByteArray("OK\nbut not stored\n") << false;
    QTest::newRow("empty reply") << true << 200 << QByteArray() << false;
    QTest::newRow("error status saying OK") << true << 500 << QByteArray("OK\n") << false;
    QTest::newRow("not found") << true << 404 << QByteArray("<html>gone</html>") << false;
    QTest::newRow("no server") << false << 0 << QByteArray() << false;
}

void TestFeedbackForm::replyOutcome()
{
    QFETCH(bool, serverUp);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, success);

    std::unique_ptr<TestHttpServer> server;
    if (serverUp) {
        server = std::make_unique<TestHttpServer>();
        server->setReply(status, body);
        identity.MakerHost = hostFor(server->port());
    } else {
        // The host has to be replaced here as well, or the form would post to the address left by
        // an earlier row.
        identity.MakerHost = hostFor(closedPort());
    }

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    QTest::mouseClick(partWidget(form, "Image1"), Qt::LeftButton);
    auto *memo = part<QPlainTextEdit>(&form, "Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("  The bear picture made her laugh!"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("Thanks  "));
    // The blanks at both ends are on purpose: after a failure the memo must still have them, which
    // shows that trimming for the post works on a copy.
    const QString typed = QStringLiteral("  The bear picture made her laugh!\n\nThanks  ");
    QCOMPARE(memo->toPlainText(), typed);
    auto *edit = part<QLineEdit>(&form, "Edit1");
    edit->setText(QStringLiteral(" grandpa@example.net "));
    auto *send = part<QPushButton>(&form, "BitBtn1");

    BoxCatcher catcher;
    QTest::mouseClick(send, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, PostWaitMs);
    // A copy, so it stays valid if another box is appended and the list moves its elements.
    const BoxCatcher::Box box = catcher.boxes[0];
    QVERIFY(box.modal);
    QCOMPARE(box.parent, &form);
    // An answer with a bad status must not lead to a second post, so the count is 1 for the 500
    // and 404 rows too.
    if (server)
        QCOMPARE(server->requestCount(), 1);

    if (success) {
        QCOMPARE(box.title, QStringLiteral("Success"));
        QCOMPARE(box.text, SuccessText);
        QCOMPARE(box.icon, QMessageBox::Information);
        // The form closes after its box has been dismissed, so this may take another turn of the
        // event loop.
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 1000);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(box.title, QStringLiteral("Failure"));
        QCOMPARE(box.text, FailureText);
        QCOMPARE(box.icon, QMessageBox::Critical);
        // Everything stays for another try.
        QTest::qWait(100);
        QVERIFY(form.isVisible());
        QCOMPARE(memo->toPlainText(), typed);
        QCOMPARE(edit->text(), QStringLiteral(" grandpa@example.net "));
        QCOMPARE(part<QLabel>(&form, "Panel4")->frameShadow(), QFrame::Sunken);
        QVERIFY(send->isEnabled());
        QVERIFY(!form.isPosting());
    }
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // Checked last, after the waits above, so that a late second box would be counted.
    QCOMPARE(catcher.boxes.size(), 1);
}

void TestFeedbackForm::busyWhilePosting()
{
    TestHttpServer server;
    server.setReply(200, "OK\n");
    // Long enough for the checks made while the post is under way: up to 700 ms for the click and
    // up to 500 ms for the ticks make 1200, which leaves 300 for the rest.
    server.setReplyDelay(1500);
    identity.MakerHost = hostFor(server.port());

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    part<QPlainTextEdit>(&form, "Memo1")->setPlainText(QStringLiteral("once only"));
    auto *edit = part<QLineEdit>(&form, "Edit1");
    auto *send = part<QPushButton>(&form, "BitBtn1");

    BoxCatcher catcher;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(send, Qt::LeftButton);
    // The click returns at once: the post runs elsewhere.
    QVERIFY2(clock.elapsed() < 700, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(form.isPosting());
    QVERIFY(!send->isEnabled());
    // Makes sure there is a cursor before the next line follows the pointer.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // The UI thread keeps running its timers while the server makes us wait.
    int ticks = 0;
    // Declared after the counter, so it is destroyed first and its lambda cannot touch a counter
    // that is gone. At 20 ms a tick, five ticks take about 100 ms.
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 5, 500);
    // Still posting, so the ticks were counted during the post and not after it.
    QVERIFY(form.isPosting());

    // A second click, Enter (the default button) and attempts to close change nothing.
    QTest::mouseClick(send, Qt::LeftButton);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    form.close();
    QVERIFY(form.isVisible());

    QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, PostWaitMs);
    QCOMPARE(catcher.boxes[0].title, QStringLiteral("Success"));
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 1000);
    // Leaves time for a second post or box, caused by the extra click or the Enter key, to show
    // before the counts are compared.
    QTest::qWait(200);
    QCOMPARE(server.requestCount(), 1);
    QCOMPARE(catcher.boxes.size(), 1);
    QVERIFY(!form.isPosting());
}

// One row for each widget that can hold the focus, because a key goes to that widget first and an
// editor could keep Escape for itself.
void TestFeedbackForm::escapeClosesWithoutSending_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("memo") << "Memo1";
    QTest::newRow("address") << "Edit1";
    QTest::newRow("send button") << "BitBtn1";
}

void TestFeedbackForm::escapeClosesWithoutSending()
{
    QFETCH(QString, focus);

    TestHttpServer server;
    server.setReply(200, "OK\n");
    identity.MakerHost = hostFor(server.port());

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    QTest::mouseClick(partWidget(form, "Image1"), Qt::LeftButton);
    part<QPlainTextEdit>(&form, "Memo1")->setPlainText(QStringLiteral("ready to go"));

    BoxCatcher catcher;
    QWidget *target = partWidget(form, focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    // No wait is needed: keyClick() delivers the key directly, and the dialog has handled it by
    // the time the call returns.
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QTest::qWait(200);
    QCOMPARE(server.connectionCount(), 0);
    QCOMPARE(catcher.boxes.size(), 0);
}

// A paste may fill the free room, and selected characters count as free because the paste replaces
// them. What does not fit is cut from the end of the pasted text, while the text already in the
// memo stays whole.
void TestFeedbackForm::memoLimitOnPaste_data()
{
    QTest::addColumn<int>("initial"); // characters 'a' already in the memo
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected"); // characters selected from the cursor on
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    const int max = TFeedbackForm::MemoMaxLength;
    const QString a(1, 'a');
    QTest::newRow("fits") << 10 << 5 << 0 << "xyz" << a.repeated(5) + "xyz" + a.repeated(5);
    QTest::newRow("too long into empty memo")
        << 0 << 0 << 0 << QString(max + 50, 'x') + "END" << QString(max, 'x');
    // The fixed numbers go with a limit of 10000: 6000 characters are there, so 4000 fit, which
    // are "0123" and 3996 times x.
    QTest::newRow("too long in the middle keeps its beginning")
        << 6000 << 3000 << 0 << "0123" + QString(5000, 'x')
        << a.repeated(3000) + "0123" + QString(4000 - 4, 'x') + a.repeated(3000);
    // The memo is full, but the 10 selected characters make room for 10 of the 13 pasted ones, so
    // "ABC" is lost. Behind the selection, max - 110 characters remain.
    QTest::newRow("full memo, over a selection")
        << max << 100 << 10 << "0123456789ABC" << a.repeated(100) + "0123456789" + a.repeated(max - 110);
    QTest::newRow("full memo, nothing selected") << max << max << 0 << "more" << a.repeated(max);
    // There is room for 3 UTF-16 units. "xy" takes 2 and the emoji needs 2 more, so it is dropped
    // whole instead of leaving half a pair, and one unit stays free.
    QTest::newRow("cut between a surrogate pair")
        << max - 3 << max - 3 << 0 << "xy😀z" << a.repeated(max - 3) + "xy";
}

void TestFeedbackForm::memoLimitOnPaste()
{
    QFETCH(int, initial);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);

    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    auto *memo = part<QPlainTextEdit>(&form, "Memo1");
    const QString before(initial, 'a');
    memo->setPlainText(before);
    QTextCursor c = memo->textCursor();
    c.setPosition(cursor);
    // KeepAnchor leaves the anchor at the first position, which selects the characters in between;
    // with 0 selected it is a plain cursor.
    c.setPosition(cursor + selected, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so without this call the memo would keep its old cursor.
    memo->setTextCursor(c);

    QApplication::clipboard()->setText(pasted);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // The sizes are compared first because a wrong length is easier to read in a failure than two
    // texts of thousands of characters.
    QCOMPARE(memo->toPlainText().size(), expected.size());
    QCOMPARE(memo->toPlainText(), expected);

    // One undo takes the whole (cut) paste back.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    // setPlainText() clears the undo history, so the paste is the one step there is to undo. Where
    // nothing fitted, the undo must leave the text as it was.
    QCOMPARE(memo->toPlainText(), before);
}

void TestFeedbackForm::memoLimitOnTyping()
{
    const int max = TFeedbackForm::MemoMaxLength;
    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    auto *memo = part<QPlainTextEdit>(&form, "Memo1");
    // Two below the limit, so "x" and "y" go in while "z" and the Return key are refused.
    memo->setPlainText(QString(max - 2, 'a'));
    memo->setFocus();
    QTextCursor c = memo->textCursor();
    // The cursor stands inside the text so that the test also notices if typing at the limit
    // pushes characters off the end.
    c.setPosition(10);
    memo->setTextCursor(c);

    QTest::keyClicks(memo, "xyz");
    QTest::keyClick(memo, Qt::Key_Return);
    const QString expected = QString(10, 'a') + "xy" + QString(max - 12, 'a');
    QCOMPARE(memo->toPlainText(), expected);
    // Two characters went in at position 10; the refused keys must not move the cursor.
    QCOMPARE(memo->textCursor().position(), 12);

    // Room again once something is deleted.
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    // Backspace took the "y" and the line break fills its place, so 10 + 2 + (max - 12) is the
    // limit again.
    QCOMPARE(memo->toPlainText(), QString(10, 'a') + "x\n" + QString(max - 12, 'a'));
}

void TestFeedbackForm::emailLimit()
{
    BackgroundWork work;
    TFeedbackForm form(identity, work);
    openForm(form);
    auto *edit = part<QLineEdit>(&form, "Edit1");
    edit->setFocus();
    // The row of 120 letters has to be longer than the limit for the test to mean anything; the
    // surplus keys are ignored.
    QTest::keyClicks(edit, QString(120, 'e'));
    QCOMPARE(edit->text(), QString(TFeedbackForm::EmailMaxLength, 'e'));
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestFeedbackForm)
#include "tst_feedbackform.moc"
