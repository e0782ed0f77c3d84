#include "rendszer.h"

#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace rendszer {

namespace {

#ifdef _WIN32

// The C runtime's calls keep its text mode: CRLF in, CRLF out. They never
// report EAGAIN.
long rendszerolvas(int fd, char* hova, std::size_t n)
{
    return _read(fd, hova, static_cast<unsigned>(n < INT_MAX ? n : INT_MAX));
}

long rendszerir(int fd, const char* honnan, std::size_t n)
{
    return _write(fd, honnan, static_cast<unsigned>(n < INT_MAX ? n : INT_MAX));
}

int var(int, bool)
{
    return 0;
}

#else

long rendszerolvas(int fd, char* hova, std::size_t n)
{
    return read(fd, hova, n);
}

long rendszerir(int fd, const char* honnan, std::size_t n)
{
    return write(fd, honnan, n);
}

// Blocks until a non-blocking descriptor is ready: 0, or poll's error number.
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

#endif

bool ujra(int hiba)
{
    return hiba == EINTR || hiba == EAGAIN || hiba == EWOULDBLOCK;
}

}  // namespace

std::size_t olvas(int fd, char* hova, std::size_t n, int& hiba)
{
    for (;;) {
        const long k = rendszerolvas(fd, hova, n);
        if (k >= 0) {
            hiba = 0;
            return static_cast<std::size_t>(k);
        }
        hiba = errno;
        if (!ujra(hiba))
            return 0;
        if (hiba != EINTR && (hiba = var(fd, false)) != 0)
            return 0;
    }
}

int ir(int fd, const char* honnan, std::size_t n)
{
    while (n > 0) {
        const long k = rendszerir(fd, honnan, n);
        if (k > 0) {
            honnan += k;
            n -= static_cast<std::size_t>(k);
            continue;
        }
        const int hiba = k < 0 ? errno : EIO;  // a write of nothing would repeat forever
        if (!ujra(hiba))
            return hiba;
        if (hiba != EINTR) {
            if (const int h = var(fd, true))
                return h;
        }
    }
    return 0;
}

#ifdef _WIN32

bool kepernyo()
{
    DWORD mod = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
}

// What cls does, in-process: blanks in the current colours over the whole
// screen buffer, then the cursor to the top left. A clear that fails leaves
// the old text on the screen and nothing else amiss, so failures are ignored.
void kepernyot_torol()
{
    const HANDLE ki = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(ki, &info))
        return;
    const DWORD cellak = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD bal_felso = {0, 0};
    DWORD irt = 0;
    FillConsoleOutputCharacterA(ki, ' ', cellak, bal_felso, &irt);
    FillConsoleOutputAttribute(ki, info.wAttributes, cellak, bal_felso, &irt);
    SetConsoleCursorPosition(ki, bal_felso);
}

#else

bool kepernyo()
{
    return isatty(kimenet) != 0;
}

void kepernyot_torol()
{
}

#endif

}  // namespace rendszer
