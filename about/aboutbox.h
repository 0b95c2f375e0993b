#pragma once
#include "appidentity.h"
#include "rain.h"

#include <QDialog>
#include <memory>

class DragToMove;
class PopupBelow;
class QTimer;

namespace Ui {
class TAboutBox;
}

// The About window: product name and version on a black window with falling letters
// around its panel, a link to the maker's home page and an "Info" menu (credits, how to
// uninstall, the licence). It deletes itself when closed, so always create it with new.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    // identity: the program's name and version to show, and the maker's host to link to.
    explicit TAboutBox(const AppIdentity &identity, QWidget *parent = nullptr);
    ~TAboutBox() override;

    // Shows a new About window modally over parent; it is gone when this returns.
    static void execute(const AppIdentity &identity, QWidget *parent);

    // The falling letters, for those who measure or check them.
    const RainCanvas &rain() const { return m_rain; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The designed components (aboutbox.ui), named as in the window's layout; tests find them
    // by object name. The rain's timer is no widget, so it is made here.
    std::unique_ptr<Ui::TAboutBox> m_ui;
    QTimer *tmTimer = nullptr;

    AppIdentity m_identity;
    RainCanvas m_rain;
    DragToMove *m_drag = nullptr;
    PopupBelow *m_popups = nullptr;

    void FormCreate();
    void FormPaint(QPaintEvent *event);
    void FormResize();
    void tmTimerTimer();
    void BitBtn1Click();
    void BitBtn1KeyDown(int key);
    void BitBtn2Click();
    void BitBtn2KeyDown(int key);
    void Label5Click();
    void Credits1Click();
    void Howtouninstall1Click();
    void LicensePrivacyPolicy1Click();

    void setUpComponents();
};
