/*
 * Keeps a named kernel mutex open, unowned, for the object's life.
 */
#include "namedmutex.h"

#include <windows.h>

NamedMutex::NamedMutex(const QString &name)
{
    HANDLE handle = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    // An existing name still yields a valid handle, so only the last error tells the copies apart.
    m_first = handle && GetLastError() != ERROR_ALREADY_EXISTS;
    m_handle = reinterpret_cast<long long>(handle);
}

NamedMutex::~NamedMutex()
{
    if (m_handle)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
