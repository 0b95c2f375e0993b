// Alt+F4 under the program's own filter: it closes the active window, through the window's
// own close path, once per press.
#include "altf4closer.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QtTest>

namespace {

// A dialog that may refuse to close, as the feedback dialog does while it posts.
class BusyDialog : public QDialog
{
public:
    using QDialog::QDialog;
    // Set by a test after init(); a fresh dialog lets itself be closed.
    bool busy = false;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Counted before the choice, so a refused request counts too: with busy set the count is 1
        // and the dialog stays visible.
        ++closeRequests;
        if (busy)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }
};

} // namespace

// The filter is installed once for the whole run, while the windows are made anew for each test
// and each data row, so the counts start at 0.
class TestAltF4Closer : public QObject
{
    Q_OBJECT
private:
    AltF4Closer closer;
    std::unique_ptr<QMainWindow> main;
    // Owned by main as its child: cleanup() deletes it, and the pointer is stale until the next
    // init().
    BusyDialog *dialog = nullptr;

    // sendEvent() delivers at once, through the application's event filters, so callers can check
    // the outcome on the next line.
    void sendKey(QWidget *to, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(to, &press);
    }

private slots:
    void initTestCase() { qApp->installEventFilter(&closer); }

    void init()
    {
        main = std::make_unique<QMainWindow>();
        main->show();
        // The main window becomes active first, so that the dialog shown next ends up as the
        // active one.
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        dialog = new BusyDialog(main.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
    }

    void cleanup() { main.reset(); }

    void closesTheActiveWindowOnly()
    {
        sendKey(dialog, Qt::AltModifier);
        QCOMPARE(dialog->closeRequests, 1);
        // Closing only hides the dialog, which is not set to delete itself on close, so it can
        // still be asked here.
        QVERIFY(dialog->isHidden());
        QVERIFY(main->isVisible());
    }

    void aWindowMayRefuse()
    {
        dialog->busy = true;
        sendKey(dialog, Qt::AltModifier);
        QCOMPARE(dialog->closeRequests, 1);
        QVERIFY(dialog->isVisible());
        QVERIFY(main->isVisible());
    }

    // A held key: the repeats must not go on to the window beneath once the dialog is gone.
    void repeatsCloseNothing()
    {
        sendKey(dialog, Qt::AltModifier, true);
        QCOMPARE(dialog->closeRequests, 0);
        QVERIFY(dialog->isVisible());
    }

    void otherModifiersLeaveTheKeyAlone_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::NoModifier);
        QTest::newRow("Ctrl+F4") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Alt+F4") << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Alt+Shift+F4") << int(Qt::AltModifier | Qt::ShiftModifier);
    }

    void otherModifiersLeaveTheKeyAlone()
    {
        QFETCH(int, modifiers);
        sendKey(dialog, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialog->closeRequests, 0);
        QVERIFY(dialog->isVisible());
    }

    void anOpenMenuKeepsTheKey()
    {
        QMenu menu(dialog);
        menu.addAction(QStringLiteral("One"));
        menu.popup(dialog->mapToGlobal(QPoint(10, 10)));
        // popup() returns without waiting for the menu, hence the polling before the key is sent.
        QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
        sendKey(&menu, Qt::AltModifier);
        QCOMPARE(dialog->closeRequests, 0);
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestAltF4Closer)
#include "tst_altf4closer.moc"
