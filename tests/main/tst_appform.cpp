/*
 * Drives the toy's main window with key, mouse and touch events and checks what becomes of its
 * widgets, timers, settings and identity. init() makes a fresh window, shown and active, before
 * every test function and data row, and cleanup() destroys it; tests that need other version data,
 * settings or servers build further windows of their own. Parts are reached by object name through
 * part(), the letters through the form's slot arrays and counter. The settings directory is
 * redirected once, before the first window, and shared from then on, so a test that changes a
 * setting has to put it back.
 */
#include "appform.h"
#include "elffixture.h"
#include "exeversiondata.h"
#include "keyboardhook.h"
#include "lockstate.h"
#include "part.h"
#include "settingsstore.h"
#include "speaklettersetting.h"
#include "testhttpserver.h"
#include "urlcatcher.h"
#include "versionblockwriter.h"
#include "versionreader.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMovie>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtEndian>
#include <QtTest>
#include <memory>

// `block` with the root's value, the fixed file info, taken out; the tables stay readable.
QByteArray withoutFixedInfo(const QByteArray &block)
{
    // The key is 16 UTF-16 units with its terminator, 32 bytes; with the 6 of the header that
    // makes 38, padded to 40 so that the value starts on a 32-bit boundary.
    constexpr qsizetype headerAndKey = 40; // 6-byte header, "VS_VERSION_INFO" and its terminator
    constexpr qsizetype fixedEnd = headerAndKey + 52;
    // The 52 bytes taken out are a multiple of four, so the tables behind them keep their 32-bit
    // alignment.
    QByteArray out = block.left(headerAndKey) + block.mid(fixedEnd);
    // The root's length counts the whole block and has to shrink with it. The field has 16 bits,
    // so this serves blocks below 64 KiB only.
    qToLittleEndian(quint16(out.size()), out.data()); // wLength
    qToLittleEndian(quint16(0), out.data() + 2); // wValueLength
    return out;
}

class TestAppForm : public QObject
{
    Q_OBJECT

private:
    // Null in initTestCase() and between cleanup() and the next init(), so helpers that use it
    // work only inside a test.
    std::unique_ptr<TAppForm> form;
    // The settings of every window made here, kept out of the user's.
    QTemporaryDir configHome;

    // Empty slots hold null and are left out. The result is in slot order, which is the order of
    // typing only until the slots wrap round.
    QList<QLabel *> liveLetters() const
    {
        QList<QLabel *> letters;
        for (QLabel *label : form->LetterLabels)
            if (label)
                letters << label;
        return letters;
    }

