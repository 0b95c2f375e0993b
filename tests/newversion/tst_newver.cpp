/*
 * Drives the update notice through its whole life on an offscreen screen: it grows into the
 * corner, is dragged or clicked, and closes on request or when its countdown runs out. main()
 * describes the screen before the application exists, because the expected positions are fixed
 * numbers. Before each test init() restores the download address and empties the catcher;
 * newNotice() or shownNotice() then builds a notice from the shared identity and address, and
 * cleanup() deletes one that is left over. A closed notice deletes itself, so the tests hold it in
 * a QPointer and take null as the sign that it has gone.
 */
#include "checker.h"
#include "dragtomove.h"
#include "newver.h"
#include "part.h"
#include "toyidentity.h"
#include "urlcatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

namespace {

// Sends a mouse event to `target` the way the window system would deliver it.
void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button, const QPoint &local)
{
    // Qt reports the buttons held after the event, so a release of the one button leaves none; a
    // move names no button of its own and shows it only as held.
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // Delivered at once, not queued, so a caller can check the effect on its next line.
    QApplication::sendEvent(target, &event);
}

} // namespace

// The notice on the offscreen platform with one 1920 x 1080 screen (set up in main below).
class TestNewVer : public QObject
{
    Q_OBJECT

    UrlCatcher catcher { { "http", "https", "file", "javascript" } };

    AppIdentity identity;
    // Read when a notice is built, so a test that wants another address sets it before calling
    // newNotice() or shownNotice().
    QString downloadURL;

    // A notice for version 1.3, as the update check opens it.
    TNewVer *newNotice(QWidget *parent = nullptr) const
    {
        return new TNewVer(identity, QStringLiteral("1.3"), downloadURL, parent);
    }

    // A notice that has finished growing into view.
    TNewVer *shownNotice(QWidget *parent = nullptr) const
    {
        auto *notice = newNotice(parent);
        // Being visible is not enough, since the notice shows while still small; only the final
        // geometry gives stable places to click. The wait runs the event loop that the notice's
        // timers need. On a timeout the caller gets null and checks for it.
        if (!QTest::qWaitFor(
                [&] { return notice->isVisible() && notice->geometry() == notice->homeGeometry(); }, 2000))
            return nullptr;
        return notice;
    }

private slots:
    void initTestCase()
    {
        // Fails early if the platform did not take the screen described in main(), as the corner
        // positions below would then all be wrong.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
        identity = toyIdentity();
        identity.MakerHost = QStringLiteral("plimzy.example");
    }

    void cleanupTestCase() { }

    void init()
    {
        catcher.opened.clear();
        downloadURL = QStringLiteral("https://downloads.example/plimzy-1.3.exe");
    }

