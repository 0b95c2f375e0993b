// Another program's window beside the toy in the desktop tests: an ordinary window that says
// on standard output when it gets the keyboard ("active") and loses it ("inactive"). With
// --full-screen it covers the screen, and says "windowed" when the desktop takes it out of full
// screen.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace {

class Bystander : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
            std::puts(event->type() == QEvent::WindowActivate ? "active" : "inactive");
            std::fflush(stdout);
        }
        if (event->type() == QEvent::WindowStateChange && !isFullScreen()) {
            std::puts("windowed");
            std::fflush(stdout);
        }
        return QWidget::event(event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("bystander"));
    Bystander window;
    window.setWindowTitle(QStringLiteral("bystander"));
    window.resize(400, 300);
    if (QCoreApplication::arguments().contains(QStringLiteral("--full-screen")))
        window.showFullScreen();
    else
        window.show();
    return app.exec();
}
