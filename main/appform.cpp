#include "appform.h"

#include "aboutbox.h"
#include "appidentity.h"
#include "apptranslations.h"
#include "backgroundwork.h"
#include "checkstate.h"
#include "feedbackform.h"
#include "gnomegesturelock.h"
#include "keyboardguard.h"
#include "keyboardhook.h"
#include "kwintouchdevices.h"
#include "letterlabel.h"
#include "letterlooks.h"
#include "letterspeech.h"
#include "lockwatch.h"
#include "mediaplayer.h"
#include "openwebpage.h"
#include "playrules.h"
#include "playsurface.h"
#include "programfolder.h"
#include "random.h"
#include "screencoverage.h"
#include "settingsstore.h"
#include "speaklettersetting.h"
#include "speechengine.h"
#include "updatecheck.h"
#include "versioninfoerror.h"
#include "versionreader.h"
#include "windowfont.h"

#include "ui_appform.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMovie>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTouchEvent>
#include <algorithm>
#include <cstdio>

TAppForm::TAppForm(const QString &executablePath, const QString &makerHost, QWidget *parent)
    : QMainWindow(parent)
    , LetterLabels(LetterSlots, nullptr)
    , LetterTimers(LetterSlots, nullptr)
    , m_ui(std::make_unique<Ui::TAppForm>())
    , m_checkState(std::make_unique<CheckState>())
    , m_backgroundWork(std::make_unique<BackgroundWork>())
    , m_letterLooks(std::make_unique<LetterLooks>())
    , m_programFolder(programFolder())
{
    m_identity.MakerHost = makerHost;
    createComponents();
    FormCreate(executablePath);
    createSpeech();
}

TAppForm::~TAppForm()
{
    m_coverage.reset();
    // The letters still up go before the tables that know them.
    for (QLabel *&label : LetterLabels)
        delete std::exchange(label, nullptr);
}

QWidget *TAppForm::clientArea() const
{
    return m_ui->client;
}

