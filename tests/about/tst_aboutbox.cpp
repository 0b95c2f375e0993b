#include "aboutbox.h"
#include "part.h"
#include "popupbelow.h"
#include "programfolder.h"
#include "rain.h"
#include "toyidentity.h"
#include "urlcatcher.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>

// Closes the first message box that comes up while it lives, remembering what it said.
class MessageBoxCloser : public QObject
{
public:
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;

    MessageBoxCloser()
    {
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!message)
                return;
            seen = true;
            title = message->windowTitle();
            text = message->text();
            icon = message->icon();
            poll.stop();
            message->done(QMessageBox::Ok);
        });
        poll.start();
    }

private:
    QTimer poll;
};

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void designAndTexts();
    void layout_data();
    void layout();
    void webAddresses_data();
    void webAddresses();
    void infoMenuOpensBelowTheButton();
    void clickThatClosesTheMenuDoesNotReopenIt();
    void clickAfterAPauseReopensTheMenu();
    void heldPressThatClosesTheMenuDoesNotReopenIt();
    void clickAfterALostReleaseOpensTheMenu();
    void pressHandedOnLaterIsStillTheClosingClick();
    void licenseOpensInTheViewer();
    void licenseMissing();
    void escapeOnAButtonCloses_data();
    void escapeOnAButtonCloses();
    void okClosesTheModalWindow();
    void rainStopsWhenTheWindowCloses();
    void dragging_data();
    void dragging();

private:
    TAboutBox *openBox();
    void watchMenu(QMenu *menu);

    // The About window's own popups: their last menu is what the tests below look at.
    PopupBelow *popups() const { return box->findChild<PopupBelow *>(); }

    AppIdentity identity;
    UrlCatcher catcher;
    QPointer<TAboutBox> box;
    int menuShown = 0;
    QPoint menuPos;
    QString licensePath;
    QByteArray savedLicense;
    bool hadLicense = false;
};

void TestAboutBox::initTestCase()
{
    identity = toyIdentity();
    identity.MakerHost = QStringLiteral("maker.test");
    // "License..." looks beside the running program, which here is this test.
    licensePath = programFolder() + QStringLiteral("license.txt");
    QFile existing(licensePath);
    hadLicense = existing.open(QIODevice::ReadOnly);
    if (hadLicense)
        savedLicense = existing.readAll();
}

void TestAboutBox::cleanupTestCase()
{
}

void TestAboutBox::init()
{
    catcher.opened.clear();
    menuShown = 0;
    menuPos = QPoint();
}

void TestAboutBox::cleanup()
{
    delete box;
    QFile::remove(licensePath);
    if (hadLicense) {
        QFile file(licensePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(savedLicense);
    }
}

TAboutBox *TestAboutBox::openBox()
{
    box = new TAboutBox(identity);
    box->show();
    if (!QTest::qWaitForWindowExposed(box))
        return nullptr;
    return box;
}

// Counts the menu's appearances and closes each one as soon as it is up, as a user would by
// clicking elsewhere; the menu blocks the caller until then.
void TestAboutBox::watchMenu(QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        ++menuShown;
        QTimer::singleShot(20, menu, [this, menu] {
            menuPos = menu->pos();
            menu->close();
        });
    });
}

