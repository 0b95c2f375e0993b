#include "feedbackform.h"

#include "appidentity.h"
#include "backgroundwork.h"
#include "postform.h"
#include "windowfont.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

const QChar CR(13);

QFrame *makePanel(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    return panel;
}

// A like/dislike panel: a raised box with its caption in the middle and a face at the left.
QLabel *makeChoicePanel(
    const QString &name, QLabel *&image, const QString &imageName, const QString &picture, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFont(WindowFont(16));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::PointingHandCursor);

    image = new QLabel(panel);
    image->setObjectName(imageName);
    image->setFixedSize(32, 32);
    image->setPixmap(QPixmap(picture));

    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->addWidget(image, 0, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addStretch(1);
    return panel;
}

} // namespace

struct TFeedbackForm::PostOutcome
{
    bool delivered = false; // PostForm returned; `reply` holds its answer
    QString reply;
};

TFeedbackForm::TFeedbackForm(const AppIdentity &identity, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_identity(identity)
{
    buildLayout();
    FormCreate();
}

TFeedbackForm::~TFeedbackForm()
{
    // Only reachable mid-post when the owner goes away; the thread finishes on its own and
    // its outcome is dropped, but the cursor must not stay busy.
    if (m_posting)
        QGuiApplication::restoreOverrideCursor();
}

void TFeedbackForm::buildLayout()
{
    setFont(WindowFont(11));
    setFixedSize(525, 326);

    Panel3 = makePanel(QStringLiteral("Panel3"), this);
    Panel3->setFixedHeight(46);
    Panel4 = makeChoicePanel(QStringLiteral("Panel4"), Image1, QStringLiteral("Image1"),
        QStringLiteral(":/images/like.png"), Panel3);
    Panel5 = makeChoicePanel(QStringLiteral("Panel5"), Image2, QStringLiteral("Image2"),
        QStringLiteral(":/images/dislike.png"), Panel3);
    Panel5->setFixedWidth(256);
    auto *choices = new QHBoxLayout(Panel3);
    choices->setContentsMargins(0, 0, 0, 0);
    choices->setSpacing(0);
    choices->addWidget(Panel4, 1);
    choices->addWidget(Panel5, 0);
    setPanelSelected(Panel4, false);
    setPanelSelected(Panel5, false);
    for (QWidget *w : { static_cast<QWidget *>(Panel4), static_cast<QWidget *>(Image1),
             static_cast<QWidget *>(Panel5), static_cast<QWidget *>(Image2) })
        w->installEventFilter(this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(WindowFont(16));
    Label1->setContentsMargins(4, 4, 4, 0);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(WindowFont(13, true));
    Label2->setContentsMargins(4, 2, 4, 2);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(WindowFont(13));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setTabChangesFocus(true);
    connect(Memo1->document(), &QTextDocument::contentsChange, this, [this](int at, int, int added) {
        m_lastInsertAt = at;
        m_lastInsertLength = added;
    });
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFeedbackForm::limitMemo);

    Panel1 = makePanel(QStringLiteral("Panel1"), this);
    Panel1->setFixedHeight(30);
    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(EmailMaxLength);
    auto *emailRow = new QHBoxLayout(Panel1);
    emailRow->setContentsMargins(4, 3, 4, 3);
    emailRow->setSpacing(6);
    emailRow->addWidget(Label3, 0);
    emailRow->addWidget(Edit1, 1);

    Panel2 = makePanel(QStringLiteral("Panel2"), this);
    Panel2->setFixedHeight(40);
    BitBtn1 = new QPushButton(Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFixedSize(180, 34);
    QFont bold = font();
    bold.setBold(true);
    BitBtn1->setFont(bold);
    BitBtn1->setIcon(QIcon(QStringLiteral(":/images/send.png")));
    BitBtn1->setIconSize(QSize(24, 24));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFeedbackForm::BitBtn1Click);
    auto *buttonRow = new QHBoxLayout(Panel2);
    buttonRow->setContentsMargins(3, 3, 3, 3);
    buttonRow->addStretch(1);
    buttonRow->addWidget(BitBtn1, 0);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel3);
    column->addWidget(Label1);
    column->addWidget(Label2);
    column->addWidget(Memo1, 1);
    column->addWidget(Panel1);
    column->addWidget(Panel2);

    setTabOrder(Memo1, Edit1);
    setTabOrder(Edit1, BitBtn1);
    Memo1->setFocus();

    // Centred on the screen the dialog opens on, not merely over its owner.
    QScreen *screen = parent() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect bounds(QPoint(0, 0), size());
        bounds.moveCenter(screen->geometry().center());
        setGeometry(bounds);
    }
}

void TFeedbackForm::FormCreate()
{
    setWindowTitle(tr("%1 feedback").arg(m_identity.AppProduct));
    Label1->setText(tr("We would really appreciate your feedback."));
    Label2->setText(tr("What did you like or dislike?"));
    Label3->setText(tr("Include my e-mail:"));
    BitBtn1->setText(tr("Send"));
    Panel4->setText(tr("I like it!"));
    Panel5->setText(tr("I dislike it!"));
}

QString TFeedbackForm::FeedbackAddress() const
{
    return m_identity.makerAddress(QStringLiteral("/php/feedback.php"));
}