    // Puts both the pointer and the press at the same client position, since the form may be asked
    // for either; the press is translated into the picture's own coordinates. It is a press
    // without a release.
    void clickAt(const QPoint &clientPos)
    {
        QCursor::setPos(form->clientArea()->mapToGlobal(clientPos));
        QTest::mousePress(part<QLabel>(form.get(), "Image1"), Qt::LeftButton, {},
            part<QLabel>(form.get(), "Image1")->mapFrom(form->clientArea(), clientPos));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(configHome.isValid());
        // Has to happen before init() makes the first window, which reads its settings while it is
        // built.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    }

    void init()
    {
        // The test program itself serves as the file with the version block.
        form = std::make_unique<TAppForm>(QCoreApplication::applicationFilePath());
        form->show();
        // Shortcuts are matched for the active window only, so without this wait Ctrl+M and the
        // like could go unheard.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void identityComesFromTheVersionBlock()
    {
        QCOMPARE(form->identity().AppCompany, QStringLiteral("BRISKEL"));
        QCOMPARE(form->identity().AppProduct, QStringLiteral("Plimzy"));
        // The title is made from the other two texts: company, " - ", product.
        QCOMPARE(form->identity().AppTitle, QStringLiteral("BRISKEL - Plimzy"));
        QCOMPARE(form->identity().AppVersion, QStringLiteral("1.2"));
        QCOMPARE(form->windowTitle(), QStringLiteral("BRISKEL - Plimzy"));
        // A frameless window over the whole screen is what a readable version block leads to; the
        // next test has the framed window that an unreadable one leaves.
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->geometry(), QGuiApplication::primaryScreen()->geometry());
    }

    void unreadableVersionBlockShowsTheErrorAndStillMakesTheWindow()
    {
        QString shown;
        // The message box is modal inside the constructor, which does not return until the box is
        // closed. The timer is therefore started first and fires in the box's own event loop,
        // where it notes the text and accepts.
        QTimer::singleShot(100, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        // A file that can be read but has no version block in it.
        TAppForm plain(QFINDTESTDATA("CMakeLists.txt"));
        QVERIFY(!shown.isEmpty());
        QVERIFY(plain.identity().AppTitle.isEmpty());
        QVERIFY(plain.identity().AppVersion.isEmpty());
        // Without an identity the window keeps its frame and its fixed size instead of covering
        // the screen.
        QVERIFY(!(plain.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(plain.size(), QSize(782, 515));
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QVERIFY(part<QLabel>(&plain, "Image1")->isVisible());
    }

    void menuItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<bool>("checked");
        QTest::newRow("Exit1") << "Exit1"
                               << "Exit" << QKeySequence(Qt::ALT | Qt::Key_F4) << true << false;
        QTest::newRow("Menu1") << "Menu1"
                               << "Menu" << QKeySequence(Qt::CTRL | Qt::Key_M) << false << true;
        QTest::newRow("Statusbar1") << "Statusbar1"
                                    << "Statusbar" << QKeySequence(Qt::CTRL | Qt::Key_S) << false << true;
        QTest::newRow("SpeakLetters1") << "SpeakLetters1"
                                       << "Speak Letters" << QKeySequence() << false << false;
        QTest::newRow("Help2") << "Help2"
                               << "Online Help" << QKeySequence() << true << false;
        QTest::newRow("SendFeedback1") << "SendFeedback1"
                                       << "Send Feedback..." << QKeySequence() << true << false;
        QTest::newRow("About1") << "About1"
                                << "About..." << QKeySequence() << true << false;
    }

    void menuItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, hasIcon);
        QFETCH(bool, checked);
        auto *item = form->findChild<QAction *>(name);
        QVERIFY(item);
        // The menu shows the key after a tab; the window's own actions carry it.
        const QStringList parts = item->text().split(QLatin1Char('\t'));
        QCOMPARE(parts.first(), caption);
        // An item may carry its key only as text: one with an empty shortcut and the text "Exit",
        // a tab and "Alt+F4" gives parts of "Exit" and "Alt+F4", and the second is parsed. The
        // portable format keeps this independent of the language. With no tab the sequence stays
        // empty, as the rows without a shortcut expect.
        QKeySequence shown = item->shortcut().isEmpty() && parts.size() > 1
            ? QKeySequence(parts.at(1), QKeySequence::PortableText)
            : item->shortcut();
        QCOMPARE(shown, shortcut);
        QCOMPARE(!item->icon().isNull(), hasIcon);
        if (hasIcon)
            QVERIFY(item->icon().availableSizes().contains(QSize(16, 16)));
        QCOMPARE(item->isChecked(), checked);
    }

    void menuOrderAndStatusBar()
    {
        const QList<QAction *> top = part<QMenuBar>(form.get(), "MainMenu1")->actions();
        QCOMPARE(top.size(), 3);
        QCOMPARE(top[0]->text(), QStringLiteral("File"));
        QCOMPARE(top[1]->text(), QStringLiteral("View"));
        QCOMPARE(top[2]->text(), QStringLiteral("Help"));
        const QList<QAction *> view = part<QMenu>(form.get(), "View1")->actions();
        QCOMPARE(view.size(), 3);
        QCOMPARE(view[1]->objectName(), QStringLiteral("Statusbar1"));
        QCOMPARE(view[2]->objectName(), QStringLiteral("SpeakLetters1"));
        const QList<QAction *> help = part<QMenu>(form.get(), "Help1")->actions();
        // Three items and the separator, which counts as an action too.
        QCOMPARE(help.size(), 4);
        QVERIFY(help[1]->isSeparator());
        const auto panels = part<QStatusBar>(form.get(), "StatusBar2")->findChildren<QLabel *>();
        // Searched by text and not by position, because the bar has a further label for the keys
        // that are not locked.
        QVERIFY(std::any_of(panels.begin(), panels.end(),
            [](QLabel *l) { return l->text() == QStringLiteral("EXIT: Alt+F4"); }));
        // The toggle test below counts on these 19 pixels when the bar is hidden.
        QCOMPARE(part<QStatusBar>(form.get(), "StatusBar2")->height(), 19);
    }

    // The status bar tells the parent when the system keys are not locked (offscreen no
    // filter stands in front of the keyboard) and, once the lock holds, shows its one panel.
    void keysNotLockedPanel()
    {
        auto *bar = part<QStatusBar>(form.get(), "StatusBar2");
        auto *notLocked = part<QLabel>(form.get(), "notLocked");
        QCOMPARE(notLocked->text(), QStringLiteral("Keys not locked"));
        QCOMPARE(notLocked->parentWidget(), bar);
        // Lists the visible labels only, in the order of the bar's children, so the comparisons
        // below fix the order of the panels as well.
        const auto shownPanels = [bar] {
            QStringList texts;
            for (const QLabel *label : bar->findChildren<QLabel *>())
                if (label->isVisible())
                    texts << label->text();
            return texts;
        };
        // A missing lock is told late, so the second panel is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(), QStringList({ "EXIT: Alt+F4", "Keys not locked" }), 6000);

        // A gained lock is told at once: the panel must be gone when setHeld() returns, with no
        // event loop in between.
        KeyboardHook::lockState(form.get())->setHeld(true);
        QCOMPARE(shownPanels(), QStringList { "EXIT: Alt+F4" });
        KeyboardHook::lockState(form.get())->setHeld(false);
        QTRY_COMPARE_WITH_TIMEOUT(shownPanels(), QStringList({ "EXIT: Alt+F4", "Keys not locked" }), 6000);
    }

    void togglesWorkWhileTheBarIsHiddenAndTheBackgroundFills()
    {
        // The far corner of the picture shows the tile as it falls there.
        auto backgroundFills = [this] {
            const QImage picture = part<QLabel>(form.get(), "Image1")->grab().toImage();
            const QImage tile(QStringLiteral(":/images/tile.png"));
            const QPoint corner(picture.width() - 1, picture.height() - 1);
            // Height and size are compared first, so that pixel() is not asked for a place outside
            // the image. The tile repeats every 50 pixels from the top-left corner: in a picture
            // 800 wide the last column, 799, shows tile column 49.
            return part<QLabel>(form.get(), "Image1")->height() > 0
                && picture.size() == part<QLabel>(form.get(), "Image1")->size()
                && picture.pixel(corner) == tile.pixel(corner.x() % 50, corner.y() % 50);
        };
        QTRY_VERIFY(backgroundFills());
        // The height with both bars shown, to which the picture has to return at the end.
        const int tall = part<QLabel>(form.get(), "Image1")->height();
        // The picture above, the bar along the bottom, the two covering the client area.
        const auto barAtTheBottom = [this] {
            const QRect client = part<QWidget>(form.get(), "client")->rect();
            const QRect picture = part<QLabel>(form.get(), "Image1")->geometry();
            const QRect bar = part<QStatusBar>(form.get(), "StatusBar2")->geometry();
            // QRect::bottom() is the last row inside, hence the + 1. In a client area 600 high the
            // picture takes rows 0 to 580 and the bar the 19 rows from 581 to 599.
            return picture.topLeft() == client.topLeft() && picture.width() == client.width()
                && bar.top() == picture.bottom() + 1 && bar.bottom() == client.bottom()
                && bar.width() == client.width();
        };
        QVERIFY(barAtTheBottom());

        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(part<QMenuBar>(form.get(), "MainMenu1")->isHidden());
        QVERIFY(!part<QAction>(form.get(), "Menu1")->isChecked());
        // The menu bar's height depends on the style, so the picture only has to be taller than
        // before; the layout may need a turn of the event loop for it.
        QTRY_VERIFY(part<QLabel>(form.get(), "Image1")->height() > tall);
        QTRY_VERIFY(backgroundFills());
        QVERIFY(barAtTheBottom());

        // Ctrl+S while the menu bar is hidden: the status bar gives its 19 pixels back.
        const int withStatus = part<QLabel>(form.get(), "Image1")->height();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(part<QStatusBar>(form.get(), "StatusBar2")->isHidden());
        QVERIFY(!part<QAction>(form.get(), "Statusbar1")->isChecked());
        QTRY_COMPARE(part<QLabel>(form.get(), "Image1")->height(), withStatus + 19);
        QTRY_VERIFY(backgroundFills());

        // Both shortcuts have to work again while what they switch is hidden, or the parent could
        // not get the bars back.
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!part<QStatusBar>(form.get(), "StatusBar2")->isHidden());
        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!part<QMenuBar>(form.get(), "MainMenu1")->isHidden());
        QVERIFY(part<QAction>(form.get(), "Menu1")->isChecked());
        QTRY_COMPARE(part<QLabel>(form.get(), "Image1")->height(), tall);
        QTRY_VERIFY(backgroundFills());
        QVERIFY(barAtTheBottom());

