#include "altf4closer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

bool AltF4Closer::eventFilter(QObject *watched, QEvent *event)
{
    // Keys reach the window system's window first and then the focused widget; the widget
    // tells whose window the key was meant for.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::KeyPress || !widget)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const Qt::KeyboardModifiers held
        = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier);
    if (key->key() != Qt::Key_F4 || held != Qt::AltModifier || QApplication::activePopupWidget())
        return QObject::eventFilter(watched, event);
    // Without this a held Alt+F4 would close the dialog and then the window beneath it.
    if (!key->isAutoRepeat())
        widget->window()->close();
    return true;
}