bool TFeedbackForm::IsValidEmail(const QString &text)
{
    // The pattern's own "$" would also match before a final line break; the outer anchors
    // make the whole text count.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(^[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\.[a-zA-Z0-9-.]*[a-zA-Z0-9]+$)")));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() && match.capturedLength() > 0;
}

void TFeedbackForm::setPanelSelected(QLabel *panel, bool selected)
{
    const QPalette app = palette();
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, app.color(selected ? QPalette::Highlight : QPalette::Button));
    pal.setColor(
        QPalette::WindowText, app.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
    panel->setPalette(pal);
    panel->setFrameShadow(selected ? QFrame::Sunken : QFrame::Raised);
    panel->setProperty("selected", selected);
}

bool TFeedbackForm::isPanelSelected(const QLabel *panel) const
{
    return panel->property("selected").toBool();
}

void TFeedbackForm::Image1Click()
{
    if (!isPanelSelected(Panel4))
        setPanelSelected(Panel4, true);
    if (isPanelSelected(Panel5))
        setPanelSelected(Panel5, false);
}

void TFeedbackForm::Image2Click()
{
    if (!isPanelSelected(Panel5))
        setPanelSelected(Panel5, true);
    if (isPanelSelected(Panel4))
        setPanelSelected(Panel4, false);
}

void TFeedbackForm::limitMemo()
{
    QTextDocument *doc = Memo1->document();
    const int excess = doc->characterCount() - 1 - MemoMaxLength;
    if (excess <= 0 || m_lastInsertLength <= 0)
        return;
    // Whatever way the text came in (keys, paste, drop, input method), cut the end of what was
    // just inserted, so a paste keeps its beginning and typing at the limit changes nothing.
    const int end = qMin(m_lastInsertAt + m_lastInsertLength, doc->characterCount() - 1);
    int start = qMax(end - excess, m_lastInsertAt);
    // Never leave half of a surrogate pair behind.
    if (start > 0 && doc->characterAt(start - 1).isHighSurrogate())
        --start;
    m_lastInsertLength = 0;
    QTextCursor cut(doc);
    cut.joinPreviousEditBlock();
    cut.setPosition(start);
    cut.setPosition(end, QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cut.endEditBlock();
}

bool TFeedbackForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && widget
            && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == Panel4 || watched == Image1) {
                Image1Click();
                return true;
            }
            if (watched == Panel5 || watched == Image2) {
                Image2Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFeedbackForm::reject()
{
    // Escape in the memo, the address field or the button, the close button and Alt+F4 all
    // end here. The post's outcome must reach the user, so the dialog stays until it has.
    if (m_posting)
        return;
    QDialog::reject();
}

void TFeedbackForm::BitBtn1Click()
{
    if (m_posting)
        return;

    QString text;
    if (isPanelSelected(Panel4))
        text = QStringLiteral("I like it!") + CR;
    else if (isPanelSelected(Panel5))
        text = QStringLiteral("I dislike it!") + CR;
    text += Memo1->toPlainText().trimmed();

    if (text.isEmpty()) {
        QApplication::beep();
        return;
    }

    const QString email = Edit1->text().trimmed();
    if (!email.isEmpty() && !IsValidEmail(email)) {
        showBox(false, tr("Invalid e-mail address!"));
        return;
    }

    QStringList fields {
        QStringLiteral("cmd=feedback"),
        QStringLiteral("appname=") + m_identity.AppTitle,
        QStringLiteral("version=") + m_identity.AppVersion,
        QStringLiteral("feedback=") + text,
    };
    if (!email.isEmpty())
        fields.append(QStringLiteral("email=") + email);

    startPost(FeedbackAddress(), fields);
}

void TFeedbackForm::startPost(const QString &address, const QStringList &fields)
{
    m_posting = true;
    m_focusBeforePost = focusWidget();
    BitBtn1->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    // The work sees only its own copies, so it may safely outlive the dialog.
    auto outcome = std::make_shared<PostOutcome>();
    StartBackgroundWork(
        [address, fields, outcome](PostFormAbort &abort) {
            try {
                outcome->reply = PostForm(address, fields, FeedbackTimeoutMs, &abort);
                outcome->delivered = true;
            } catch (...) {
                outcome->delivered = false;
            }
        },
        this, [this, outcome] { PostDone(*outcome); });
}

void TFeedbackForm::PostDone(const PostOutcome &outcome)
{
    m_posting = false;
    QGuiApplication::restoreOverrideCursor();
    BitBtn1->setEnabled(true);
    if (m_focusBeforePost)
        m_focusBeforePost->setFocus();
    m_focusBeforePost = nullptr;

    if (outcome.delivered && outcome.reply.trimmed() == QLatin1String("OK")) {
        showBox(true, tr("Your feedback is received.") + CR + CR + tr("Thank you!"));
        accept();
    } else {
        showBox(false,
            tr("Something went wrong. Your feedback could not be delivered.") + CR + CR
                + tr("Please try again later."));
    }
}

void TFeedbackForm::showBox(bool success, const QString &text)
{
    QMessageBox box(success ? QMessageBox::Information : QMessageBox::Critical,
        success ? tr("Success") : tr("Failure"), text, QMessageBox::Ok, this);
    box.exec();
}
