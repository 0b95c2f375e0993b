#pragma once
#include <QString>

// A system-wide named object that lives exactly as long as this process. It only marks that
// a copy runs; nobody waits on it, so a second copy of the toy starts all the same.
class NamedMutex
{
public:
    explicit NamedMutex(const QString &name);
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    // True when this process holds the name alone, false when another copy had it first.
    bool isFirst() const { return m_first; }

private:
    long long m_handle = -1;
    bool m_first = false;
};
