// A plain Qt window on Wayland with nothing of the toy in it, made as the toy makes its windows
// (no GL driver loaded): shows itself and quits a moment later. With --leak it also makes a
// Wayland object of its own (a region) and never destroys it, as a fault of ours would.
#include "rasteronlywindows.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace {

class Window : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkGreen);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    RasterOnlyWindows rasterOnly;
    QGuiApplication app(argc, argv);
    Window window;
    window.resize(320, 200);
    window.show();
    rasterOnly.release();
    if (app.arguments().contains(QStringLiteral("--leak"))) {
        auto *compositor = static_cast<wl_compositor *>(
            QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("compositor"));
        if (!compositor)
            return 3;
        wl_compositor_create_region(compositor);
    }
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    return app.exec();
}