void TestAboutBox::designAndTexts()
{
    QVERIFY(openBox());
    QCOMPARE(box->windowTitle(), QStringLiteral("About Plimzy"));
    QVERIFY(box->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(box->size(), QSize(446, 374));
    QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));

    auto *label2 = box->findChild<QLabel *>(QStringLiteral("Label2"));
    QVERIFY(label2);
    QCOMPARE(label2->text(), QStringLiteral("Plimzy 1.2"));
    QCOMPARE(label2->font().pixelSize(), 16);
    QVERIFY(label2->wordWrap());
    QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->text(), QStringLiteral("OK"));
    auto *info = box->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    QCOMPARE(info->text(), QStringLiteral("Info"));
    QVERIFY(!info->icon().isNull());

    auto *label5 = box->findChild<QLabel *>(QStringLiteral("Label5"));
    QVERIFY(label5);
    QVERIFY(label5->text().contains(QStringLiteral("maker.test")));
    QCOMPARE(label5->toolTip(), QStringLiteral("http://maker.test/"));
    QVERIFY(label5->font().underline());
    QCOMPARE(label5->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    QCOMPARE(label5->cursor().shape(), Qt::PointingHandCursor);

    auto *menu = box->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    QStringList items;
    QStringList names;
    for (QAction *action : menu->actions()) {
        items << action->text();
        names << action->objectName();
    }
    QCOMPARE(items, (QStringList { "Credits...", "How to uninstall...", "License..." }));
    QCOMPARE(names, (QStringList { "Credits1", "Howtouninstall1", "LicensePrivacyPolicy1" }));

    // Our own pictures: the banner, the icon beside the name.
    auto *banner = box->findChild<QLabel *>(QStringLiteral("Image2"));
    QVERIFY(!banner->pixmap().isNull());
    QVERIFY(banner->hasScaledContents());
    QVERIFY(!box->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());

    auto *timer = box->findChild<QTimer *>(QStringLiteral("tmTimer"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 50);

    const QPoint screenCentre = box->screen()->geometry().center();
    // Centred on the screen, give or take the frame, which is not known before it shows.
    QVERIFY((box->geometry().center() - screenCentre).manhattanLength() <= 8);
}

void TestAboutBox::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // in the window's coordinates
    QTest::newRow("Panel1") << "Panel1" << QRect(48, 42, 350, 291);
    QTest::newRow("Image2") << "Image2" << QRect(48 + 3, 42 + 3, 344, 105);
    QTest::newRow("Bevel1") << "Bevel1" << QRect(48 + 9, 42 + 122, 34, 34);
    QTest::newRow("Image1") << "Image1" << QRect(48 + 10, 42 + 123, 32, 32);
    QTest::newRow("Label2") << "Label2" << QRect(48 + 49, 42 + 122, 290, 40);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(48 + 49, 42 + 224, 122, 33);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(48 + 177, 42 + 224, 122, 33);
}

void TestAboutBox::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QVERIFY(openBox());
    auto *widget = box->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(QRect(widget->mapTo(box.data(), QPoint(0, 0)), widget->size()), geometry);
}

void TestAboutBox::webAddresses_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("address");
    QTest::newRow("home page") << "Label5"
                               << "http://maker.test/";
    QTest::newRow("credits") << "Credits1"
                             << "http://maker.test/blog/credits/";
    QTest::newRow("uninstall") << "Howtouninstall1"
                               << "http://maker.test/blog/how-to-uninstall-briskel-software/";
}

void TestAboutBox::webAddresses()
{
    QFETCH(QString, trigger);
    QFETCH(QString, address);
    QVERIFY(openBox());
    const QPoint before = box->pos();
    if (trigger == QLatin1String("Label5")) {
        QTest::mouseClick(box->findChild<QLabel *>(trigger), Qt::LeftButton);
    } else {
        // Chosen from the menu the way a user does: open it, pick the item.
        auto *menu = part<QMenu>(box, "PopupMenu1");
        connect(menu, &QMenu::aboutToShow, this, [menu, trigger] {
            QTimer::singleShot(20, menu, [menu, trigger] {
                const QList<QAction *> items = menu->actions();
                const auto item = std::find_if(items.begin(), items.end(),
                    [trigger](const QAction *action) { return action->objectName() == trigger; });
                QVERIFY(item != items.end());
                QAction *action = *item;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            });
        });
        QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
    }
    QCOMPARE(catcher.opened, QList<QUrl> { QUrl(address) });
    QCOMPARE(box->pos(), before);
}

