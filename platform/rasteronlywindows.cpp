#include "rasteronlywindows.h"

#include <QtGlobal>

namespace {

constexpr char DecorationSwitch[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

} // namespace

RasterOnlyWindows::RasterOnlyWindows()
{
    // A user who chose, even an empty value, keeps the choice.
    if (qEnvironmentVariableIsSet(DecorationSwitch))
        return;
    qputenv(DecorationSwitch, "1");
    m_set = true;
}

RasterOnlyWindows::~RasterOnlyWindows()
{
    release();
}

void RasterOnlyWindows::release()
{
    if (m_set)
        qunsetenv(DecorationSwitch);
    m_set = false;
}
