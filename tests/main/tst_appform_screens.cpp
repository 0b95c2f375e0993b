// The play window on a desktop of two screens whose primary one does not start at 0,0: a
// screen to the right of another, as a laptop beside a larger monitor may be set up. Runs
// on the offscreen platform with two screens of its own.
#include "appform.h"
#include "part.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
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