    // Runs after a failed test too, so a notice left open cannot carry its timers into the next
    // one. The cast gives null for other windows, and deleting null does nothing.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            delete qobject_cast<TNewVer *>(w);
    }

    void design()
    {
        // No events are processed in this test, so even the 1 ms start timer cannot fire and the
        // notice is seen as it was built.
        QPointer<TNewVer> notice = newNotice();
        QVERIFY(!notice->isVisible()); // it appears a moment later, on its start timer
        QCOMPARE(notice->closeCountdown(), 11);
        // These flags and attributes let the notice float above the play window without taking the
        // keyboard from it; keepsTheFocusAway() checks the result.
        const Qt::WindowFlags flags = notice->windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(notice->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(notice->testAttribute(Qt::WA_DeleteOnClose));

        // Five pixels from the top and right edges: 1920 - 320 - 5 = 1595.
        QCOMPARE(notice->homeGeometry(), QRect(1595, 5, 320, 68));

        // The other tests find these children by object name, so renaming one in the notice breaks
        // them.
        for (const char *name : { "Panel1", "Panel2", "Panel3" })
            QVERIFY2(notice->findChild<QWidget *>(name), name);
        auto *image = notice->findChild<QLabel *>("Image1");
        auto *heading = notice->findChild<QLabel *>("Label1");
        auto *link = notice->findChild<QLabel *>("Label2");
        auto *close = notice->findChild<QPushButton *>("Button1");
        QVERIFY(image && heading && link && close);
        QCOMPARE(image->size(), QSize(60, 60));
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(heading->text(), "UPDATE AVAILABLE");
        QVERIFY(heading->font().bold());
        QCOMPARE(link->text(), "Click to download Plimzy 1.3");
        QVERIFY(link->font().underline());
        QVERIFY(link->wordWrap());
        QCOMPARE(link->textFormat(), Qt::PlainText);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(close->size(), QSize(22, 22));
        QVERIFY(!close->icon().isNull());

        // Only the start timer is checked as running here; appears() checks that it has stopped
        // and the other two run once the notice is in place.
        QVERIFY(part<QTimer>(notice, "TimerStart")->isActive());
        QCOMPARE(part<QTimer>(notice, "TimerStart")->interval(), 1);
        QCOMPARE(part<QTimer>(notice, "TimerClose")->interval(), 1000);
        QCOMPARE(part<QTimer>(notice, "TimerLink")->interval(), 100);
        delete notice;
    }

    // It grows from its centre over about 100 ms into the top-right corner.
    void appears()
    {
        // Started before the notice is built, so both times below include its construction.
        QElapsedTimer clock;
        clock.start();
        QPointer<TNewVer> notice = newNotice();
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 500);
        const qint64 visibleAfter = clock.elapsed();
        // Has to be read while the growth is still going on, or the size check below would see the
        // full 320 x 68.
        const QRect first = notice->geometry();
        QVERIFY2(first.width() < 320 && first.height() < 68,
            qPrintable(QString("%1x%2").arg(first.width()).arg(first.height())));
        // The final centre is at x = 1754. Whole-pixel sizes on the way there can shift it by one.
        QVERIFY(qAbs(first.center().x() - QRect(1595, 5, 320, 68).center().x()) <= 1);
        QTRY_COMPARE_WITH_TIMEOUT(notice->geometry(), QRect(1595, 5, 320, 68), 1000);
        const qint64 fullAfter = clock.elapsed();
        qInfo("visible after %lld ms, full size after %lld ms", visibleAfter, fullAfter);
        QVERIFY(visibleAfter < 200);
        // The last frames may round to the final size a little before the animation ends; an
        // instant jump would be full size within a frame or two.
        QVERIFY2(
            fullAfter >= TNewVer::AnimationMs / 2 && fullAfter < 600, qPrintable(QString::number(fullAfter)));
        QVERIFY(!part<QTimer>(notice, "TimerStart")->isActive());
        QVERIFY(part<QTimer>(notice, "TimerClose")->isActive());
        QVERIFY(part<QTimer>(notice, "TimerLink")->isActive());
    }

    void keepsTheFocusAway()
    {
        QWidget play;
        play.setWindowTitle("play");
        play.resize(400, 300);
        play.show();
        play.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&play));
        // The parent owns the notice, which still has to be a window of its own; both are checked
        // below. When `play` goes out of scope it deletes the notice.
        QPointer<TNewVer> notice = shownNotice(&play);
        QVERIFY(notice);
        // Gives a late activation time to arrive before the focus is checked.
        QTest::qWait(50);
        QCOMPARE(QApplication::activeWindow(), &play);
        QVERIFY(!notice->isActiveWindow());
        QVERIFY(notice->isWindow());
        QCOMPARE(notice->parentWidget(), &play);
    }

    void linkOpens_data()
    {
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<QUrl>("opened");
        QTest::newRow("http") << "http://downloads.example/plimzy-1.3.exe"
                              << QUrl("http://downloads.example/plimzy-1.3.exe");
        QTest::newRow("https") << "https://downloads.example/get?v=1.3&os=linux"
                               << QUrl("https://downloads.example/get?v=1.3&os=linux");
        QTest::newRow("empty") << QString() << QUrl("http://plimzy.example");
        QTest::newRow("file path") << "/tmp/plimzy-setup.sh" << QUrl("http://plimzy.example");
        QTest::newRow("file URL") << "file:///etc/passwd" << QUrl("http://plimzy.example");
        QTest::newRow("script") << "javascript:alert(1)" << QUrl("http://plimzy.example");
        QTest::newRow("scheme in capitals") << "HTTP://downloads.example/" << QUrl("http://plimzy.example");
        QTest::newRow("blank before the scheme")
            << " https://downloads.example/" << QUrl("http://plimzy.example");
    }

    void linkOpens()
    {
        QFETCH(QString, downloadUrl);
        QFETCH(QUrl, opened);
        downloadURL = downloadUrl;
        QPointer<TNewVer> notice = shownNotice();
        QVERIFY(notice);
        QTest::mouseClick(part<QLabel>(notice, "Label2"), Qt::LeftButton, {},
            part<QLabel>(notice, "Label2")->rect().center());
        // Comparing the whole list also shows that nothing else was opened. There is no wait, so
        // the link has to open during the click itself.
        QCOMPARE(catcher.opened, QList<QUrl> { opened });
        QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), 1000);
    }

    void rightClickOnLinkOpensNothing()
    {
        QPointer<TNewVer> notice = shownNotice();
        QVERIFY(notice);
        QTest::mouseClick(part<QLabel>(notice, "Label2"), Qt::RightButton, {},
            part<QLabel>(notice, "Label2")->rect().center());
        QTest::qWait(50);
        QVERIFY(catcher.opened.isEmpty());
        QVERIFY(notice);
    }

    void closeButton()
    {
        QPointer<TNewVer> notice = shownNotice();
        QVERIFY(notice);
        QTest::mouseClick(part<QPushButton>(notice, "Button1"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), 1000);
        QVERIFY(catcher.opened.isEmpty());
    }

    void linkColourFollowsThePointer()
    {
        QPointer<TNewVer> notice = shownNotice();
        QVERIFY(notice);
        const QColor highlight = notice->palette().color(QPalette::Highlight);
        const QColor text = notice->palette().color(QPalette::WindowText);
        // If the two colours were equal, the checks below would pass without any change of colour.
        QVERIFY(highlight != text);
        auto linkColour
            = [&] { return part<QLabel>(notice, "Label2")->palette().color(QPalette::WindowText); };

        QCursor::setPos(
            part<QLabel>(notice, "Label2")->mapToGlobal(part<QLabel>(notice, "Label2")->rect().center()));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(linkColour(), highlight, 500);
        qInfo("highlighted after %lld ms", clock.elapsed());
        // One 100 ms tick and the poll's own step; a loaded machine may add a little. A slower
        // hover timer would miss this by far.
        QVERIFY2(clock.elapsed() <= 300, qPrintable(QString::number(clock.elapsed())));

        // The picture is still inside the notice, so this shows that the highlight depends on the
        // link and not on the notice as a whole.
        QCursor::setPos(
            part<QLabel>(notice, "Image1")->mapToGlobal(part<QLabel>(notice, "Image1")->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(linkColour(), text, 500);
        QCursor::setPos(QPoint(10, 500));
        // Longer than one 100 ms tick, so the colour has been looked at again with the pointer
        // outside the notice.
        QTest::qWait(150);
        QCOMPARE(linkColour(), text);
    }

    void dragToMove_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("form, left") << "" << Qt::LeftButton << true;
        QTest::newRow("picture, left") << "Image1" << Qt::LeftButton << true;
        QTest::newRow("heading, middle") << "Label1" << Qt::MiddleButton << true;
        QTest::newRow("panel 1") << "Panel1" << Qt::LeftButton << true;
        QTest::newRow("close button panel") << "Panel3" << Qt::LeftButton << true;
        QTest::newRow("picture, right") << "Image1" << Qt::RightButton << false;
        // The link is kept out of dragging because a left click on it opens the download.
        QTest::newRow("link") << "Label2" << Qt::LeftButton << false;
    }

    void dragToMove()
    {
        QFETCH(QString, surface);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, moves);
        QPointer<TNewVer> notice = shownNotice();
        QVERIFY(notice);
        QWidget *target = surface.isEmpty() ? notice.data() : notice->findChild<QWidget *>(surface);
        QVERIFY(target);
        const QPoint start = notice->pos();
        const QPoint grip = QPoint(5, 5);
        sendMouse(target, QEvent::MouseButtonPress, button, grip);
        // Only rules out a drag that should not start; that a wanted one did start is checked
        // after the moves.
        QVERIFY(!notice->findChild<DragToMove *>()->dragging || moves);
        // Each event's global position is where the pointer is; the window follows it.
        const QPoint p0 = target->mapToGlobal(grip);
        // Both offsets count from the press point, so the window ends at (-100, 40) from its
        // start. Code that added up the steps would end at (-130, 50).
        for (const QPoint &p : { p0 + QPoint(-30, 10), p0 + QPoint(-100, 40) }) {
            // Built by hand because sendMouse() derives the global position from the local one,
            // which changes as the window moves. After the first move the second point lies at the
            // grip plus (-70, 30) in a dragged target.
            QMouseEvent move(QEvent::MouseMove, QPointF(target->mapFromGlobal(p)), QPointF(p), Qt::NoButton,
                button, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        QCOMPARE(notice->pos(), moves ? start + QPoint(-100, 40) : start);
        QCOMPARE(notice->findChild<DragToMove *>()->dragging, moves);
        sendMouse(target, QEvent::MouseButtonRelease, button, grip);
        // A press and release on the link can close the notice, so the pointer is tested before
        // use.
        if (notice)
            QVERIFY(!notice->findChild<DragToMove *>()->dragging);
    }

    // The eleventh tick of the one-second countdown closes it, shrinking to its centre.
    void countdownClosesIt()
    {
        QElapsedTimer clock;
        clock.start();
        QPointer<TNewVer> notice = shownNotice();
        QVERIFY(notice);
        QRect lastSeen;
        qint64 lastCountdown = -1;
        // Nothing can be asked of the notice once it is deleted, so this samples it every 5 ms and
        // the last values seen are checked afterwards. It is declared after the variables its
        // handler writes to and so is destroyed before them.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (notice) {
                lastSeen = notice->geometry();
                lastCountdown = notice->closeCountdown();
            }
        });
        watch.start(5);
        // Ten ticks leave it open; a loaded machine may fire them a little late.
        QTRY_COMPARE_WITH_TIMEOUT(notice->closeCountdown(), 1, 12000);
        QVERIFY(notice);
        // Leaves room for the last one-second tick and the shrinking that follows it.
        QTRY_VERIFY_WITH_TIMEOUT(notice.isNull(), 2500);
        const qint64 took = clock.elapsed();
        qInfo("closed after %lld ms", took);
        // Qt's coarse timers may fire a little early; closing a tick too soon would be ~10000.
        QVERIFY2(took >= 10500 && took < 13500, qPrintable(QString::number(took)));
        // The count went from 11 to 0 before the notice was deleted, and the width below shows
        // that it was already shrinking.
        QCOMPARE(lastCountdown, 0);
        QVERIFY2(lastSeen.width() < 320, qPrintable(QString::number(lastSeen.width())));
        QVERIFY(qAbs(lastSeen.center().x() - QRect(1595, 5, 320, 68).center().x()) <= 2);
    }
};

// Written out instead of QTEST_MAIN because the platform must be set before QApplication is
// constructed, which is when Qt loads it.
int main(int argc, char *argv[])
{
    // One 1920 x 1080 screen, as wide as the corner position is usually checked on.
    QTemporaryFile config(QDir::tempPath() + "/offscreen-XXXXXX.json");
    // The file gets its real name only when it is opened.
    if (!config.open())
        return 1;
    config.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes the text out for the platform to read. The file stays on disk until `config`
    // is destroyed, which is after the application, as it was declared first.
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TestNewVer test;
    // The number of failed tests becomes the exit status, so zero means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_newver.moc"
