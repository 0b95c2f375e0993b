// The play window's "Touch not locked" panel on KDE Plasma, whose finger gestures nothing can
// hold: there while the session has a touchpad or a touch screen, and a click tells the parent
// what is left to do. Against a stand-in for kwin's device list on a private session bus.
#include "appform.h"
#include "kwindevicesstandin.h"
#include "part.h"
#include "privatebus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using Kind = KWinDevicesStandIn::Kind;
using Kinds = std::vector<Kind>;
Q_DECLARE_METATYPE(Kinds)

class TestAppFormTouch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir configHome;
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<KWinDevicesStandIn> kwin;

    std::unique_ptr<TAppForm> showForm()
    {
        auto form = std::make_unique<TAppForm>(QCoreApplication::applicationFilePath());
        form->show();
        return QTest::qWaitForWindowExposed(form.get()) ? std::move(form) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(configHome.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        bus = std::make_unique<PrivateBus>();
        QVERIFY2(bus->isReady(), qPrintable(bus->errorString()));
        // Before the first use of the session bus in this process.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanup() { kwin.reset(); }

    void panelShowsWithATouchDevice_data()
    {
        QTest::addColumn<bool>("onKde");
        QTest::addColumn<Kinds>("devices");
        QTest::addColumn<bool>("shown");
        QTest::newRow("not KDE") << false << Kinds() << false;
        QTest::newRow("KDE, keyboard and mouse") << true << Kinds { Kind::Keyboard, Kind::Mouse } << false;
        QTest::newRow("KDE, a laptop's touchpad") << true << Kinds { Kind::Keyboard, Kind::Touchpad } << true;
        QTest::newRow("KDE, a touch screen") << true << Kinds { Kind::TouchScreen } << true;
    }

    void panelShowsWithATouchDevice()
    {
        QFETCH(bool, onKde);
        QFETCH(Kinds, devices);
        QFETCH(bool, shown);
        if (onKde) {
            kwin = std::make_unique<KWinDevicesStandIn>(bus->address());
            QVERIFY(kwin->start(devices));
        }
        const std::unique_ptr<TAppForm> form = showForm();
        QVERIFY(form);
        auto *panel = part<QLabel>(form.get(), "touchNotLocked");
        if (shown) {
            QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 5000);
            QVERIFY(panel->text().contains(QStringLiteral("Touch not locked")));
        } else {
            QTest::qWait(500);
            QVERIFY(panel->isHidden());
        }
    }

    // Plugged in while the toy plays: the panel comes; taken away: it goes.
    void panelFollowsATouchpadPluggedIn()
    {
        kwin = std::make_unique<KWinDevicesStandIn>(bus->address());
        QVERIFY(kwin->start({ Kind::Keyboard }));
        const std::unique_ptr<TAppForm> form = showForm();
        QVERIFY(form);
        auto *panel = part<QLabel>(form.get(), "touchNotLocked");
        QTest::qWait(300);
        QVERIFY(panel->isHidden());
        QVERIFY(kwin->plugIn(Kind::Touchpad));
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 5000);
        kwin->unplugLast();
        QTRY_VERIFY_WITH_TIMEOUT(panel->isHidden(), 5000);
    }

    // Nothing to turn on here: the parent is told why and where the toy holds everything.
    void clickSaysWhatIsLeft()
    {
        kwin = std::make_unique<KWinDevicesStandIn>(bus->address());
        QVERIFY(kwin->start({ Kind::Touchpad }));
        const std::unique_ptr<TAppForm> form = showForm();
        QVERIFY(form);
        auto *panel = part<QLabel>(form.get(), "touchNotLocked");
        QTRY_VERIFY_WITH_TIMEOUT(panel->isVisible(), 5000);

        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer::singleShot(100, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                text = box->text();
                icon = box->icon();
                buttons = box->standardButtons();
                box->accept();
            }
        });
        emit panel->linkActivated(QStringLiteral("#"));
        QVERIFY2(text.contains(QStringLiteral("KDE Plasma")) && text.contains(QStringLiteral("Plimzy session")),
            qPrintable(text));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

QTEST_MAIN(TestAppFormTouch)
#include "tst_appform_touch.moc"
