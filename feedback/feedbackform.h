#pragma once
#include "appidentity.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class BackgroundWork;
class QLabel;

namespace Ui {
class TFeedbackForm;
}

// The dialog where a parent tells the maker whether they like the toy, in a few words and,
// if they wish, with an address to answer to. Open it modally and let it go out of scope:
//
//     TFeedbackForm form(identity, work, this);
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
    // work: where the post runs; it must outlive the dialog.
    TFeedbackForm(const AppIdentity &identity, BackgroundWork &work, QWidget *parent = nullptr);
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
    void postDone(const PostOutcome &outcome);

    void setUpComponents();
    void setPanelSelected(QLabel *panel, bool selected);
    bool isPanelSelected(const QLabel *panel) const;
    void limitMemo();
    void startPost(const QString &address, const QStringList &fields);
    void showBox(bool success, const QString &text);

    // The designed components (feedbackform.ui), named as in the window's layout; tests find
    // them by object name.
    std::unique_ptr<Ui::TFeedbackForm> m_ui;

    AppIdentity m_identity;
    BackgroundWork &m_work;
    bool m_posting = false;
    QPointer<QWidget> m_focusBeforePost;
    // Where the memo's latest edit put text, for cutting it back to MemoMaxLength.
    int m_lastInsertAt = 0;
    int m_lastInsertLength = 0;
};