void TestAboutBox::infoMenuOpensBelowTheButton()
{
    QVERIFY(openBox());
    watchMenu(part<QMenu>(box, "PopupMenu1"));
    QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
    QCOMPARE(menuShown, 1);
    QCOMPARE(menuPos,
        part<QPushButton>(box, "BitBtn2")
            ->mapToGlobal(QPoint(0, part<QPushButton>(box, "BitBtn2")->height())));
    QCOMPARE(popups()->LastPopupButton.data(), part<QPushButton>(box, "BitBtn2"));
    QCOMPARE(popups()->LastPopupMenu.data(), part<QMenu>(box, "PopupMenu1"));
}

void TestAboutBox::clickThatClosesTheMenuDoesNotReopenIt()
{
    QVERIFY(openBox());
    watchMenu(part<QMenu>(box, "PopupMenu1"));
    QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
    QCOMPARE(menuShown, 1);
    // The click that closed the menu arrives right after it is gone.
    QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton, {}, QPoint(), 0);
    QCOMPARE(menuShown, 1);
    QVERIFY(popups()->LastPopupButton.isNull());
    QVERIFY(popups()->LastPopupMenu.isNull());
    // The pair is forgotten, so the next click opens it again at once.
    QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton, {}, QPoint(), 0);
    QCOMPARE(menuShown, 2);
    // The rule is for one button and one menu: another menu under the same button shows.
    QMenu other;
    watchMenu(&other);
    other.addAction(QStringLiteral("x"));
    popups()->ShowPopupBelow(part<QPushButton>(box, "BitBtn2"), &other);
    QCOMPARE(menuShown, 3);
}

void TestAboutBox::clickAfterAPauseReopensTheMenu()
{
    QVERIFY(openBox());
    watchMenu(part<QMenu>(box, "PopupMenu1"));
    QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
    QCOMPARE(menuShown, 1);
    QTest::qWait(150);
    QTest::mouseClick(part<QPushButton>(box, "BitBtn2"), Qt::LeftButton);
    QCOMPARE(menuShown, 2);
    QCOMPARE(popups()->LastPopupButton.data(), part<QPushButton>(box, "BitBtn2"));
}

// The press that closes the menu may be held: its click ends only at the release, however long
// after, and must not open the menu again. The press and the release go through the window, as
// the mouse's do, so that the open menu sees the press and closes on it.
void TestAboutBox::heldPressThatClosesTheMenuDoesNotReopenIt()
{
    QVERIFY(openBox());
    auto *info = box->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    auto *menu = box->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(info && menu);
    QWindow *window = box->windowHandle();
    const QPoint onInfo = info->mapTo(box, info->rect().center());
    connect(menu, &QMenu::aboutToShow, this, [this, menu, window, onInfo] {
        ++menuShown;
        if (menuShown == 1)
            QTimer::singleShot(50, menu, [menu, window, onInfo] {
                // While the menu is up it has the mouse to itself, as with the grab of a real
                // popup: the press lands on the menu's window, outside the menu, and closes it.
                QWindow *popup = menu->windowHandle();
                QTest::mousePress(
                    popup, Qt::LeftButton, {}, popup->mapFromGlobal(window->mapToGlobal(onInfo)));
                // Windows then hands the same press on to what lies under the pointer, the button;
                // Qt does that only where the platform asks for it, so it is done here by hand.
                QTest::mousePress(window, Qt::LeftButton, {}, onInfo);
            });
        else
            QTimer::singleShot(20, menu, [menu] { menu->close(); });
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, onInfo);
    QCOMPARE(menuShown, 1);
    QTRY_VERIFY(menu->isHidden());
    QTest::qWait(300);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onInfo);
    QTest::qWait(50);
    QCOMPARE(menuShown, 1);
    // The next click after a pause opens it as usual.
    QTest::qWait(150);
    QTest::mouseClick(window, Qt::LeftButton, {}, onInfo);
    QCOMPARE(menuShown, 2);
}

