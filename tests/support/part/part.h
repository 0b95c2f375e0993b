#pragma once
#include <QObject>
#include <QString>

// A designed component of `window`, found by its name: the windows keep their components
// private, and the tests reach them the way a designer's tool would, by object name.
template<class T> T *part(QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no component %s", name);
    return found;
}
