#include "altf4closer.h"
#include "appform.h"
#include "apptranslations.h"
#include "commandline.h"
#include "focuskeeper.h"
#include "namedmutex.h"
#include "nobrowsernotice.h"
#include "powerkeyinhibitor.h"
#include "rasteronlywindows.h"
#include "sessionplatform.h"

#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // mingw-w64 frees a thread's thread_local objects before it runs their destructors when the
    // thread ends. Qt keeps the regular-expression JIT stack in such an object, so a pattern
    // matched on a worker thread (the update check formats the system's version with one) made
    // that thread's end run a destructor on freed memory; the fault, inside the runtime's own
    // thread-end callback, left that runtime's key lock held, and the toy hung when it quit.
    // Without the JIT no such object is made; our few patterns are short, interpreted they cost
    // nothing a child would notice.
    // Set before any pattern is compiled: Qt reads it once.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif

    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!hasDesktopSession(environment, arguments))
        return refuseWithoutDesktopSession(argc, argv);

    // Marks that the toy runs; a second copy is welcome all the same. The Windows installer
    // looks for it before it replaces the toy's files.
    const NamedMutex mutex(QStringLiteral(PLIMZY_MUTEX_NAME));

    // On a Wayland session the toy is a Wayland window unless the user said otherwise: the
    // platform goes to Qt as if given on the command line, so programs the toy starts (the
    // browser) make their own choice.
    QByteArray platform = sessionPlatform(environment, arguments);
    QByteArray platformOption("-platform");
    std::vector<char *> qtArguments(argv, argv + argc);
    if (!platform.isEmpty())
        qtArguments.insert(qtArguments.begin() + 1, { platformOption.data(), platform.data() });
    int qtArgumentCount = int(qtArguments.size());
    qtArguments.push_back(nullptr);

    RasterOnlyWindows rasterOnly;
    QApplication app(qtArgumentCount, qtArguments.data());
    QApplication::setApplicationName(QStringLiteral("Plimzy"));
    // Docks and Wayland compositors match the window to its menu entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.briskel.plimzy"));
    installTranslations(textLocale());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/appicon.png")));
    AltF4Closer closer;
    app.installEventFilter(&closer);
    // As the login screen's "Plimzy" session the toy is all there is: the play window covers
    // every screen and holds the keys as anywhere else, and Alt+F4 ends the toy and with it
    // the session. What it would hand to a browser is told to the parent instead.
    const bool dedicatedSession = isDedicatedSession(argc, argv);
    std::unique_ptr<NoBrowserNotice> noBrowser;
    if (dedicatedSession)
        noBrowser = std::make_unique<NoBrowserNotice>();

    // Quitting aborts an update check still waiting for the network, so nothing outlives exec().
    TAppForm form(QCoreApplication::applicationFilePath());
    form.show();
    rasterOnly.release();
    // On the bare X server of the X11 session no window manager hands out the focus: the toy
    // takes it, and takes it back whenever one of its dialogs closes.
    std::unique_ptr<FocusKeeper> focusKeeper;
    if (dedicatedSession && QGuiApplication::platformName() == QLatin1String("xcb")) {
        focusKeeper = std::make_unique<FocusKeeper>(&form);
        app.installEventFilter(focusKeeper.get());
        form.activateWindow();
    }
    // A child's hand on the power or sleep key must not end the parent's session; released
    // when the toy ends.
    PowerKeyInhibitor powerKeys;
    powerKeys.hold(QStringLiteral("Plimzy"), QStringLiteral("Plimzy is playing"));
    return app.exec();
}