        // The shortcuts make no letters.
        QVERIFY(liveLetters().isEmpty());
    }

    void menuItemClickTogglesLikeTheShortcut()
    {
        // trigger() takes the path of a click on the item. The shortcut then undoes it, so both
        // must work on the same checked state.
        part<QAction>(form.get(), "Menu1")->trigger();
        QVERIFY(part<QMenuBar>(form.get(), "MainMenu1")->isHidden());
        QVERIFY(!part<QAction>(form.get(), "Menu1")->isChecked());
        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!part<QMenuBar>(form.get(), "MainMenu1")->isHidden());
        QVERIFY(part<QAction>(form.get(), "Menu1")->isChecked());
    }

    void backgroundIsTheTileRepeatedFromTheCorner()
    {
        const QImage tile(QStringLiteral(":/images/tile.png"));
        const QImage picture = part<QLabel>(form.get(), "Image1")->grab().toImage();
        QCOMPARE(picture.size(), part<QLabel>(form.get(), "Image1")->size());
        // The origin, a point in the second tile, where (57, 3) falls on tile pixel (7, 3), and
        // the far corner, where the last tile may be cut off.
        for (const QPoint p :
            { QPoint(0, 0), QPoint(57, 3), QPoint(picture.width() - 1, picture.height() - 1) })
            QCOMPARE(picture.pixel(p), tile.pixel(p.x() % 50, p.y() % 50));
    }

    void altF4LeavesAlsoWithTheMenuHidden()
    {
        // Watches the action itself. A count of one also rules out that the menu and the window
        // both answer the same key press.
        QSignalSpy exit(part<QAction>(form.get(), "Exit1"), &QAction::triggered);
        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(part<QMenuBar>(form.get(), "MainMenu1")->isHidden());
        QTest::keyClick(form.get(), Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(exit.count(), 1);
    }

    void helpOpensTheProductPage_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("address");
        QTest::newRow("one word") << "Plimzy"
                                  << "http://maker.test/help/plimzy/";
        // The product name goes into the path in lower case, with hyphens for its spaces.
        QTest::newRow("several words") << "Plimzy Big Keys"
                                       << "http://maker.test/help/plimzy-big-keys/";
    }

    void helpOpensTheProductPage()
    {
        QFETCH(QString, product);
        QFETCH(QString, address);
        // A program of that name: its version block in a file of its own.
        VersionBlockWriter writer;
        // The high word is the major number and the low word the minor one, which makes 1.2.
        writer.setFileVersion(0x00010002, 0);
        // US English and the Unicode code page. The string table's key is the same pair in
        // hexadecimal, 040904B0, and the two have to agree for the strings to be found.
        writer.addTranslation(0x0409, 0x04B0);
        writer.setString(
            QStringLiteral("040904B0"), QStringLiteral("CompanyName"), QStringLiteral("BRISKEL"));
        writer.setString(QStringLiteral("040904B0"), QStringLiteral("ProductName"), product);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("program")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ElfFixture({ { PLIMZY_VERSION_SECTION, writer.block() } }).bytes);
        // Closing writes out what QFile still buffers; the window below opens the file by its
        // name.
        file.close();
        // The second argument puts another host into the address, so the expected addresses do not
        // hang on the real one.
        TAppForm named(file.fileName(), QStringLiteral("maker.test"));
        QCOMPARE(named.identity().AppProduct, product);
        // Has to be in place before the item is triggered, so that the address is caught here and
        // not handed to a browser.
        UrlCatcher catcher;
        part<QAction>(&named, "Help2")->trigger();
        QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(address) }));
    }

    void aKeyMakesABigColouredLetterForASecond()
    {
        QTest::keyClick(form.get(), Qt::Key_A);
        const QList<QLabel *> letters = liveLetters();
        QCOMPARE(letters.size(), 1);
        QCOMPARE(form->LetterCount, 1);
        // The counter starts at zero in a fresh window, so the first letter has slot 0 for its
        // label and its timer.
        QLabel *letter = form->LetterLabels[0];
        QCOMPARE(letter->text(), QStringLiteral("a"));
        QCOMPARE(letter->font().pointSize(), 144);
        const QColor colour = letter->palette().color(QPalette::WindowText);
        // The form picks the colour, so each of its three is accepted.
        QVERIFY2(colour == QColor(Qt::white) || colour == QColor(Qt::yellow) || colour == QColor(Qt::green),
            qPrintable(colour.name()));
        QVERIFY(letter->isVisible());
        QVERIFY(form->LetterTimers[0]->isActive());
        QCOMPARE(form->LetterTimers[0]->interval(), 1000);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(form->LetterLabels[0] == nullptr, 2000);
        // The clock starts a few checks later than the letter's own timer, so less than the full
        // 1000 ms may be seen here.
        QVERIFY(clock.elapsed() >= 900);
        // Label and timer leave their slots together; a slot is either full or empty.
        QVERIFY(form->LetterTimers[0] == nullptr);
    }

    // A letter keeps its drawing for its next paints; over the background it must look
    // exactly as a plain label with the same text, font and colour does.
    void lettersLookAsPlainLabelsDo_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("white a") << QStringLiteral("a") << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("yellow W") << QStringLiteral("W") << QColor(0xFF, 0xFF, 0x00);
        QTest::newRow("lime 7") << QStringLiteral("7") << QColor(0x00, 0xFF, 0x00);
        QTest::newRow("lime @") << QStringLiteral("@") << QColor(0x00, 0xFF, 0x00);
    }

    void lettersLookAsPlainLabelsDo()
    {
        QFETCH(QString, key);
        QFETCH(QColor, colour);
        QTest::keyClicks(form.get(), key);
        QCOMPARE(liveLetters().size(), 1);
        QLabel *letter = liveLetters().first();
        // The form's own choice of colour is replaced by the row's. A drawing made before this
        // must not be used again, or the letter would keep its old colour.
        QPalette palette = letter->palette();
        palette.setColor(QPalette::WindowText, colour);
        letter->setPalette(palette);
        // What the window's own paints put on the screen: the first draws the letter, the
        // second copies what the first drew.
        const QRect place(letter->mapTo(form.get(), QPoint()), letter->size());
        // Reads the screen and does not call grab(), which would render the widget anew instead of
        // showing what its paints left there.
        auto onScreen = [&] {
            return form->screen()
                ->grabWindow(form->winId(), place.x(), place.y(), place.width(), place.height())
                .toImage();
        };
        // repaint() draws before it returns, so both paints are done when the screen is read.
        letter->repaint();
        letter->repaint();
        const QImage kept = onScreen();

        // Hidden before the plain label takes the same place, so that the second image holds only
        // that label over the background.
        letter->hide();
        QLabel plain(key, letter->parentWidget());
        plain.setFont(letter->font());
        plain.setPalette(letter->palette());
        plain.setGeometry(letter->geometry());
        plain.show();
        plain.repaint();
        const QImage expected = onScreen();
        QCOMPARE(kept, expected);
        // The letter is really there, not the bare background.
        plain.hide();
        form->repaint();
        // Had neither label drawn anything, the two images above would have been equal as well.
        QVERIFY(onScreen() != expected);
    }

    void lettersStayInsideTheClientArea()
    {
        const QRect client = form->clientArea()->rect();
        // Sixty letters, a to z and round again, because a letter's place differs from one to the
        // next and a single one would prove little.
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(form.get(), char('a' + i % 26));
        for (QLabel *letter : liveLetters()) {
            // A letter as wide as the client area would leave no room to place it.
            QVERIFY(letter->width() < client.width());
            QVERIFY2(client.contains(letter->geometry()),
                qPrintable(QStringLiteral("%1,%2 %3x%4")
                               .arg(letter->x())
                               .arg(letter->y())
                               .arg(letter->width())
                               .arg(letter->height())));
        }
    }

    // The version block of a file whose string table reads but whose fixed version is missing.
    void halfReadableVersionBlockLeavesAllFourTextsEmpty()
    {
        // Only the strings are set here; the fixed version is then cut out of the finished block.
        VersionBlockWriter writer;
        writer.addTranslation(0x0409, 0x04B0);
        writer.setString(QStringLiteral("040904B0"), QStringLiteral("CompanyName"), QStringLiteral("Half"));
        writer.setString(QStringLiteral("040904B0"), QStringLiteral("ProductName"), QStringLiteral("Read"));
        const QByteArray block = withoutFixedInfo(writer.block());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("half")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ElfFixture({ { PLIMZY_VERSION_SECTION, block } }).bytes);
        file.close();
        TEXEVersionData strings;
        // Shows that the strings are readable by themselves, so that the empty texts below come
        // from the missing version and not from a broken table.
        ReadVersionData(file.fileName(), strings); // the first read alone succeeds
        QCOMPARE(strings.CompanyName, QStringLiteral("Half"));

        QString shown;
        // Answers the modal error box from inside its own event loop, as the constructor below
        // waits for that.
        QTimer::singleShot(100, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        // Company and product can be read before the version fails. The form has to drop them
        // again, so that it has either a whole identity or none.
        TAppForm half(file.fileName());
        QVERIFY(!shown.isEmpty());
        QCOMPARE(half.identity().AppCompany, QString());
        QCOMPARE(half.identity().AppProduct, QString());
        QCOMPARE(half.identity().AppTitle, QString());
        QCOMPARE(half.identity().AppVersion, QString());
        QCOMPARE(half.windowTitle(), QString());
        QCOMPARE(half.size(), QSize(782, 515));
    }

    void whichKeysMakeLetters_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("caption"); // empty: no letter
        QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << "7";
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b";
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b";
        QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "\t";
        // Ctrl with a letter sends the letter's place in the alphabet, 2 for B. No shortcut claims
        // Ctrl+B, so it shows as a letter like any other key with a text.
        QTest::newRow("ctrl+b") << int(Qt::Key_B) << int(Qt::ControlModifier) << "\x02";
        // This and the next are the window's shortcuts and are used up before they could make a
        // letter.
        QTest::newRow("ctrl+m") << int(Qt::Key_M) << int(Qt::ControlModifier) << "";
        QTest::newRow("ctrl+s") << int(Qt::Key_S) << int(Qt::ControlModifier) << "";
        // From here on the keys send no text, so there is nothing to show.
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << "";
        QTest::newRow("f5") << int(Qt::Key_F5) << int(Qt::NoModifier) << "";
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::NoModifier) << "";
    }

    void whichKeysMakeLetters()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, caption);
        // QTest fills in the text of printable keys only; the control characters are what
        // the keyboard sends for these keys.
        QString text = caption;
        if (key == Qt::Key_B && modifiers == Qt::ControlModifier)
            text = QStringLiteral("\x02");
        // True for ctrl+m and ctrl+s. Ctrl+b has a caption and takes the other branch, where its
        // control character is handed over with the event.
        if (modifiers & Qt::ControlModifier && caption.isEmpty()) {
            // Shortcuts are matched on their way in, before the window sees the key.
            QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            QTest::sendKeyEvent(
                QTest::KeyAction::Press, form.get(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        }
        const QList<QLabel *> letters = liveLetters();
        if (caption.isEmpty()) {
            QVERIFY(letters.isEmpty());
        } else {
            QCOMPARE(letters.size(), 1);
            QCOMPARE(letters.first()->text(), caption);
        }
    }

    void keyTextGivesItsFirstWholeCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption"); // empty: no letter
        // One character made of two UTF-16 units, D83E and DD86. Taking just the first unit would
        // show half of it; the two rows with lone surrogates use these same halves.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("\U0001F986") << QStringLiteral("\U0001F986");
        QTest::newRow("two characters") << QStringLiteral("ab") << QStringLiteral("a");
        QTest::newRow("wide one, then more") << QStringLiteral("\U0001D11Ex") << QStringLiteral("\U0001D11E");
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83E)) << QString();
        // The readable character behind the stray half does not count: the text has to begin with
        // a whole one.
        QTest::newRow("lone low surrogate first") << QString(QChar(0xDD86)) + QLatin1Char('a') << QString();
    }

    void keyTextGivesItsFirstWholeCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        // The key code says nothing here, so the text alone decides what is shown.
        QTest::sendKeyEvent(QTest::KeyAction::Press, form.get(), Qt::Key_unknown, text, Qt::NoModifier);
        const QList<QLabel *> letters = liveLetters();
        if (caption.isEmpty()) {
            QVERIFY(letters.isEmpty());
        } else {
            QCOMPARE(letters.size(), 1);
            QCOMPARE(letters.first()->text(), caption);
        }
    }

    void aFastBurstLeavesNothingBehind()
    {
        // Counts every object below the window, so that a forgotten label or timer of any letter
        // would show at the end.
        const int before = form->findChildren<QObject *>().size();
        for (int i = 0; i < 300; ++i)
            QTest::keyClick(form.get(), char('a' + i % 26));
        QCOMPARE(form->LetterCount, 300);
        // All 300 are alive together, so no letter has taken the slot of an earlier one.
        QCOMPARE(liveLetters().size(), 300);
        QTRY_VERIFY_WITH_TIMEOUT(liveLetters().isEmpty(), 4000);
        QVERIFY(
            std::all_of(form->LetterTimers.begin(), form->LetterTimers.end(), [](QTimer *t) { return !t; }));
        // The timers are released from the event loop once their own event is over.
        QTRY_COMPARE(form->findChildren<QObject *>().size(), before);
    }

    void slotsAreReusedAsARingAfterTheLast()
    {
        // Puts the counter just before the wrap instead of typing that many letters. With 1000
        // slots, say, x would be letter 999 in slot 999, y letter 1000 in slot 0, and the counter
        // would end at 1001.
        form->LetterCount = TAppForm::LetterSlots - 1;
        QTest::keyClick(form.get(), Qt::Key_X);
        QTest::keyClick(form.get(), Qt::Key_Y);
        // The counter itself runs on past the number of slots; only the slot index wraps.
        QCOMPARE(form->LetterCount, qint64(TAppForm::LetterSlots) + 1);
        QCOMPARE(form->LetterLabels[TAppForm::LetterSlots - 1]->text(), QStringLiteral("x"));
        QCOMPARE(form->LetterLabels[0]->text(), QStringLiteral("y"));
        QTRY_VERIFY_WITH_TIMEOUT(liveLetters().isEmpty(), 2500);
    }

    void stampPlacement_data()
    {
        QTest::addColumn<QPoint>("pointer");
        // Negative coordinates count back from the client area's right or bottom edge.
        QTest::addColumn<QPoint>("expected");
        // The size that the placing reckons with; halved as integers it gives 120 and 124.
        const int W = 241, H = 249;
        QTest::newRow("10 px from left/top") << QPoint(10, 10) << QPoint(10, 10);
        // Up to and including half the size from the left or top edge, the picture's corner is put
        // at the pointer itself.
        QTest::newRow("exactly at half") << QPoint(W / 2, H / 2) << QPoint(W / 2, H / 2);
        // At (121, 125) centring begins, which takes off 120 and 124 and leaves (1, 1), just
        // inside the area.
        QTest::newRow("one past half: centred") << QPoint(W / 2 + 1, H / 2 + 1) << QPoint(1, 1);
        QTest::newRow("middle: centred") << QPoint(300, 250) << QPoint(300 - W / 2, 250 - H / 2);
        QTest::newRow("within W of the far edge") << QPoint(-100, -100) << QPoint(-100 - W, -100 - H);
        // Up to a full width from the right edge the picture ends at the pointer. In an area 800
        // wide the pointer is at 559 and the picture starts at 318.
        QTest::newRow("exactly W from the far edge") << QPoint(-W, -H) << QPoint(-W - W, -H - H);
        // One pixel further in, centring applies again: in the same area a pointer at 558 gives a
        // start at 438.
        QTest::newRow("W+1 from the far edge: centred")
            << QPoint(-W - 1, -H - 1) << QPoint(-W - 1 - W / 2, -H - 1 - H / 2);
    }

    void stampPlacement()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        const QSize client = form->clientArea()->size();
        const QPoint at(pointer.x() < 0 ? client.width() + pointer.x() : pointer.x(),
            pointer.y() < 0 ? client.height() + pointer.y() : pointer.y());
        // Pointer and expected place count from the same edge in each row, so their difference is
        // a plain shift, whatever the size of the area.
        const QPoint offset = expected - pointer;
        // The stand-in takes the pointer's screen position as the client position, so put
        // the pointer there in screen terms.
        QCursor::setPos(at);
        // The press itself is at (5, 5) in every row, so the places can only come out right if the
        // pointer's position is used.
        QTest::mousePress(part<QLabel>(form.get(), "Image1"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(part<QLabel>(form.get(), "Image2")->isVisible());
        QCOMPARE(part<QLabel>(form.get(), "Image2")->pos(), at + offset);
        QVERIFY(part<QTimer>(form.get(), "TimerClick")->isActive());
        QVERIFY(part<QLabel>(form.get(), "Image2")->movie()
            && part<QLabel>(form.get(), "Image2")->movie()->state() == QMovie::Running);
    }

    void aSecondPressMovesThePictureAndRestartsItsThreeSeconds()
    {
        QCursor::setPos(QPoint(300, 300));
        QTest::mousePress(part<QLabel>(form.get(), "Image1"), Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint first = part<QLabel>(form.get(), "Image2")->pos();
        // Two of the first press's three seconds go by before the second press.
        QTest::qWait(2000);
        QCursor::setPos(QPoint(400, 350));
        // Another button than the first time; it stamps just the same.
        QTest::mousePress(part<QLabel>(form.get(), "Image1"), Qt::RightButton, {}, QPoint(5, 5));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(part<QLabel>(form.get(), "Image2")->pos() != first);
        QTRY_VERIFY_WITH_TIMEOUT(part<QLabel>(form.get(), "Image2")->isHidden(), 4000);
        // Qt's coarse timers may fire up to 5 % early; a picture still timed from the first
        // press would be gone a second after the second one.
        QVERIFY2(clock.elapsed() >= 2700, qPrintable(QString::number(clock.elapsed())));
        // Once the picture is hidden its animation and its timer must both be at rest.
        QCOMPARE(part<QLabel>(form.get(), "Image2")->movie()->state(), QMovie::NotRunning);
        QVERIFY(!part<QTimer>(form.get(), "TimerClick")->isActive());
    }

    void aTapStampsAsAPressDoes_data()
    {
        // Negative coordinates count back from the client area's right or bottom edge.
        QTest::addColumn<QPoint>("place");
        // The three rows fall into the three cases of placing: at the pointer, centred on it, and
        // ending at it.
        QTest::newRow("near the top-left corner") << QPoint(20, 20);
        QTest::newRow("middle") << QPoint(300, 250);
        QTest::newRow("near the bottom-right corner") << QPoint(-30, -30);
    }

    // A finger on the picture stamps it where the finger is, with the pointer elsewhere.
    void aTapStampsAsAPressDoes()
    {
        QFETCH(QPoint, place);
        QWidget *client = form->clientArea();
        const QPoint at(place.x() < 0 ? client->width() + place.x() : place.x(),
            place.y() < 0 ? client->height() + place.y() : place.y());
        auto *picture = part<QLabel>(form.get(), "Image1");
        auto *stamp = part<QLabel>(form.get(), "Image2");
        // A mouse press at the same place gives the position that the tap has to match.
        clickAt(at);
        const QPoint pressed = stamp->pos();
        // Calls the timer's handler directly, which hides the picture without the three seconds of
        // waiting.
        form->TimerClickTimer();
        QVERIFY(stamp->isHidden());

        // Moves the pointer well away, so that a tap that took its place from the pointer would
        // stamp somewhere else.
        QCursor::setPos(client->mapToGlobal(QPoint(client->width() / 2 + 7, 3)));
        // Static, so that all rows share one touch device instead of registering another each
        // time.
        static QPointingDevice *finger = QTest::createTouchDevice();
        const QPoint onPicture = picture->mapFrom(client, at);
        // The sequence is a temporary that sends its event when it is destroyed, at the end of
        // this statement, so the checks below already see the result.
        QTest::touchEvent(form.get(), finger).press(0, onPicture, picture);
        QVERIFY(stamp->isVisible());
        QCOMPARE(stamp->pos(), pressed);
        QVERIFY(part<QTimer>(form.get(), "TimerClick")->isActive());
        QVERIFY(stamp->movie() && stamp->movie()->state() == QMovie::Running);
        // Ends the touch, so that the shared device has no finger down when the next row begins.
        QTest::touchEvent(form.get(), finger).release(0, onPicture, picture);
    }

    // The desktop takes the window out of full screen (GNOME's drag from the top edge): the
    // window asks for it again at once, and a desktop that does it again within a second is
    // asked again a second after the last time.
    void fullScreenTakenAwayIsAskedForAgain()
    {
        QVERIFY(form->isFullScreen());
        // When the window last left and entered full screen, in ms since the watch began.
        struct Watch : QObject
        {
            QElapsedTimer clock;
            // Minus one means not seen since the last reset; otherwise the latest time is kept.
            qint64 left = -1;
            qint64 back = -1;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                // The event comes after the state has changed, so isFullScreen() already tells the
                // new one. The filter sees it before the window does, so the leaving is noted
                // before the window can react to it.
                if (event->type() == QEvent::WindowStateChange)
                    (static_cast<QWidget *>(watched)->isFullScreen() ? back : left) = clock.elapsed();
                // Passes the event on; the window has to receive it to ask for full screen again.
                return false;
            }
        } watch;
        // Started before the filter is installed, since every noted time is read from this clock.
        watch.clock.start();
        form->installEventFilter(&watch);
        // As the desktop does it: the platform window's state, which Qt hands to the widget.
        form->windowHandle()->setWindowStates(Qt::WindowNoState);
        // The first request is made without delay. Comparing the two times makes sure that the
        // return belongs to this leaving.
        QTRY_VERIFY_WITH_TIMEOUT(watch.left >= 0 && watch.back >= watch.left, 300);
        QTest::qWait(50); // the platform's echo of the window's own request comes and goes
        QVERIFY(form->isFullScreen());

        // Forgets the first round, or its times would satisfy the checks of the second.
        watch.left = watch.back = -1;
        form->windowHandle()->setWindowStates(Qt::WindowNoState);
        QTRY_VERIFY_WITH_TIMEOUT(watch.left >= 0, 300);
        QTRY_VERIFY_WITH_TIMEOUT(watch.back >= watch.left, 2000);
        // The second of delay counts from the first request, so the 50 ms wait and the time spent
        // on checks are missing from this gap; 600 leaves room for them.
        QVERIFY2(watch.back - watch.left >= 600, qPrintable(QString::number(watch.back - watch.left)));
        QVERIFY(form->isFullScreen());
    }

    void pressesOnALetterOrThePictureDoNothing()
    {
        QTest::keyClick(form.get(), Qt::Key_W);
        QLabel *letter = liveLetters().first();
        // A letter lies over the picture; a press on it must not reach the picture and stamp.
        QTest::mousePress(letter, Qt::LeftButton, {}, letter->rect().center());
        QVERIFY(part<QLabel>(form.get(), "Image2")->isHidden());

        QCursor::setPos(QPoint(300, 300));
        QTest::mousePress(part<QLabel>(form.get(), "Image1"), Qt::LeftButton, {}, QPoint(5, 5));
        const QPoint shown = part<QLabel>(form.get(), "Image2")->pos();
        // The pointer moves too, so a press that did stamp would show as a changed position.
        QCursor::setPos(QPoint(500, 400));
        QTest::mousePress(part<QLabel>(form.get(), "Image2"), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(part<QLabel>(form.get(), "Image2")->pos(), shown);
    }

    // The parent's choice of letters that speak: off at first start, kept when changed, read
    // at the next start. Letters still show as before.
    void speakLettersChoiceIsKept()
    {
        const QString title = form->identity().AppTitle;
        auto *item = part<QAction>(form.get(), "SpeakLetters1");
        QVERIFY(item->isEnabled());
        QVERIFY(!item->isChecked());
        // Each check opens a store of its own under the window's title and so reads what has been
        // saved.
        QVERIFY(!SpeakLettersSetting::read(SettingsStore(title)));
        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(SpeakLettersSetting::read(SettingsStore(title)));
        form->FormKeyPress(QStringLiteral("b"));
        QCOMPARE(liveLetters().size(), 1);
        QCOMPARE(liveLetters().first()->text(), QStringLiteral("b"));

        // A second window reads the saved choice while it is built; it need not be shown.
        TAppForm again(QCoreApplication::applicationFilePath());
        QVERIFY(part<QAction>(&again, "SpeakLetters1")->isChecked());
        // Turns the choice off through this window, which the third one has to find. It also
        // leaves the shared settings as they were.
        part<QAction>(&again, "SpeakLetters1")->trigger();
        QVERIFY(!SpeakLettersSetting::read(SettingsStore(title)));
        TAppForm third(QCoreApplication::applicationFilePath());
        QVERIFY(!part<QAction>(&third, "SpeakLetters1")->isChecked());
    }

    // Without the speech engine's voices the item cannot be chosen and says why; a choice kept
    // from before does not turn it on.
    void speakLettersWithoutTheEngine()
    {
        SettingsStore store(form->identity().AppTitle);
        // Saved as on, so that an unchecked item below can only come from the missing voices.
        SpeakLettersSetting::write(store, true);
        // The settings directory is shared by all tests. The guard also runs when a failed check
        // returns early.
        const auto off = qScopeGuard([&] { SpeakLettersSetting::write(store, false); });
        QTemporaryDir empty;
        // An empty directory where the voices are looked for; set before the window is built,
        // because the item's state is checked right after that.
        qputenv("ESPEAK_DATA_PATH", QFile::encodeName(empty.path()));
        const auto restore = qScopeGuard([] { qunsetenv("ESPEAK_DATA_PATH"); });
        TAppForm speechless(QCoreApplication::applicationFilePath());
        auto *item = part<QAction>(&speechless, "SpeakLetters1");
        QVERIFY(!item->isEnabled());
        QVERIFY(!item->isChecked());
        QVERIFY(item->toolTip().contains(QStringLiteral("espeak-ng-data")));
        // Menus do not show tooltips unless told to, and the reason would then stay unseen.
        QVERIFY(part<QMenu>(&speechless, "View1")->toolTipsVisible());
    }

    // The play window owns its update check: when the window goes while the check still waits
    // for the server, the check is aborted and the window does not wait out the time-outs.
    void closingWhileTheCheckWaitsDoesNotWait()
    {
        // The check counts this start in the settings: keep them out of the user's.
        QTemporaryDir configHome;
        // Asked separately, because qgetenv() gives an empty value both for a variable that is
        // unset and for one that is empty.
        const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray oldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
        const auto restore = qScopeGuard([&] {
            if (hadConfigHome)
                qputenv("XDG_CONFIG_HOME", oldConfigHome);
            else
                qunsetenv("XDG_CONFIG_HOME");
        });
        TestHttpServer server; // plain: the HTTPS attempt waits in its handshake
        server.setMode(TestHttpServer::NeverAnswer);
        // Given the local server's address, the window sends its check there.
        auto waiting
            = std::make_unique<TAppForm>(QCoreApplication::applicationFilePath(), server.address(QString()));
        waiting->show();
        QTRY_COMPARE_WITH_TIMEOUT(server.connectionCount(), 1, 5000); // the first tick, after a second
        // Gives the attempt time to settle into its wait, so that the window is closed in the
        // middle of it.
        QTest::qWait(200);
        QElapsedTimer clock;
        clock.start();
        // The destructor has to abort the pending check; were it to wait for an answer, this call
        // would take as long as the time-out.
        waiting.reset();
        const qint64 took = clock.elapsed();
        QVERIFY2(took < 2000, qPrintable(QString::number(took)));
        QCOMPARE(server.connectionCount(), 1); // no second attempt over plain HTTP
    }
};

QTEST_MAIN(TestAppForm)
#include "tst_appform.moc"
