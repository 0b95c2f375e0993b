// The play window on a desktop of two screens whose primary one does not start at 0,0: a
// screen to the right of another, as a laptop beside a larger monitor may be set up, and the
// play surface on the other screen. Runs on the offscreen platform with two screens of its
// own.
#include "altf4closer.h"
#include "appform.h"
#include "part.h"
#include "playsurface.h"
#include "screencoverage.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMovie>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <cstdlib>
#include <memory>

namespace {

// The window's screen, the primary one, lies right of the other. The offscreen platform
// makes the screen first by name its primary one.
const QRect PrimaryScreen(1280, 0, 1600, 1200);
const QRect LeftScreen(0, 0, 1280, 1024);

} // namespace

class TestAppFormScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TAppForm> form;

    PlaySurface *onlySurface() const
    {
        const std::vector<PlaySurface *> surfaces = form->coverage()->surfaces();
        return surfaces.size() == 1 ? surfaces.front() : nullptr;
    }

    QList<QLabel *> liveLetters() const
    {
        QList<QLabel *> letters;
        for (QLabel *label : form->LetterLabels)
            if (label)
                letters << label;
        return letters;
    }

    static QScreen *leftScreen()
    {
        for (QScreen *screen : QGuiApplication::screens())
            if (screen->geometry() == LeftScreen)
                return screen;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), PrimaryScreen);
    }

    void init()
    {
        form = std::make_unique<TAppForm>(QCoreApplication::applicationFilePath());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void windowCoversItsOwnScreen()
    {
        QCOMPARE(form->screen(), QGuiApplication::primaryScreen());
        QCOMPARE(form->geometry(), PrimaryScreen);
    }

    void stampCountsFromItsScreensCorner_data()
    {
        // The pointer on the window's screen, from that screen's top-left corner; negative
        // coordinates count back from the client area's right or bottom edge.
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        const int W = 241, H = 249;
        QTest::newRow("10 px from the screen's left/top") << QPoint(10, 10) << QPoint(10, 10);
        QTest::newRow("exactly at half") << QPoint(W / 2, H / 2) << QPoint(W / 2, H / 2);
        QTest::newRow("middle: centred") << QPoint(500, 300) << QPoint(500 - W / 2, 300 - H / 2);
        QTest::newRow("within W of the far edge") << QPoint(-100, -100) << QPoint(-100 - W, -100 - H);
    }

    // The picture sits where it would on a screen at 0,0: relative to the client area, the
    // pointer's position on its screen, so it shows below the pointer by the menu bar.
    void stampCountsFromItsScreensCorner()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        const QSize client = form->clientArea()->size();
        const QPoint onScreen(pointer.x() < 0 ? client.width() + pointer.x() : pointer.x(),
            pointer.y() < 0 ? client.height() + pointer.y() : pointer.y());
        QCursor::setPos(PrimaryScreen.topLeft() + onScreen);
        QTest::mousePress(part<QLabel>(form.get(), "Image1"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(part<QLabel>(form.get(), "Image2")->isVisible());
        QCOMPARE(part<QLabel>(form.get(), "Image2")->pos(), onScreen + (expected - pointer));
        // Where that leaves it on the screen: below the pointer by the menu bar, never on the
        // other screen.
        const QPoint global = part<QLabel>(form.get(), "Image2")->mapToGlobal(QPoint(0, 0));
        QVERIFY2(PrimaryScreen.contains(global),
            qPrintable(QStringLiteral("%1,%2").arg(global.x()).arg(global.y())));
        QCOMPARE(form->clientArea()->mapToGlobal(QPoint(0, 0)).y() - PrimaryScreen.y(),
            part<QMenuBar>(form.get(), "MainMenu1")->height());
    }

    // The other screen is the toy's too: the tile over all of it, nothing for the parent.
    void theOtherScreenHasAPlaySurface()
    {
        PlaySurface *surface = onlySurface();
        QVERIFY(surface);
        QVERIFY(surface->isVisible());
        QCOMPARE(surface->screen(), leftScreen());
        QCOMPARE(surface->geometry(), LeftScreen);
        QVERIFY(surface->isFullScreen());
        QVERIFY(surface->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(!surface->findChild<QMenuBar *>());
        QVERIFY(!surface->findChild<QStatusBar *>());
        const QImage tile(QStringLiteral(":/images/tile.png"));
        const QImage picture = surface->grab().toImage();
        for (const QPoint p : { QPoint(0, 0), QPoint(57, 3), QPoint(1279, 1023) })
            QCOMPARE(picture.pixel(p), tile.pixel(p.x() % 50, p.y() % 50));
    }

    void stampOnASurfaceCountsFromItsCorner_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        const int W = 241, H = 249;
        QTest::newRow("10 px from the left/top") << QPoint(10, 10) << QPoint(10, 10);
        QTest::newRow("exactly at half") << QPoint(W / 2, H / 2) << QPoint(W / 2, H / 2);
        QTest::newRow("middle: centred") << QPoint(500, 300) << QPoint(500 - W / 2, 300 - H / 2);
        QTest::newRow("within W of the far edge")
            << QPoint(1280 - 100, 1024 - 100) << QPoint(1280 - 100 - W, 1024 - 100 - H);
    }

    void stampOnASurfaceCountsFromItsCorner()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        PlaySurface *surface = onlySurface();
        QVERIFY(surface);
        QTest::mousePress(surface, Qt::LeftButton, {}, pointer);
        auto *stamp = part<QLabel>(surface, "stamp");
        QVERIFY(stamp->isVisible());
        QCOMPARE(stamp->pos(), expected);
        QVERIFY(stamp->movie()->state() == QMovie::Running);
        QCOMPARE(part<QTimer>(surface, "stampTimer")->interval(), 3000);
        QVERIFY(part<QTimer>(surface, "stampTimer")->isActive());
        // The play window's own picture stays where it was.
        QVERIFY(part<QLabel>(form.get(), "Image2")->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(stamp->isHidden(), 4000);
        QCOMPARE(stamp->movie()->state(), QMovie::NotRunning);
    }

    // A key typed on the surface bursts there, in the toy's one count of letters, and goes
    // a second later.
    void aKeyOnASurfaceBurstsThere()
    {
        PlaySurface *surface = onlySurface();
        QVERIFY(surface);
        QTest::keyClick(form.get(), Qt::Key_A);
        QTest::keyClick(surface, Qt::Key_B);
        QCOMPARE(form->LetterCount, 2);
        QLabel *onForm = form->LetterLabels[0];
        QLabel *onSurface = form->LetterLabels[1];
        QVERIFY(onForm && onSurface);
        QCOMPARE(onForm->window(), form.get());
        QCOMPARE(onSurface->parentWidget(), surface);
        QCOMPARE(onSurface->text(), QStringLiteral("b"));
        QCOMPARE(onSurface->font().pointSize(), 144);
        QVERIFY(surface->rect().contains(onSurface->geometry()));
        QVERIFY(form->LetterTimers[1]->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(liveLetters().isEmpty(), 2500);
    }

    void pressesOnALetterOrThePictureOfASurfaceDoNothing()
    {
        PlaySurface *surface = onlySurface();
        QVERIFY(surface);
        QTest::keyClick(surface, Qt::Key_X);
        QLabel *letter = liveLetters().first();
        QTest::mousePress(letter, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(part<QLabel>(surface, "stamp")->isHidden());
        // A place on the bare surface, away from the letter, which lands anywhere.
        const QPoint bare = letter->geometry().contains(QPoint(600, 500)) ? QPoint(100, 100) : QPoint(600, 500);
        QTest::mousePress(surface, Qt::LeftButton, {}, bare);
        QVERIFY(part<QLabel>(surface, "stamp")->isVisible());
        const QPoint shown = part<QLabel>(surface, "stamp")->pos();
        QTest::mousePress(part<QLabel>(surface, "stamp"), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(part<QLabel>(surface, "stamp")->pos(), shown);
    }

    // Alt+F4 on a surface ends the toy as on the play window: every window goes at once.
    void altF4OnASurfaceEndsTheToy()
    {
        AltF4Closer closer;
        qApp->installEventFilter(&closer);
        QPointer<PlaySurface> surface = onlySurface();
        QVERIFY(surface);
        surface->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(surface));
        QTest::keyClick(surface, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(form->isHidden());
        QVERIFY(form->coverage()->surfaces().empty());
        QVERIFY(!surface || surface->isHidden());
        qApp->removeEventFilter(&closer);
    }

    // Should the play window come to the other screen (its own went away), it covers that one
    // and the surface moves to the screen it left; a letter on the surface that went ends early.
    void playWindowMovingToTheOtherScreenSwapsTheSurface()
    {
        PlaySurface *surface = onlySurface();
        QVERIFY(surface);
        QTest::keyClick(surface, Qt::Key_Z);
        QCOMPARE(liveLetters().size(), 1);
        form->windowHandle()->setScreen(leftScreen());
        QTRY_VERIFY_WITH_TIMEOUT(
            onlySurface() && onlySurface()->screen() == QGuiApplication::primaryScreen(), 1000);
        QCOMPARE(onlySurface()->geometry(), PrimaryScreen);
        QCOMPARE(form->screen(), leftScreen());
        QCOMPARE(form->geometry(), LeftScreen);
        QVERIFY(form->isFullScreen());
        QTRY_VERIFY_WITH_TIMEOUT(liveLetters().isEmpty(), 500);
        QTRY_VERIFY_WITH_TIMEOUT(form->LetterTimers[0] == nullptr, 2000);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    const auto screen = [](const char *name, const QRect &r) {
        return QStringLiteral(
            R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5, "logicalDpi": 96})")
            .arg(QLatin1String(name))
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    };
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QStringLiteral(R"({"screens": [%1, %2]})")
                            .arg(screen("a-right", PrimaryScreen), screen("b-left", LeftScreen))
                            .toUtf8())
            < 0)
        return 1;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestAppFormScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appform_screens.moc"
