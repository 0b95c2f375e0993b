/*
 * Builds a fixed-size modal window, animates falling letters behind its panel and opens web pages
 * or the licence from its link and menu. The constructor first makes the widgets and the timer,
 * then fills in the texts and starts the rain, since the second step writes to what the first one
 * made. From then on each timeout draws one frame into m_rain, which asks for a repaint of the
 * touched cells, and the paint event copies just those to the screen.
 */
#include "aboutbox.h"
#include "ui_aboutbox.h"

#include "appidentity.h"
#include "dragtomove.h"
#include "linklabel.h"
#include "openwebpage.h"
#include "popupbelow.h"
#include "programfolder.h"
#include "windowfont.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// setColor without a colour group sets active, inactive and disabled alike, so the window stays
// black when it loses the focus.
QPalette blackPalette(const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

TAboutBox::TAboutBox(const AppIdentity &identity, QWidget *parent)
    : QDialog(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TAboutBox>())
    , m_identity(identity)
    , m_popups(new PopupBelow(this))
{
    // Closing is the end of this window: the rain's timer goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setUpComponents();
    FormCreate();
    m_drag = new DragToMove(this, { m_ui->Panel1, m_ui->Image1, m_ui->Image2, m_ui->Label2 });
    // The screen's geometry carries its offset on the desktop, so this also centres on a second
    // screen. For a 452x400 window on a 1920x1080 screen at the origin: (959, 539) - (225, 199) =
    // (734, 340).
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// Defined here because unique_ptr needs the complete Ui::TAboutBox to delete it, and the header
// only declares that type.
TAboutBox::~TAboutBox() = default;

void TAboutBox::execute(const AppIdentity &identity, QWidget *parent)
{
    // No delete follows: WA_DeleteOnClose frees the window, so box must not be used after exec().
    auto *box = new TAboutBox(identity, parent);
    box->exec();
}

void TAboutBox::setUpComponents()
{
    m_ui->setupUi(this);
    setFixedSize(size());
    // Fonts in pixels and the black look are set here: a declared layout knows only points.
    setFont(windowFont(11));
    setPalette(blackPalette(Qt::white));
    // Every pixel comes from the rain's surface; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_ui->Panel1->setPalette(blackPalette(Qt::white));
    m_ui->Label2->setFont(windowFont(16));
    QFont linkFont = font();
    linkFont.setUnderline(true);
    m_ui->Label5->setFont(linkFont);
    m_ui->Label5->setPalette(blackPalette(QColor(0, 255, 0)));

    tmTimer = new QTimer(this);
    tmTimer->setObjectName(QStringLiteral("tmTimer"));
    // StartRain sets the interval again before it starts the timer, so a new frame rate has to be
    // set there as well.
    tmTimer->setInterval(50);

    connect(tmTimer, &QTimer::timeout, this, &TAboutBox::tmTimerTimer);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TAboutBox::BitBtn1Click);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &TAboutBox::BitBtn2Click);
    connect(m_ui->Label5, &LinkLabel::clicked, this, &TAboutBox::Label5Click);
    connect(m_ui->Credits1, &QAction::triggered, this, &TAboutBox::Credits1Click);
    connect(m_ui->Howtouninstall1, &QAction::triggered, this, &TAboutBox::Howtouninstall1Click);
    connect(m_ui->LicensePrivacyPolicy1, &QAction::triggered, this, &TAboutBox::LicensePrivacyPolicy1Click);
    m_ui->BitBtn1->installEventFilter(this);
    m_ui->BitBtn2->installEventFilter(this);
}

void TAboutBox::FormCreate()
{
    m_rain.RainWord = QStringLiteral("zuz");
    // Needs the final window size: 452x400 without a frame gives 452 / 8 = 56 columns, 400 / 12 =
    // 33 rows and two drops per column, 112 in all.
    StartRain(m_rain, *this, *tmTimer);
    setWindowTitle(tr("About %1").arg(m_identity.AppProduct));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/appicon.png"));
    m_ui->Image1->setPixmap(icon.pixmap(32, 32));
    m_ui->Label2->setText(m_identity.AppProduct + QLatin1Char(' ') + m_identity.AppVersion);
    m_ui->Label5->setText(m_identity.MakerHost);
    // The same address Label5Click opens; change both together so the hint stays true.
    m_ui->Label5->setToolTip(m_identity.makerPage(QStringLiteral("/")));
    m_ui->BitBtn1->setText(tr("OK"));
    m_ui->BitBtn2->setText(tr("Info"));
    m_ui->Credits1->setText(tr("Credits..."));
    m_ui->Howtouninstall1->setText(tr("How to uninstall..."));
    m_ui->LicensePrivacyPolicy1->setText(tr("License..."));
}

void TAboutBox::paintEvent(QPaintEvent *event)
{
    FormPaint(event);
}

void TAboutBox::FormPaint(QPaintEvent *event)
{
    // The window is black; the rain's surface keeps what the rain drew, so a repaint shows
    // the letters again instead of wiping them.
    QPainter painter(this);
    for (const QRect &rect : event->region()) {
        // With WA_OpaquePaintEvent nothing else clears the parts that lie outside the surface.
        if (!m_rain.outCanvas.rect().contains(rect))
            painter.fillRect(rect, Qt::black);
        painter.drawImage(rect.topLeft(), m_rain.outCanvas, rect);
    }
}

void TAboutBox::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TAboutBox::FormResize()
{
    // Starts over with a black surface and newly scattered drops; the column and row counts still
    // come from the size StartRain stored.
    ResetRainSurface(m_rain, *this);
}

void TAboutBox::tmTimerTimer()
{
    RainStep(m_rain, *this);
}

bool TAboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == m_ui->BitBtn1)
            BitBtn1KeyDown(key);
        else if (watched == m_ui->BitBtn2)
            BitBtn2KeyDown(key);
        // The key is consumed here, or QDialog would handle Escape too and reject a window already
        // closing. Other keys pass on, so Space still presses the buttons.
        if (key == Qt::Key_Escape && (watched == m_ui->BitBtn1 || watched == m_ui->BitBtn2))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::BitBtn1Click()
{
    accept();
}

void TAboutBox::BitBtn1KeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TAboutBox::BitBtn2Click()
{
    m_popups->ShowPopupBelow(m_ui->BitBtn2, m_ui->PopupMenu1);
}

void TAboutBox::BitBtn2KeyDown(int key)
{
    if (key == Qt::Key_Escape)
        close();
}

void TAboutBox::Label5Click()
{
    OpenWebPage(m_identity.makerPage(QStringLiteral("/")));
}

void TAboutBox::Credits1Click()
{
    OpenWebPage(m_identity.makerPage(QStringLiteral("/blog/credits/")));
}

void TAboutBox::Howtouninstall1Click()
{
    OpenWebPage(m_identity.makerPage(QStringLiteral("/blog/how-to-uninstall-briskel-software/")));
}

void TAboutBox::LicensePrivacyPolicy1Click()
{
    // Opened as a document by the user's own viewer; the path is never part of a command.
    const QString path = programFolder() + QStringLiteral("license.txt");
    // isFile() is false for a folder of that name as well as for a missing file, so both end in
    // the message.
    if (QFileInfo(path).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    else
        QMessageBox::critical(this, tr("License"), tr("File not found!"));
}