// On X11 the release of a quick click that closes the menu can be lost with the menu's window,
// and Qt then counts the button as held until the next press. That press, however much later,
// starts a click of its own: the menu opens.
void TestAboutBox::clickAfterALostReleaseOpensTheMenu()
{
    QVERIFY(openBox());
    auto *info = box->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    auto *menu = box->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(info && menu);
    QWindow *window = box->windowHandle();
    const QPoint onInfo = info->mapTo(box, info->rect().center());
    connect(menu, &QMenu::aboutToShow, this, [this, menu, window, onInfo] {
        ++menuShown;
        if (menuShown == 1)
            QTimer::singleShot(50, menu, [menu, window, onInfo] {
                // The press lands on the menu's window and closes it; its release never comes.
                QWindow *popup = menu->windowHandle();
                QTest::mousePress(
                    popup, Qt::LeftButton, {}, popup->mapFromGlobal(window->mapToGlobal(onInfo)));
            });
        else
            QTimer::singleShot(20, menu, [menu] { menu->close(); });
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, onInfo);
    QCOMPARE(menuShown, 1);
    QTRY_VERIFY(menu->isHidden());
    QVERIFY(QGuiApplication::mouseButtons() != Qt::NoButton);
    // A click of its own, well after the menu closed.
    QTest::qWait(300);
    QTest::mouseClick(window, Qt::LeftButton, {}, onInfo);
    QCOMPARE(menuShown, 2);
}

// Qt on Windows hands the press that closed the menu on to the button as a posted event, which
// comes after the menu is gone, with the press's own time stamp. It is the same click, held:
// its release must not open the menu again.
void TestAboutBox::pressHandedOnLaterIsStillTheClosingClick()
{
    QVERIFY(openBox());
    auto *info = box->findChild<QPushButton *>(QStringLiteral("BitBtn2"));
    auto *menu = box->findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(info && menu);
    QWindow *window = box->windowHandle();
    const QPoint onInfo = info->mapTo(box, info->rect().center());
    connect(menu, &QMenu::aboutToShow, this, [this, menu, window, onInfo] {
        ++menuShown;
        if (menuShown == 1)
            QTimer::singleShot(50, menu, [menu, window, onInfo] {
                QWindow *popup = menu->windowHandle();
                QTest::mousePress(
                    popup, Qt::LeftButton, {}, popup->mapFromGlobal(window->mapToGlobal(onInfo)));
                auto *handedOn = new QMouseEvent(QEvent::MouseButtonPress, QPointF(onInfo),
                    QPointF(window->mapToGlobal(onInfo)), Qt::LeftButton, Qt::LeftButton, {});
                handedOn->setTimestamp(QTest::lastMouseTimestamp);
                QCoreApplication::postEvent(window, handedOn);
            });
        else
            QTimer::singleShot(20, menu, [menu] { menu->close(); });
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, onInfo);
    QCOMPARE(menuShown, 1);
    QTRY_VERIFY(menu->isHidden());
    QTRY_VERIFY(info->isDown());
    QTest::qWait(300);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onInfo);
    QTest::qWait(50);
    QCOMPARE(menuShown, 1);
}

void TestAboutBox::licenseOpensInTheViewer()
{
    QFile file(licensePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("licence text\n");
    file.close();
    QVERIFY(openBox());
    MessageBoxCloser message;
    part<QAction>(box, "LicensePrivacyPolicy1")->trigger();
    QCOMPARE(catcher.opened, QList<QUrl> { QUrl::fromLocalFile(licensePath) });
    QTest::qWait(50);
    QVERIFY(!message.seen);
}

void TestAboutBox::licenseMissing()
{
    QFile::remove(licensePath);
    QVERIFY(openBox());
    MessageBoxCloser message;
    part<QAction>(box, "LicensePrivacyPolicy1")->trigger();
    QVERIFY(message.seen);
    QCOMPARE(message.title, QStringLiteral("License"));
    QCOMPARE(message.text, QStringLiteral("File not found!"));
    QCOMPARE(message.icon, QMessageBox::Critical);
    QVERIFY(catcher.opened.isEmpty());
    // The About window stays open.
    QVERIFY(box && box->isVisible());
}

void TestAboutBox::escapeOnAButtonCloses_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << "BitBtn1";
    QTest::newRow("Info") << "BitBtn2";
}

void TestAboutBox::escapeOnAButtonCloses()
{
    QFETCH(QString, button);
    box = new TAboutBox(identity);
    int result = -1;
    QTimer::singleShot(0, this, [this, button] {
        QVERIFY(box && box->isModal() && box->isVisible());
        QTest::keyClick(box->findChild<QPushButton *>(button), Qt::Key_Escape);
    });
    result = box->exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(box.isNull()); // gone as soon as it closed
}

void TestAboutBox::okClosesTheModalWindow()
{
    box = new TAboutBox(identity);
    QTimer::singleShot(
        0, this, [this] { QTest::mouseClick(part<QPushButton>(box, "BitBtn1"), Qt::LeftButton); });
    QCOMPARE(box->exec(), int(QDialog::Accepted));
    QVERIFY(box.isNull());
}

void TestAboutBox::rainStopsWhenTheWindowCloses()
{
    QVERIFY(openBox());
    QPointer<QTimer> rainTimer = part<QTimer>(box, "tmTimer");
    int frames = 0;
    connect(rainTimer, &QTimer::timeout, this, [&frames] { ++frames; });
    const quint32 start = box->rain().RainTick;
    QTRY_VERIFY_WITH_TIMEOUT(box->rain().RainTick >= start + 3, 2000);
    QVERIFY(frames >= 3);
    box->close();
    QTRY_VERIFY_WITH_TIMEOUT(box.isNull(), 2000);
    QVERIFY(rainTimer.isNull());
    const int stopped = frames;
    QTest::qWait(200);
    QCOMPARE(frames, stopped);
}

void TestAboutBox::dragging_data()
{
    QTest::addColumn<QString>("surface"); // empty: the window itself
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("window, left") << "" << Qt::LeftButton << true;
    QTest::newRow("panel, left") << "Panel1" << Qt::LeftButton << true;
    QTest::newRow("banner, left") << "Image2" << Qt::LeftButton << true;
    QTest::newRow("icon, left") << "Image1" << Qt::LeftButton << true;
    QTest::newRow("name, left") << "Label2" << Qt::LeftButton << true;
    QTest::newRow("banner, middle") << "Image2" << Qt::MiddleButton << true;
    QTest::newRow("banner, right") << "Image2" << Qt::RightButton << false;
    QTest::newRow("window, right") << "" << Qt::RightButton << false;
    QTest::newRow("link, left") << "Label5" << Qt::LeftButton << false;
}

void TestAboutBox::dragging()
{
    QFETCH(QString, surface);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    QVERIFY(openBox());
    QWidget *target = surface.isEmpty() ? box.data() : box->findChild<QWidget *>(surface);
    QVERIFY(target);
    // A spot of the surface not covered by any child.
    const QPoint grip = surface.isEmpty() ? QPoint(10, 10) : QPoint(2, 2);
    const QPoint before = box->pos();
    QTest::mousePress(target, button, {}, grip);
    QTest::mouseMove(target, grip + QPoint(25, 17));
    QTest::mouseRelease(target, button, {}, grip + QPoint(25, 17));
    if (moves)
        QTRY_COMPARE_WITH_TIMEOUT(box->pos(), before + QPoint(25, 17), 1000);
    QTest::qWait(20);
    QCOMPARE(box->pos(), moves ? before + QPoint(25, 17) : before);
    // Moving after the release drags nothing.
    QTest::mouseMove(target, grip + QPoint(60, 60));
    QTest::qWait(20);
    QCOMPARE(box->pos(), moves ? before + QPoint(25, 17) : before);
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
