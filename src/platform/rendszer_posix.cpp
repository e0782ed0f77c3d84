// The POSIX system under the console layer (Linux and the other Unixes):
// read, write and poll on the descriptors, SIGPIPE held back on standard
// error, and a terminal's clear done with bytes in the output.
#include "rendszer.h"

#include "hivasok.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rendszer {

namespace hivas {

long olvas(int fd, char* hova, std::size_t n)
{
    return read(fd, hova, n);
}

long ir(int fd, const char* honnan, std::size_t n)
{
    return write(fd, honnan, n);
}

// A hang-up or an error also counts as ready; the next call then reports it.
int var(int fd, bool irasra)
{
    pollfd p{fd, static_cast<short>(irasra ? POLLOUT : POLLIN), 0};
    while (poll(&p, 1, -1) < 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

bool ujra(int hiba)
{
    return hiba == EINTR || hiba == EAGAIN || hiba == EWOULDBLOCK;
}

const int semmit_nem_irt = EIO;

}  // namespace hivas

// SIGPIPE is held back during the write; the one that the write raised is
// then taken, unless one was already waiting before.
int ir_jelzes_nelkul(int fd, const char* honnan, std::size_t n)
{
    sigset_t pipe_jel;
    sigset_t regi;
    sigset_t fuggo;
    sigemptyset(&pipe_jel);
    sigaddset(&pipe_jel, SIGPIPE);
    sigprocmask(SIG_BLOCK, &pipe_jel, &regi);
    sigpending(&fuggo);
    const bool mar_fuggott = sigismember(&fuggo, SIGPIPE) == 1;
    const int hiba = ir(fd, honnan, n);
    if (hiba == EPIPE && !mar_fuggott) {
        const timespec nulla{0, 0};
        while (sigtimedwait(&pipe_jel, nullptr, &nulla) < 0 && errno == EINTR) {
        }
    }
    sigprocmask(SIG_SETMASK, &regi, nullptr);
    return hiba;
}

std::string hibaszoveg(int hiba)
{
    return std::strerror(hiba);
}

bool kepernyo()
{
    return isatty(kimenet) != 0;
}

bool kozos_kepernyo()
{
    struct stat ki{};
    struct stat hibak{};
    return isatty(kimenet) != 0 && isatty(hibakimenet) != 0 && fstat(kimenet, &ki) == 0 &&
           fstat(hibakimenet, &hibak) == 0 && ki.st_rdev == hibak.st_rdev;
}

void kepernyot_torol()
{
}

void rajzol(char /*jel*/, const float* /*mezok*/, std::size_t /*n*/)
{
}

int kilep(int allapot)
{
    return allapot;
}

}  // namespace rendszer
