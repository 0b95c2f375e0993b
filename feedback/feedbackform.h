#pragma once
#include "appidentity.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The dialog where a parent tells the maker whether they like the toy, in a few words and,
// if they wish, with an address to answer to. Open it modally and let it go out of scope:
//
//     TFeedbackForm form(identity, this);
//     form.exec();
//
// The post runs on a thread of its own so the dialog keeps painting; until the answer is in,
// Send is disabled, the cursor is busy and the dialog refuses to close.
class TFeedbackForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MemoMaxLength = 10000;
    static constexpr int EmailMaxLength = 100;
    static constexpr int FeedbackTimeoutMs = 3000;

    // identity: the program's name and version, sent with the feedback, and the maker's host.
    explicit TFeedbackForm(const AppIdentity &identity, QWidget *parent = nullptr);
    ~TFeedbackForm() override;

    // Host and path of the feedback script on the maker's server.
    QString FeedbackAddress() const;
    // True when the whole of `text` looks like an e-mail address.
    static bool IsValidEmail(const QString &text);

    // True from the moment the post starts until its outcome has been handled.
    bool isPosting() const { return m_posting; }

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct PostOutcome;

    void FormCreate();
    void Image1Click();
    void Image2Click();
    void BitBtn1Click();
    void PostDone(const PostOutcome &outcome);

    void buildLayout();
    void setPanelSelected(QLabel *panel, bool selected);
    bool isPanelSelected(const QLabel *panel) const;
    void limitMemo();
    void startPost(const QString &address, const QStringList &fields);
    void showBox(bool success, const QString &text);

    QFrame *Panel3 = nullptr;
    QLabel *Panel4 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Panel5 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QFrame *Panel2 = nullptr;
    QPushButton *BitBtn1 = nullptr;

    AppIdentity m_identity;
    bool m_posting = false;
    QPointer<QWidget> m_focusBeforePost;
    // Where the memo's latest edit put text, for cutting it back to MemoMaxLength.
    int m_lastInsertAt = 0;
    int m_lastInsertLength = 0;
};
