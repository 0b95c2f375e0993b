// A stand-in for the play window in the guard's end-to-end test: a large window that
// reports on standard output every key Qt hands it, and whether the keyboard grab is held.
//   --guard     installs the guard on the window
//   --windows   F2 opens a modal dialog with a line edit, F3 a popup menu
#include "keyboardguard.h"
#include "keyboardhook.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

namespace {

void report(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class ProbeWindow : public QWidget
{
public:
    explicit ProbeWindow(bool windows)
        : m_windows(windows)
    {
        setWindowTitle(QStringLiteral("Keyguard Probe"));
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        report(QStringLiteral("key %1 %2").arg(event->key()).arg(int(event->modifiers())));
        if (m_windows && event->key() == Qt::Key_F2)
            openDialog();
        else if (m_windows && event->key() == Qt::Key_F3)
            openMenu();
    }

    // Tab and Shift+Tab would otherwise move the focus among children instead of
    // arriving here.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void openDialog()
    {
        QDialog dialog(this);
        dialog.setWindowTitle(QStringLiteral("Keyguard Dialog"));
        auto *edit = new QLineEdit(&dialog);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        QObject::connect(edit, &QLineEdit::textChanged, [](const QString &text) { report("text " + text); });
        QTimer::singleShot(0, &dialog, [] { report(QStringLiteral("dialog shown")); });
        dialog.exec();
        report(QStringLiteral("dialog closed"));
    }

    void openMenu()
    {
        QMenu menu(this);
        menu.addAction(QStringLiteral("One"));
        menu.addAction(QStringLiteral("Two"));
        QObject::connect(&menu, &QMenu::aboutToShow, [] { report(QStringLiteral("menu shown")); });
        menu.exec(mapToGlobal(QPoint(50, 50)));
        report(QStringLiteral("menu closed"));
    }

    bool m_windows;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    ProbeWindow window(arguments.contains(QStringLiteral("--windows")));
    window.setGeometry(200, 150, 800, 500);
    window.show();
    if (arguments.contains(QStringLiteral("--guard")))
        report(KeyboardHook::install(&window, KeyboardGuard) ? QStringLiteral("guard installed")
                                                             : QStringLiteral("guard unavailable"));

    // Tells the test each time the grab is taken or lost.
    bool held = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (KeyboardHook::isHeld(&window) != held) {
            held = !held;
            report(QStringLiteral("grab %1").arg(held));
        }
    });
    watch.start(20);
    return app.exec();
}
