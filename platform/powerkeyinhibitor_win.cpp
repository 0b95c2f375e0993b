#include "powerkeyinhibitor.h"

// Windows lets no program keep the power button from acting: what it does is the user's
// power setting. Nothing is held.

PowerKeyInhibitor::PowerKeyInhibitor(QObject *parent)
    : QObject(parent)
{
}

PowerKeyInhibitor::~PowerKeyInhibitor() = default;

void PowerKeyInhibitor::hold(const QString &, const QString &)
{
}

void PowerKeyInhibitor::release()
{
}
