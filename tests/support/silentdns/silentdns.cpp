// Runs a command in a network of its own whose only name server never answers: the case of a
// parent's network where DNS is down. Every name lookup the command makes waits out the C
// library's own time-outs; the loopback device works as usual.
//
//     silentdns <program> [arguments...]
//
// Makes a private user, network and mount namespace (the caller becomes root inside it, so no
// privilege is needed where the kernel allows unprivileged namespaces), brings the loopback
// device up, mounts a resolv.conf naming 127.0.0.1 over the system's, and binds a UDP socket
// on 127.0.0.1:53 that is never read, so queries are neither answered nor refused. Exits with
// the program's own status, or 128 + the signal that ended it. Exits with 77 and says why on
// standard error when the namespace cannot be made; tests skip then.

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int CannotIsolate = 77;

[[noreturn]] void cannot(const std::string &what)
{
    std::fprintf(stderr, "silentdns: cannot %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(CannotIsolate);
}

void writeFile(const char *path, const std::string &text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0 || write(fd, text.data(), text.size()) != ssize_t(text.size()))
        cannot(std::string("write ") + path);
    close(fd);
}

void enterNamespaces()
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) == 0) {
        writeFile("/proc/self/setgroups", "deny");
        writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    } else if (unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) {
        // Some containers refuse user namespaces but let their root make the others.
        cannot("make a private network namespace");
    }
    // Our mounts stay ours: nothing leaks back to the system's view of /etc.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        cannot("make the mounts private");
}

void mountSilentResolvConf()
{
    char path[] = "/tmp/silentdns-resolv-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        cannot("make a temporary resolv.conf");
    const std::string text = "nameserver 127.0.0.1\n";
    const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
    close(fd);
    const bool mounted = written && mount(path, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
    // The mount keeps the file's contents alive; the name is no longer needed.
    unlink(path);
    if (!mounted)
        cannot("mount a resolv.conf over /etc/resolv.conf");
}

void bringLoopbackUp()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request {};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    if (fd < 0 || ioctl(fd, SIOCGIFFLAGS, &request) != 0)
        cannot("read the loopback device's flags");
    request.ifr_flags |= IFF_UP | IFF_RUNNING;
    if (ioctl(fd, SIOCSIFFLAGS, &request) != 0)
        cannot("bring the loopback device up");
    close(fd);
}

// The socket is only bound: queries sit in its queue unread, as with a hung server.
int bindSilentNameServer()
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
        cannot("bind 127.0.0.1:53");
    return fd;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: silentdns <program> [arguments...]\n");
        return 2;
    }
    enterNamespaces();
    mountSilentResolvConf();
    bringLoopbackUp();
    const int nameServer = bindSilentNameServer();

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0)
        cannot("start the program");
    if (child == 0) {
        // A test that kills this launcher takes the program down with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "silentdns: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    close(nameServer);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