void TAppForm::createComponents()
{
    m_ui->setupUi(this);
    setFont(windowFont(11)); // 8 points on the 96 dpi screen the window was laid out on
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    m_tile = QPixmap(QStringLiteral(":/images/tile.png"));
    // Painted by the window (see eventFilter): the tile is repeated straight onto the
    // screen, so no screen-sized copy of the background is kept.
    m_ui->Image1->installEventFilter(this);
    m_ui->Image1->setAttribute(Qt::WA_OpaquePaintEvent);
    m_ui->Image1->setAttribute(Qt::WA_AcceptTouchEvents);
    m_ui->client->installEventFilter(this);

    auto *panel = new QLabel(tr("EXIT: Alt+F4"), m_ui->StatusBar2);
    panel->setMinimumWidth(50);
    m_ui->StatusBar2->addWidget(panel);
    // A parent who counts on the lock learns here when the desktop does not let it hold.
    m_notLocked = new QLabel(tr("Keys not locked"), m_ui->StatusBar2);
    m_notLocked->setObjectName(QStringLiteral("notLocked"));
    m_notLocked->hide();
    m_ui->StatusBar2->addWidget(m_notLocked);
    // The bar is as high as the layout says, unless the language's face needs a taller line
    // (Chinese, Japanese and Korean faces do at this size): then it grows to hold it whole.
    if (const int taller = panel->sizeHint().height() - panel->fontMetrics().height(); taller > 0)
        m_ui->StatusBar2->setFixedHeight(m_ui->StatusBar2->minimumHeight() + taller);
    m_lockWatch = new LockWatch(this);
    connect(m_lockWatch, &LockWatch::heldChanged, this, &TAppForm::showLock);
    m_touchNotLocked = new QLabel(
        QStringLiteral("<a href=\"#\">%1</a>").arg(tr("Touch not locked").toHtmlEscaped()), m_ui->StatusBar2);
    m_touchNotLocked->setObjectName(QStringLiteral("touchNotLocked"));
    m_touchNotLocked->hide();
    m_ui->StatusBar2->addWidget(m_touchNotLocked);
    connect(m_touchNotLocked, &QLabel::linkActivated, this, &TAppForm::explainGestureLock);
    m_gestureLock = new GnomeGestureLock(this);
    m_gestureLock->setObjectName(QStringLiteral("gestureLock"));
    connect(m_gestureLock, &GnomeGestureLock::stateChanged, this, &TAppForm::showGestureLock);
    m_kwinTouch = new KWinTouchDevices(this);
    connect(m_kwinTouch, &KWinTouchDevices::presentChanged, this, &TAppForm::showGestureLock);

    m_fullScreenAgain = new QTimer(this);
    m_fullScreenAgain->setSingleShot(true);
    connect(m_fullScreenAgain, &QTimer::timeout, this, [this] {
        if (isFullScreen() || isMinimized() || !isVisible())
            return;
        m_fullScreenAsked.start();
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    });

    // The picture is drawn from its top-left corner and clipped to the control, never scaled.
    m_ui->Image2->setMovie(new QMovie(QStringLiteral(":/images/stamp.gif"), QByteArray(), m_ui->Image2));
    m_ui->Image2->hide();

    // The separator has no name of its own in the layout file.
    m_ui->Help1->actions().at(1)->setObjectName(QStringLiteral("N1"));

    MediaPlayer1 = new MediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));

    TimerChecker = new QTimer(this);
    TimerChecker->setObjectName(QStringLiteral("TimerChecker"));
    TimerChecker->setInterval(1000);
    connect(TimerChecker, &QTimer::timeout, this, &TAppForm::TimerCheckerTimer);
    TimerChecker->start();

    TimerClick = new QTimer(this);
    TimerClick->setObjectName(QStringLiteral("TimerClick"));
    TimerClick->setInterval(3000);
    connect(TimerClick, &QTimer::timeout, this, &TAppForm::TimerClickTimer);

    connectMenu();

    m_coverage = std::make_unique<ScreenCoverage>(this, [this](QScreen *screen) {
        return new PlaySurface(screen, m_tile, MediaPlayer1,
            [this](QWidget *area, const QString &key) { burstLetter(area, key); });
    });
    // Every surface is guarded as the play window is, and counts for the "not locked" panel.
    connect(m_coverage.get(), &ScreenCoverage::surfaceShown, this, [this](QWidget *surface) {
        KeyboardHook::install(surface, KeyboardGuard);
        m_lockWatch->watch(surface);
    });
}

// Exit1 is on the window itself too, so its shortcut holds while the menu bar is hidden. The
// two toggles only show their keys; the real shortcuts live on Action1 and Action2, which
// belong to the window for the same reason. Giving both the same shortcut would make Qt treat
// the key as ambiguous and fire neither.
void TAppForm::connectMenu()
{
    connect(m_ui->Exit1, &QAction::triggered, this, &TAppForm::Exit1Click);
    connect(m_ui->Menu1, &QAction::triggered, this, &TAppForm::Menu1Click);
    connect(m_ui->Statusbar1, &QAction::triggered, this, &TAppForm::Statusbar1Click);
    connect(m_ui->SpeakLetters1, &QAction::triggered, this, &TAppForm::SpeakLetters1Click);
    connect(m_ui->Help2, &QAction::triggered, this, &TAppForm::Help2Click);
    connect(m_ui->SendFeedback1, &QAction::triggered, this, &TAppForm::SendFeedback1Click);
    connect(m_ui->About1, &QAction::triggered, this, &TAppForm::About1Click);
    connect(m_ui->Action1, &QAction::triggered, this, &TAppForm::Menu1Click);
    connect(m_ui->Action2, &QAction::triggered, this, &TAppForm::Statusbar1Click);
}

