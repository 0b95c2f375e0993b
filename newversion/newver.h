#pragma once
#include "appidentity.h"

#include <QWidget>
#include <memory>

class DragToMove;
class QPropertyAnimation;
class QTimer;

namespace Ui {
class TNewVer;
}

// The update notice: a small borderless window in the top-right corner of the screen that says
// which version is available, links to its download page and closes itself after about eleven
// seconds. It never takes the keyboard, so the child keeps typing into the play window while it
// shows. It appears a moment after it is made and deletes itself when closed.
class TNewVer : public QWidget
{
    Q_OBJECT
public:
    // latestVersion and downloadURL: what the update check found. playWindow (may be null) is
    // the window the notice belongs to and gives the focus back to.
    TNewVer(const AppIdentity &identity, const QString &latestVersion, const QString &downloadURL,
        QWidget *playWindow = nullptr);
    ~TNewVer() override;

    static constexpr int ClientWidth = 320;
    static constexpr int ClientHeight = 68;
    // How long the grow and shrink animations take.
    static constexpr int AnimationMs = 100;

    // Where the notice sits once it is fully shown.
    QRect homeGeometry() const { return m_home; }
    // Seconds left before the notice closes itself.
    qint64 closeCountdown() const { return CloseCountdown; }

private:
    // The designed components (newver.ui), named as in the window's layout; tests find them by
    // object name. Timers are no widgets, so they are made here.
    std::unique_ptr<Ui::TNewVer> m_ui;
    QTimer *TimerStart = nullptr;
    QTimer *TimerClose = nullptr;
    QTimer *TimerLink = nullptr;
    DragToMove *m_drag = nullptr;
    // The notice shows at most once per run, so its countdown is the run's: it is never reset.
    qint64 CloseCountdown = 11;

    void TimerStartTimer();
    void TimerCloseTimer();
    void TimerLinkTimer();
    void Label2Click();
    void Button1Click();

    void FormCreate();
    void setUpComponents();
    QRect centrePoint() const;

    AppIdentity m_identity;
    QString m_latestVersion;
    QString m_downloadURL;
    QWidget *m_playWindow;
    QRect m_home;
    QPropertyAnimation *m_animation = nullptr;
};
