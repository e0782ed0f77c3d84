#include "rendszer.h"

#include <cerrno>
#include <climits>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <csignal>
#include <ctime>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace rendszer {

namespace {

#ifdef _WIN32

// The C runtime's errno folds most of the system's errors into EINVAL, so a
// failure is kept as the system's own error code: the C runtime's record of
// it, or the nearest code to its errno where no system call failed.
int rendszerhiba()
{
    if (_doserrno != 0)
        return static_cast<int>(_doserrno);
    switch (errno) {
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOSPC: return ERROR_DISK_FULL;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case EACCES: return ERROR_ACCESS_DENIED;
    default: return ERROR_INVALID_PARAMETER;
    }
}

// The C runtime's calls keep its text mode: CRLF in, CRLF out. They never
// report EAGAIN or EINTR, so the error number they leave is the system's.
long rendszerolvas(int fd, char* hova, std::size_t n)
{
    _doserrno = 0;
    const long k = _read(fd, hova, static_cast<unsigned>(n < INT_MAX ? n : INT_MAX));
    if (k < 0)
        errno = rendszerhiba();
    return k;
}

long rendszerir(int fd, const char* honnan, std::size_t n)
{
    _doserrno = 0;
    const long k = _write(fd, honnan, static_cast<unsigned>(n < INT_MAX ? n : INT_MAX));
    if (k < 0)
        errno = rendszerhiba();
    return k;
}

int var(int, bool)
{
    return 0;
}

// What a write that wrote nothing counts as.
constexpr int semmit_nem_irt = ERROR_WRITE_FAULT;

#elif defined(__EMSCRIPTEN__)

// The page is the console (web/komplex.html): a read awaits the next line
// typed there, and resolves with how many bytes it copied, 0 at the end of
// input; a write shows the bytes at once, standard error apart.
EM_ASYNC_JS(int, lap_olvas, (char* hova, int n), {
    const bajtok = await Module.komplexSor(n);
    HEAPU8.set(bajtok, hova);
    return bajtok.length;
});
EM_JS(void, lap_ir, (int fd, const char* honnan, int n), { Module.komplexIr(fd, HEAPU8.slice(honnan, honnan + n)); });
EM_JS(void, lap_torol, (), { Module.komplexTorol(); });
EM_JS(void, lap_kilep, (int allapot), { Module.komplexKilep(allapot); });
// The page gets the fields as floats, and a way to ask for their digits.
EM_JS(void, lap_rajzol, (int jel, const float* mezok, int n), {
    Module.komplexRajzol(String.fromCharCode(jel), HEAPF32.slice(mezok >> 2, (mezok >> 2) + n),
                         (x) => UTF8ToString(_komplex_ketizedes(x)));
});

long rendszerolvas(int, char* hova, std::size_t n)
{
    return lap_olvas(hova, static_cast<int>(n < INT_MAX ? n : INT_MAX));
}

long rendszerir(int fd, const char* honnan, std::size_t n)
{
    const int k = static_cast<int>(n < INT_MAX ? n : INT_MAX);
    lap_ir(fd, honnan, k);
    return k;
}

int var(int, bool)
{
    return 0;
}

constexpr int semmit_nem_irt = EIO;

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

constexpr int semmit_nem_irt = EIO;

#endif

bool ujra(int hiba)
{
#ifdef _WIN32
    (void)hiba;  // a system error code, never a cause to try again
    return false;
#else
    return hiba == EINTR || hiba == EAGAIN || hiba == EWOULDBLOCK;
#endif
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
        const int hiba = k < 0 ? errno : semmit_nem_irt;  // a write of nothing would repeat forever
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

int ir_jelzes_nelkul(int fd, const char* honnan, std::size_t n)
{
    return ir(fd, honnan, n);  // Windows has no SIGPIPE
}

// Windows' own English words for the errors a standard handle meets. They are
// spelled here, not asked of the system, whose words follow its language and
// code page and may not show in the console.
std::string hibaszoveg(int hiba)
{
    switch (hiba) {
    case ERROR_INVALID_FUNCTION: return "Incorrect function.";
    case ERROR_ACCESS_DENIED: return "Access is denied.";
    case ERROR_INVALID_HANDLE: return "The handle is invalid.";
    case ERROR_WRITE_FAULT: return "The system cannot write to the specified device.";
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return "There is not enough space on the disk.";
    case ERROR_INVALID_PARAMETER: return "The parameter is incorrect.";
    case ERROR_BROKEN_PIPE: return "The pipe has been ended.";
    case ERROR_NO_DATA: return "The pipe is being closed.";
    case ERROR_PIPE_NOT_CONNECTED: return "No process is on the other end of the pipe.";
    default: return "Windows error " + std::to_string(hiba) + ".";
    }
}

bool kepernyo()
{
    DWORD mod = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
}

bool kozos_kepernyo()
{
    DWORD mod = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0 &&
           GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mod) != 0;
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

#elif defined(__EMSCRIPTEN__)

int ir_jelzes_nelkul(int fd, const char* honnan, std::size_t n)
{
    return ir(fd, honnan, n);  // the page has no signals
}

std::string hibaszoveg(int hiba)
{
    return std::strerror(hiba);
}

bool kepernyo()
{
    return true;
}

bool kozos_kepernyo()
{
    return true;
}

void kepernyot_torol()
{
    lap_torol();
}

void rajzol(char jel, const float* mezok, std::size_t n)
{
    lap_rajzol(jel, mezok, static_cast<int>(n));
}

int kilep(int allapot)
{
    lap_kilep(allapot);  // main's own return is lost after an awaited read
    return allapot;
}

#else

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

#endif

#ifndef __EMSCRIPTEN__
void rajzol(char /*jel*/, const float* /*mezok*/, std::size_t /*n*/)
{
}

int kilep(int allapot)
{
    return allapot;
}
#endif

}  // namespace rendszer
