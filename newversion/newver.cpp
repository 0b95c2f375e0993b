#include "newver.h"

#include "appidentity.h"
#include "dragtomove.h"
#include "linklabel.h"
#include "openwebpage.h"
#include "windowfont.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A plain panel: no bevel, the form's colour shows through.
QWidget *panel(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TNewVer::TNewVer(const AppIdentity &identity, const QString &latestVersion, const QString &downloadURL,
    QWidget *playWindow)
    // A tool window has no task-bar entry of its own; the play window keeps the only one. It must
    // never take the focus, or the child's keys would stop reaching the play window.
    : QWidget(playWindow,
        Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_identity(identity)
    , m_latestVersion(latestVersion)
    , m_downloadURL(downloadURL)
    , m_playWindow(playWindow)
{
    setObjectName(QStringLiteral("NewVer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FormCreate();
}

void TNewVer::createComponents()
{
    // Never shown (no title bar, no task-bar entry); it tells the notice apart from the play
    // window for tools that list windows by name.
    setWindowTitle(QStringLiteral("UPDATE AVAILABLE"));
    setCursor(Qt::ArrowCursor);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    auto *formLayout = new QHBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    // The grow and shrink animations take the window below the size its contents want.
    formLayout->setSizeConstraint(QLayout::SetNoConstraint);
    Panel1 = panel(this, "Panel1");
    formLayout->addWidget(Panel1);

    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(60, 60);
    Image1->setAlignment(Qt::AlignCenter);
    row->addWidget(Image1, 0, Qt::AlignVCenter);

    Panel2 = panel(Panel1, "Panel2");
    row->addWidget(Panel2, 1);
    auto *column = new QVBoxLayout(Panel2);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Both labels show plain text only: the version in Label2 comes from the server.
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(WindowFont(11, true, false));
    Label1->setFixedHeight(13);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(Label1);

    Label2 = new LinkLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(WindowFont(13, false, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    connect(Label2, &LinkLabel::clicked, this, &TNewVer::Label2Click);
    column->addWidget(Label2, 1);

    Panel3 = panel(Panel1, "Panel3");
    Panel3->setFixedWidth(22);
    row->addWidget(Panel3);
    auto *side = new QVBoxLayout(Panel3);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    Button1 = new QPushButton(Panel3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedSize(22, 22);
    Button1->setFlat(true);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setIcon(QIcon(QStringLiteral(":/images/close.png")));
    Button1->setIconSize(QSize(16, 16));
    side->addWidget(Button1, 0, Qt::AlignTop);
    side->addStretch(1);
    connect(Button1, &QPushButton::clicked, this, &TNewVer::Button1Click);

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

    m_drag = new DragToMove(this, { Panel1, Image1, Label1, Panel3 });
}

void TNewVer::FormCreate()
{
    createComponents();

    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon(QStringLiteral(":/images/appicon.png"));
    Image1->setPixmap(icon.pixmap(QSize(48, 48)));

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, ClientWidth + 10, ClientHeight + 10);
    m_home
        = QRect(desktop.x() + desktop.width() - ClientWidth - 5, desktop.y() + 5, ClientWidth, ClientHeight);
    setGeometry(m_home);

    Label1->setText(tr("UPDATE AVAILABLE"));
    Label2->setText(tr("Click to download %1 %2").arg(m_identity.AppProduct, m_latestVersion));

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
    const bool inside = Label2->rect().contains(Label2->mapFromGlobal(QCursor::pos()));
    const QColor wanted = palette().color(inside ? QPalette::Highlight : QPalette::WindowText);
    if (Label2->palette().color(QPalette::WindowText) == wanted)
        return;
    QPalette link = Label2->palette();
    link.setColor(QPalette::WindowText, wanted);
    Label2->setPalette(link);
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
