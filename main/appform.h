#pragma once
#include "appidentity.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <memory>
#include <vector>

class BackgroundWork;
class CheckState;
class QLabel;
class QTimer;
class GnomeGestureLock;
class KWinTouchDevices;
class LetterLooks;
class LetterSpeech;
class LockWatch;
class MediaPlayer;
class ScreenCoverage;

namespace Ui {
class TAppForm;
}

// The play window: a borderless surface over the whole screen with a tiled background. Every
// key makes a huge coloured letter for a second with a sound; a mouse press stamps an animated
// picture. A small menu and status bar serve the parent and can be hidden.
class TAppForm : public QMainWindow
{
    Q_OBJECT
public:
    // Slots of the letter tables; the slot of a letter is LetterCount modulo this, so after
    // this many presses the slots are used again as a ring (their letters are long gone).
    static constexpr int LetterSlots = 100000;

    // executablePath: the file whose version block names the program. makerHost: the maker's
    // web server, which help, feedback, About and the update check talk to.
    explicit TAppForm(const QString &executablePath,
        const QString &makerHost = AppIdentity::builtInMakerHost(), QWidget *parent = nullptr);
    ~TAppForm() override;

    // The client area: what lies under the menu bar, status bar included.
    QWidget *clientArea() const;
    // The play surfaces of the other screens.
    ScreenCoverage *coverage() const { return m_coverage.get(); }

    // The program's name and version as FormCreate read them (empty when it could not).
    const AppIdentity &identity() const { return m_identity; }

    // One set of letter tables and one LetterCount for the whole toy, whichever screen the
    // key was typed on (see burstLetter).
    std::vector<QLabel *> LetterLabels;
    std::vector<QTimer *> LetterTimers;
    qint64 LetterCount = 0;

    void FormKeyPress(const QString &Key); // Key: one character, one or two UTF-16 units
    // FormKeyPress's letter, made inside `area`: the play window's client area or a play
    // surface of another screen.
    void burstLetter(QWidget *area, const QString &Key);
    void YokEt(qint64 kacinciyi);
    void TileImage();

    void Image1MouseDown();
    // A finger put on the picture stamps it where the finger is (position on the window's
    // screen, as for the pointer).
    void stampAt(const QPoint &place);
    void TimerClickTimer();
    void TimerCheckerTimer();

    void Exit1Click();
    void Menu1Click();
    void Statusbar1Click();
    void SpeakLetters1Click(bool checked);
    void Help2Click();
    void SendFeedback1Click();
    void About1Click();

public slots:
    void MyTimerOnTimer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const QString &executablePath);
    void FormShow();
    void FormResize();
    void createComponents();
    void connectMenu();
    void alignClient();
    void paintBackground(const QRect &area);
    void showLock(bool held);
    void showGestureLock();
    void explainGestureLock();
    void keepFullScreen();
    void createSpeech();

    // The designed components (appform.ui), named as in the window's layout; tests find them
    // by object name.
    std::unique_ptr<Ui::TAppForm> m_ui;
    // The status bar's second panel, there only while the system keys are not locked.
    QLabel *m_notLocked = nullptr;
    LockWatch *m_lockWatch = nullptr;
    // Beside it while the desktop's finger gestures are not held: GNOME's until the toy's
    // extension holds them, KDE Plasma's whenever the session has a touchpad or a touch screen.
    // A click explains, and on GNOME offers to turn the extension on.
    QLabel *m_touchNotLocked = nullptr;
    GnomeGestureLock *m_gestureLock = nullptr;
    KWinTouchDevices *m_kwinTouch = nullptr;
    // Whether the window plays full screen (not when its version block could not be read),
    // and when it last asked for that again after the desktop took it away.
    bool m_playsFullScreen = false;
    QElapsedTimer m_fullScreenAsked;
    QTimer *m_fullScreenAgain = nullptr;
    MediaPlayer *MediaPlayer1 = nullptr;
    // Letters said by name instead of a sound, when the parent chose so.
    LetterSpeech *m_speech = nullptr;
    QTimer *TimerChecker = nullptr;
    QTimer *TimerClick = nullptr;

    AppIdentity m_identity;
    // The update check's state for this run, and the threads of the check and of feedback
    // posts. Declared in this order so the threads are stopped before the state they write goes.
    std::unique_ptr<CheckState> m_checkState;
    std::unique_ptr<BackgroundWork> m_backgroundWork;
    QPixmap m_tile;
    // What every letter looks like, worked out once; the letters use it until they go.
    std::unique_ptr<LetterLooks> m_letterLooks;
    // Where the sounds are: found once, not at every key (the files in it are looked up when
    // they are played).
    const QString m_programFolder;
    // Last, so that its surfaces and their letters go before the letter tables do.
    std::unique_ptr<ScreenCoverage> m_coverage;
};
