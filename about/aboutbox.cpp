#include "aboutbox.h"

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

// Our own pictures from the resources; a missing one leaves its place empty rather than
// keeping the window from opening.
QPixmap picture(const QString &path)
{
    QPixmap pixmap;
    pixmap.load(path);
    return pixmap;
}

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
    , m_identity(identity)
    , m_popups(new PopupBelow(this))
{
    // Closing is the end of this window: the rain's timer goes with it.
    setAttribute(Qt::WA_DeleteOnClose);
    buildLayout();
    FormCreate();
    m_drag = new DragToMove(this, { Panel1, Image1, Image2, Label2 });
    if (QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::execute(const AppIdentity &identity, QWidget *parent)
{
    auto *box = new TAboutBox(identity, parent);
    box->exec();
}

void TAboutBox::buildLayout()
{
    setFixedSize(446, 374);
    setFont(WindowFont(11));
    setPalette(blackPalette(Qt::white));
    // Every pixel comes from the rain's surface; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(48, 42, 350, 291);
    Panel1->setPalette(blackPalette(Qt::white));
    Panel1->setAutoFillBackground(true);

    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(3, 3, 344, 105);
    Image2->setScaledContents(true);
    Image2->setPixmap(picture(QStringLiteral(":/images/banner.png")));

    Bevel1 = new QFrame(Panel1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(9, 122, 34, 34);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 123, 32, 32);
    Image1->setAlignment(Qt::AlignCenter);

    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(49, 122, 290, 40);
    Label2->setFont(WindowFont(16));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    BitBtn1 = new QPushButton(Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(49, 224, 122, 33);
    BitBtn1->setDefault(true);

    BitBtn2 = new QPushButton(Panel1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(177, 224, 122, 33);
    BitBtn2->setIcon(QIcon(picture(QStringLiteral(":/images/arrow.png"))));
    // A push button puts its picture before the text; reversing its direction puts the arrow
    // after "Info", where it points at the menu.
    BitBtn2->setLayoutDirection(Qt::RightToLeft);

    Label5 = new LinkLabel(Panel1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(0, 266, 350, 17);
    Label5->setAlignment(Qt::AlignCenter);
    QFont linkFont = font();
    linkFont.setUnderline(true);
    Label5->setFont(linkFont);
    Label5->setPalette(blackPalette(QColor(0, 255, 0)));

    tmTimer = new QTimer(this);
    tmTimer->setObjectName(QStringLiteral("tmTimer"));
    tmTimer->setInterval(50);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Credits1 = PopupMenu1->addAction(QString());
    Credits1->setObjectName(QStringLiteral("Credits1"));
    Howtouninstall1 = PopupMenu1->addAction(QString());
    Howtouninstall1->setObjectName(QStringLiteral("Howtouninstall1"));
    LicensePrivacyPolicy1 = PopupMenu1->addAction(QString());
    LicensePrivacyPolicy1->setObjectName(QStringLiteral("LicensePrivacyPolicy1"));

    connect(tmTimer, &QTimer::timeout, this, &TAboutBox::tmTimerTimer);
    connect(BitBtn1, &QPushButton::clicked, this, &TAboutBox::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TAboutBox::BitBtn2Click);
    connect(Label5, &LinkLabel::clicked, this, &TAboutBox::Label5Click);
    connect(Credits1, &QAction::triggered, this, &TAboutBox::Credits1Click);
    connect(Howtouninstall1, &QAction::triggered, this, &TAboutBox::Howtouninstall1Click);
    connect(LicensePrivacyPolicy1, &QAction::triggered, this, &TAboutBox::LicensePrivacyPolicy1Click);
    BitBtn1->installEventFilter(this);
    BitBtn2->installEventFilter(this);
}

void TAboutBox::FormCreate()
{
    m_rain.RainWord = QStringLiteral("zuz");
    StartRain(m_rain, *this, *tmTimer);
    setWindowTitle(tr("About %1").arg(m_identity.AppProduct));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(picture(QStringLiteral(":/images/appicon.png")));
    Image1->setPixmap(icon.pixmap(32, 32));
    Label2->setText(m_identity.AppProduct + QLatin1Char(' ') + m_identity.AppVersion);
    Label5->setText(m_identity.MakerHost);
    Label5->setToolTip(m_identity.makerPage(QStringLiteral("/")));
    BitBtn1->setText(tr("OK"));
    BitBtn2->setText(tr("Info"));
    Credits1->setText(tr("Credits..."));
    Howtouninstall1->setText(tr("How to uninstall..."));
    LicensePrivacyPolicy1->setText(tr("License..."));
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
        if (watched == BitBtn1)
            BitBtn1KeyDown(key);
        else if (watched == BitBtn2)
            BitBtn2KeyDown(key);
        if (key == Qt::Key_Escape && (watched == BitBtn1 || watched == BitBtn2))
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
    m_popups->ShowPopupBelow(BitBtn2, PopupMenu1);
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
    const QString path = ProgramFolder() + QStringLiteral("license.txt");
    if (QFileInfo(path).isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    else
        QMessageBox::critical(this, tr("License"), tr("File not found!"));
}