void TAppForm::FormCreate(const QString &executablePath)
{
    try {
        TEXEVersionData data;
        ReadVersionData(executablePath, data);
        const quint32 mostSignificant = readFixedFileVersion(executablePath) >> 32;
        // All four texts or none: a window that knows its company but not its version would
        // build addresses and a settings key from half a name.
        m_identity.AppCompany = data.CompanyName;
        m_identity.AppProduct = data.ProductName;
        m_identity.AppVersion
            = QString::asprintf("%d.%d", int(mostSignificant >> 16), int(mostSignificant & 0xFFFF));
        m_identity.AppTitle = m_identity.AppCompany + QStringLiteral(" - ") + m_identity.AppProduct;
        setWindowTitle(m_identity.AppTitle);
    } catch (const VersionInfoError &error) {
        // The toy plays without its name: say why once, then carry on with the designed window.
        QMessageBox::critical(nullptr, QCoreApplication::applicationName(), error.message());
        return;
    }
    setWindowFlag(Qt::FramelessWindowHint);
    // Full screen rather than maximised: a maximised window stops at panels and docks, and
    // the picture stamp counts on the window starting at its screen's top-left corner. The
    // screen is the one the window was made on, which need not start at 0,0.
    if (QScreen *screen = this->screen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    m_playsFullScreen = true;
}

void TAppForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

void TAppForm::FormShow()
{
    KeyboardHook::install(this, KeyboardGuard);
    m_lockWatch->watch(this);
}

void TAppForm::showLock(bool held)
{
    m_notLocked->setVisible(!held);
}

void TAppForm::showGestureLock()
{
    using State = GnomeGestureLock::State;
    const State state = m_gestureLock->state();
    const bool notLocked = (state != State::NotGnome && state != State::Held) || m_kwinTouch->present();
    // Also on the terminal, as for the keys: whoever started the toy from one reads it there.
    if (notLocked && m_touchNotLocked->isHidden())
        std::fputs("touch gestures are not locked on this desktop\n", stderr);
    m_touchNotLocked->setVisible(notLocked);
}

// The extension is turned on only when the parent says so here; No is the default, so keys a
// child mashes into the question leave it off.
void TAppForm::explainGestureLock()
{
    const QString title = QCoreApplication::applicationName();
    switch (m_gestureLock->state()) {
    case GnomeGestureLock::State::Disabled:
        if (QMessageBox::question(this, title,
                tr("Plimzy's GNOME extension stops the desktop's finger gestures (swipes, the drag "
                   "from the top edge) while the toy plays. Turn it on?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            m_gestureLock->enable();
        break;
    case GnomeGestureLock::State::Unknown:
        QMessageBox::information(this, title,
            tr("GNOME does not know Plimzy's extension: it is not installed, or GNOME sees it only "
               "after the next login."));
        break;
    case GnomeGestureLock::State::Failing:
        QMessageBox::information(this, title,
            tr("Plimzy's GNOME extension cannot hold the finger gestures of this GNOME version."));
        break;
    case GnomeGestureLock::State::NotGnome:
    case GnomeGestureLock::State::Held:
        if (m_kwinTouch->present())
            QMessageBox::information(this, title,
                tr("KDE Plasma's swipes on the touchpad and the touch screen cannot be held while the "
                   "toy plays. The Plimzy session at the login screen has none."));
        break;
    }
}

// A desktop may take the window out of full screen on its own (GNOME's drag down from the top
// edge): a child would then have the desktop's panels a tap away, so the window asks for full
// screen again at once. Not faster than once a second, so a desktop that keeps refusing is
// not asked as fast as it answers.
void TAppForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_playsFullScreen && !isFullScreen() && !isMinimized()
        && isVisible())
        keepFullScreen();
}

void TAppForm::keepFullScreen()
{
    constexpr qint64 GapMs = 1000;
    if (m_fullScreenAgain->isActive())
        return;
    const qint64 since = m_fullScreenAsked.isValid() ? m_fullScreenAsked.elapsed() : GapMs;
    m_fullScreenAgain->start(int(std::max<qint64>(0, GapMs - since)));
}

void TAppForm::closeEvent(QCloseEvent *event)
{
    // Closing the play window ends the toy, whatever other windows are still around.
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

void TAppForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TAppForm::FormResize()
{
    TileImage();
}

bool TAppForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->client && event->type() == QEvent::Resize)
        alignClient();
    if (watched == m_ui->Image1) {
        // Toggling the menu resizes the picture only once the window's layout has run, after
        // the toggle returns; re-tiling then is what leaves no gap.
        if (event->type() == QEvent::Resize)
            TileImage();
        else if (event->type() == QEvent::Paint) {
            paintBackground(static_cast<QPaintEvent *>(event)->rect());
            // The sound can wait until the first frame is painted; later calls do nothing.
            MediaPlayer1->start();
            m_speech->allowPreparation();
        } else if (event->type() == QEvent::MouseButtonPress)
            Image1MouseDown();
        else if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate) {
            // Every finger put down stamps, as a press does. Taken here, the touch makes no
            // mouse press of its own.
            for (const QEventPoint &point : static_cast<QTouchEvent *>(event)->points())
                if (point.state() == QEventPoint::Pressed)
                    stampAt(point.globalPosition().toPoint());
            event->accept();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The picture fills the client area above the status bar, and all of it while the bar is
// hidden. Placed by hand rather than by a layout: every letter is a child of the client area,
// and a child shown in a widget with a layout makes that layout, and the window's around it,
// run again, at every key a child presses.
void TAppForm::alignClient()
{
    QRect picture = m_ui->client->rect();
    if (!m_ui->StatusBar2->isHidden()) {
        const int bar = m_ui->StatusBar2->height();
        picture.setBottom(picture.bottom() - bar);
        m_ui->StatusBar2->setGeometry(0, picture.bottom() + 1, picture.width(), bar);
    }
    m_ui->Image1->setGeometry(picture);
}

void TAppForm::TileImage()
{
    // Tiled afresh from the 50 x 50 design tile at every paint: the same look as repeating
    // the previous picture, without a seam where the window grew.
    m_ui->Image1->update();
}

void TAppForm::paintBackground(const QRect &area)
{
    // The tile repeats from the picture's top-left corner.
    QPainter painter(m_ui->Image1);
    paintTiled(painter, area, m_tile);
}

bool TAppForm::focusNextPrevChild(bool)
{
    // Tab is a key like any other here: it makes a letter instead of moving the focus.
    return false;
}

void TAppForm::keyPressEvent(QKeyEvent *event)
{
    const QString key = typedCharacter(*event);
    if (key.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    FormKeyPress(key);
}

void TAppForm::FormKeyPress(const QString &Key)
{
    burstLetter(m_ui->client, Key);
}

// The play surfaces of the other screens burst their letters here too. One count and one
// pair of tables serve every screen: a slot is never used twice within a run, whichever
// screen the key was typed on, and YokEt frees any letter, so a letter lives and dies the
// same way wherever it shows. A letter whose surface leaves with its screen is gone early;
// its slot is emptied then and its timer still ends it.
void TAppForm::burstLetter(QWidget *area, const QString &Key)
{
    const int colour = Random(3) + 1;
    const qint64 slot = LetterCount % LetterSlots;
    if (LetterLabels[slot])
        YokEt(slot);

    auto *label = new LetterLabel(m_letterLooks.get(), area);
    LetterLabels[slot] = label;
    if (area != m_ui->client)
        connect(label, &QObject::destroyed, this, [this, slot, label] {
            if (LetterLabels[slot] == label)
                LetterLabels[slot] = nullptr;
        });
    label->setText(Key);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    switch (colour) {
    case 1:
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
        break;
    case 2:
        palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
        break;
    case 3:
        palette.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
        break;
    }
    label->setPalette(palette);
    QFont font = this->font();
    font.setPointSize(144);
    label->setFont(font);
    label->adjustSize();
    // A letter larger than the window has no room to wander: it goes to the corner.
    label->move(Random(area->width() - label->width()), Random(area->height() - label->height()));
    label->show();
    label->raise();

    auto *timer = new QTimer(this);
    LetterTimers[slot] = timer;
    timer->setInterval(1000);
    timer->setProperty("tag", slot);
    connect(timer, &QTimer::timeout, this, &TAppForm::MyTimerOnTimer);
    timer->start();

    ++LetterCount;

    if (!m_speech->say(Key))
        MediaPlayer1->play(m_programFolder + QStringLiteral("sound%1.mp3").arg(Random(8) + 1));
}

void TAppForm::MyTimerOnTimer()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    timer->stop();
    YokEt(timer->property("tag").toLongLong());
}

void TAppForm::YokEt(qint64 kacinciyi)
{
    const auto slot = static_cast<size_t>(kacinciyi % LetterSlots);
    delete std::exchange(LetterLabels[slot], nullptr);
    // The timer may be the one whose timeout is running right now: let the event loop free it.
    if (QTimer *timer = std::exchange(LetterTimers[slot], nullptr))
        timer->deleteLater();
}

void TAppForm::Image1MouseDown()
{
    const QScreen *screen = this->screen();
    stampAt(screen ? QCursor::pos(screen) : QCursor::pos());
}

void TAppForm::stampAt(const QPoint &place)
{
    TimerClick->stop();
    // The window covers its screen from the screen's top-left corner, so the position on that
    // screen serves as the position in the client area (the menu bar's height is the
    // picture's designed offset below the pointer).
    const QScreen *screen = this->screen();
    const QPoint p = screen ? place - screen->geometry().topLeft() : place;
    m_ui->Image2->move(stampPlace(p.x(), m_ui->Image2->width(), m_ui->client->width()),
        stampPlace(p.y(), m_ui->Image2->height(), m_ui->client->height()));
    m_ui->Image2->show();
    m_ui->Image2->raise();
    if (QMovie *movie = m_ui->Image2->movie())
        movie->start();
    TimerClick->start();
    MediaPlayer1->play(m_programFolder + QStringLiteral("click.wav"));
}

void TAppForm::TimerClickTimer()
{
    TimerClick->stop();
    if (QMovie *movie = m_ui->Image2->movie())
        movie->stop();
    m_ui->Image2->hide();
}

void TAppForm::TimerCheckerTimer()
{
    updateCheckTick(TimerChecker, this, m_identity, *m_checkState, *m_backgroundWork);
}

void TAppForm::Exit1Click()
{
    QApplication::quit();
}

void TAppForm::Menu1Click()
{
    // A click on the item has already flipped its check mark, the shortcut has not: the bar
    // itself says which way to go.
    const bool show = m_ui->MainMenu1->isHidden();
    m_ui->Menu1->setChecked(show);
    m_ui->MainMenu1->setVisible(show);
    TileImage();
}

void TAppForm::Statusbar1Click()
{
    const bool show = m_ui->StatusBar2->isHidden();
    m_ui->Statusbar1->setChecked(show);
    m_ui->StatusBar2->setVisible(show);
    alignClient();
    TileImage();
}

// The choice is read from the settings once the program's name is known, which names the store.
// Without the engine or a voice for the texts' language the item stays off and says why.
void TAppForm::createSpeech()
{
    m_speech = new LetterSpeech(MediaPlayer1, std::make_shared<SpeechEngine>(), textLocale(), this);
    QAction *item = m_ui->SpeakLetters1;
    switch (m_speech->availability()) {
    case LetterSpeech::Availability::Ready:
        m_speech->setOn(SpeakLettersSetting::read(SettingsStore(m_identity.AppTitle)));
        break;
    case LetterSpeech::Availability::NoEngine:
        item->setEnabled(false);
        item->setToolTip(tr("Letters cannot speak: the speech engine eSpeak NG or its voice data "
                            "(package espeak-ng-data) is not installed."));
        break;
    case LetterSpeech::Availability::NoVoice:
        item->setEnabled(false);
        item->setToolTip(tr("Letters cannot speak: the speech engine has no voice for this language."));
        break;
    }
    item->setChecked(m_speech->isOn());
    m_ui->View1->setToolTipsVisible(true);
}

void TAppForm::SpeakLetters1Click(bool checked)
{
    m_speech->setOn(checked);
    try {
        SettingsStore store(m_identity.AppTitle);
        SpeakLettersSetting::write(store, checked);
    } catch (const SettingsError &) {
        // The choice holds for this run all the same.
    }
}

void TAppForm::Help2Click()
{
    const QString slug = m_identity.AppProduct.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    OpenWebPage(m_identity.makerPage(QStringLiteral("/help/") + slug + QLatin1Char('/')));
}

void TAppForm::SendFeedback1Click()
{
    TFeedbackForm form(m_identity, *m_backgroundWork, this);
    form.exec();
}

void TAppForm::About1Click()
{
    TAboutBox::execute(m_identity, this);
}
