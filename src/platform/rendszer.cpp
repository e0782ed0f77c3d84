// Reads and writes on a standard descriptor, the same on every platform:
// partial writes completed, EINTR retried, EAGAIN waited for, any other
// failure handed back. The system calls under them are each platform's own
// (rendszer_posix.cpp, rendszer_windows.cpp, rendszer_lap.cpp).
#include "rendszer.h"

#include "hivasok.h"

#include <cerrno>

namespace rendszer {

std::size_t olvas(int fd, char* hova, std::size_t n, int& hiba)
{
    for (;;) {
        const long k = hivas::olvas(fd, hova, n);
        if (k >= 0) {
            hiba = 0;
            return static_cast<std::size_t>(k);
        }
        hiba = errno;
        if (!hivas::ujra(hiba))
            return 0;
        if (hiba != EINTR && (hiba = hivas::var(fd, false)) != 0)
            return 0;
    }
}

int ir(int fd, const char* honnan, std::size_t n)
{
    while (n > 0) {
        const long k = hivas::ir(fd, honnan, n);
        if (k > 0) {
            honnan += k;
            n -= static_cast<std::size_t>(k);
            continue;
        }
        const int hiba = k < 0 ? errno : hivas::semmit_nem_irt;
        if (!hivas::ujra(hiba))
            return hiba;
        if (hiba != EINTR) {
            if (const int h = hivas::var(fd, true))
                return h;
        }
    }
    return 0;
}

}  // namespace rendszer
