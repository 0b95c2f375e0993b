#include "newver.h"
#include "ui_newver.h"

#include "appidentity.h"
#include "dragtomove.h"
#include "linklabel.h"
#include "openwebpage.h"
#include "windowfont.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

TNewVer::TNewVer(const AppIdentity &identity, const QString &latestVersion, const QString &downloadURL,
    QWidget *playWindow)
    // A tool window has no task-bar entry of its own; the play window keeps the only one. It must
    // never take the focus, or the child's keys would stop reaching the play window.
    : QWidget(playWindow,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_ui(std::make_unique<Ui::TNewVer>())
    , m_identity(identity)
    , m_latestVersion(latestVersion)
    , m_downloadURL(downloadURL)
    , m_playWindow(playWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    FormCreate();
}

TNewVer::~TNewVer() = default;

void TNewVer::setUpComponents()
{
    // The window's title is never shown (no title bar, no task-bar entry); it tells the notice
    // apart from the play window for tools that list windows by name.
    m_ui->setupUi(this);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    // Fonts in pixels are set here: a declared layout knows only points.
    m_ui->Label1->setFont(windowFont(11, true, false));
    m_ui->Label2->setFont(windowFont(13, false, true));
    connect(m_ui->Label2, &LinkLabel::clicked, this, &TNewVer::Label2Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TNewVer::Button1Click);

    TimerStart = new QTimer(this);
    TimerStart->setObjectName(QStringLiteral("TimerStart"));
    TimerStart->setInterval(1);
    connect(TimerStart, &QTimer::timeout, this, &TNewVer::TimerStartTimer);
    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setInterval(1000);
    connect(TimerClose, &QTimer::timeout, this, &TNewVer::TimerCloseTimer);
    TimerLink = new QTimer(this);
    TimerLink->setObjectName(QStringLiteral("TimerLink"));
    TimerLink->setInterval(100);
    connect(TimerLink, &QTimer::timeout, this, &TNewVer::TimerLinkTimer);

    m_drag = new DragToMove(this, { m_ui->Panel1, m_ui->Image1, m_ui->Label1, m_ui->Panel3 });
}

void TNewVer::FormCreate()
{
    setUpComponents();

    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/appicon.png"));
    m_ui->Image1->setPixmap(icon.pixmap(QSize(48, 48)));

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, ClientWidth + 10, ClientHeight + 10);
    // In the top right corner, mirrored to the top left in a right-to-left language as the
    // rest of the toy is.
    const int x = isRightToLeft() ? desktop.x() + 5 : desktop.x() + desktop.width() - ClientWidth - 5;
    m_home = QRect(x, desktop.y() + 5, ClientWidth, ClientHeight);
    setGeometry(m_home);

    m_ui->Label1->setText(tr("UPDATE AVAILABLE"));
    // The heading's line is as high as the layout says, unless the language's face needs a
    // taller one (Chinese, Japanese and Korean faces do at this size); the link below gives it up.
    m_ui->Label1->setFixedHeight(std::max(m_ui->Label1->minimumHeight(), m_ui->Label1->sizeHint().height()));
    m_ui->Label2->setText(tr("Click to download %1 %2").arg(m_identity.AppProduct, m_latestVersion));

    TimerStart->start();
    TimerClose->start();
    TimerLink->start();
}

QRect TNewVer::centrePoint() const
{
    const QPoint centre = geometry().center();
    return QRect(centre, QSize(1, 1));
}

void TNewVer::TimerStartTimer()
{
    TimerStart->stop();
    m_animation = new QPropertyAnimation(this, "geometry", this);
    m_animation->setDuration(AnimationMs);
    m_animation->setStartValue(centrePoint());
    m_animation->setEndValue(geometry());
    setGeometry(centrePoint());
    show();
    m_animation->start();
    // The notice never takes the focus; this only makes sure the play window has it.
    if (m_playWindow)
        m_playWindow->activateWindow();
}

void TNewVer::TimerCloseTimer()
{
    --CloseCountdown;
    if (CloseCountdown != 0)
        return;
    TimerClose->stop();
    if (m_animation)
        m_animation->stop();
    auto *shrink = new QPropertyAnimation(this, "geometry", this);
    shrink->setDuration(AnimationMs);
    shrink->setStartValue(geometry());
    shrink->setEndValue(centrePoint());
    connect(shrink, &QPropertyAnimation::finished, this, &QWidget::close);
    shrink->start();
}

void TNewVer::TimerLinkTimer()
{
    const bool inside = m_ui->Label2->rect().contains(m_ui->Label2->mapFromGlobal(QCursor::pos()));
    const QColor wanted = palette().color(inside ? QPalette::Highlight : QPalette::WindowText);
    if (m_ui->Label2->palette().color(QPalette::WindowText) == wanted)
        return;
    QPalette link = m_ui->Label2->palette();
    link.setColor(QPalette::WindowText, wanted);
    m_ui->Label2->setPalette(link);
}

void TNewVer::Label2Click()
{
    const bool web = m_downloadURL.startsWith(QLatin1String("http://"))
        || m_downloadURL.startsWith(QLatin1String("https://"));
    OpenWebPage(web ? m_downloadURL : m_identity.makerPage(QString()));
    close();
}

void TNewVer::Button1Click()
{
    close();
}
