#include "feedbackform.h"
#include "ui_feedbackform.h"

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

} // namespace

struct TFeedbackForm::PostOutcome
{
    bool delivered = false; // PostForm returned; `reply` holds its answer
    QString reply;
};

TFeedbackForm::TFeedbackForm(const AppIdentity &identity, BackgroundWork &work, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_ui(std::make_unique<Ui::TFeedbackForm>())
    , m_identity(identity)
    , m_work(work)
{
    setUpComponents();
    FormCreate();
}

TFeedbackForm::~TFeedbackForm()
{
    // Only reachable mid-post when the owner goes away; the thread finishes on its own and
    // its outcome is dropped, but the cursor must not stay busy.
    if (m_posting)
        QGuiApplication::restoreOverrideCursor();
}

void TFeedbackForm::setUpComponents()
{
    m_ui->setupUi(this);
    setFixedSize(size());
    // Fonts in pixels and the inner margins of the headings are set here: a declared layout
    // knows only points.
    setFont(windowFont(11));
    m_ui->Panel4->setFont(windowFont(16));
    m_ui->Panel5->setFont(windowFont(16));
    m_ui->Label1->setFont(windowFont(16));
    m_ui->Label1->setContentsMargins(4, 4, 4, 0);
    m_ui->Label2->setFont(windowFont(13, true));
    m_ui->Label2->setContentsMargins(4, 2, 4, 2);
    m_ui->Memo1->setFont(windowFont(13));
    QFont bold = font();
    bold.setBold(true);
    m_ui->BitBtn1->setFont(bold);

    setPanelSelected(m_ui->Panel4, false);
    setPanelSelected(m_ui->Panel5, false);
    for (QWidget *w : { static_cast<QWidget *>(m_ui->Panel4), static_cast<QWidget *>(m_ui->Image1),
             static_cast<QWidget *>(m_ui->Panel5), static_cast<QWidget *>(m_ui->Image2) })
        w->installEventFilter(this);

    connect(m_ui->Memo1->document(), &QTextDocument::contentsChange, this, [this](int at, int, int added) {
        m_lastInsertAt = at;
        m_lastInsertLength = added;
    });
    connect(m_ui->Memo1, &QPlainTextEdit::textChanged, this, &TFeedbackForm::limitMemo);
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &TFeedbackForm::BitBtn1Click);
    m_ui->Memo1->setFocus();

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
    m_ui->Label1->setText(tr("We would really appreciate your feedback."));
    m_ui->Label2->setText(tr("What did you like or dislike?"));
    m_ui->Label3->setText(tr("Include my e-mail:"));
    m_ui->BitBtn1->setText(tr("Send"));
    m_ui->Panel4->setText(tr("I like it!"));
    m_ui->Panel5->setText(tr("I dislike it!"));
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
    if (!isPanelSelected(m_ui->Panel4))
        setPanelSelected(m_ui->Panel4, true);
    if (isPanelSelected(m_ui->Panel5))
        setPanelSelected(m_ui->Panel5, false);
}

void TFeedbackForm::Image2Click()
{
    if (!isPanelSelected(m_ui->Panel5))
        setPanelSelected(m_ui->Panel5, true);
    if (isPanelSelected(m_ui->Panel4))
        setPanelSelected(m_ui->Panel4, false);
}

void TFeedbackForm::limitMemo()
{
    QTextDocument *doc = m_ui->Memo1->document();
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
            if (watched == m_ui->Panel4 || watched == m_ui->Image1) {
                Image1Click();
                return true;
            }
            if (watched == m_ui->Panel5 || watched == m_ui->Image2) {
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
    if (isPanelSelected(m_ui->Panel4))
        text = QStringLiteral("I like it!") + CR;
    else if (isPanelSelected(m_ui->Panel5))
        text = QStringLiteral("I dislike it!") + CR;
    text += m_ui->Memo1->toPlainText().trimmed();

    if (text.isEmpty()) {
        QApplication::beep();
        return;
    }

    const QString email = m_ui->Edit1->text().trimmed();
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
    m_ui->BitBtn1->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    // The work sees only its own copies, so it may safely outlive the dialog.
    auto outcome = std::make_shared<PostOutcome>();
    m_work.start(
        [address, fields, outcome](PostFormAbort &abort) {
            try {
                outcome->reply = PostForm(address, fields, FeedbackTimeoutMs, &abort);
                outcome->delivered = true;
            } catch (...) {
                outcome->delivered = false;
            }
        },
        this, [this, outcome] { postDone(*outcome); });
}

void TFeedbackForm::postDone(const PostOutcome &outcome)
{
    m_posting = false;
    QGuiApplication::restoreOverrideCursor();
    m_ui->BitBtn1->setEnabled(true);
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
