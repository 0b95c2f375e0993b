#include "namedmutex.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Linux has no named mutex; an abstract-namespace socket is the closest kernel object: it
// has a name, needs no file, and the kernel drops it when the process ends however it ends.
NamedMutex::NamedMutex(const QString &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name.toUtf8().left(sizeof(address.sun_path) - 2);
    std::memcpy(address.sun_path + 1, bytes.constData(), bytes.size()); // leading 0: abstract
    const socklen_t length = offsetof(sockaddr_un, sun_path) + 1 + bytes.size();
    m_first = ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0;
    m_handle = fd;
}

NamedMutex::~NamedMutex()
{
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
}
