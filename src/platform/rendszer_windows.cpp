// The Windows system under the console layer: the C runtime's reads (in
// binary mode) and writes (in text mode), failures kept as the system's own
// error codes with Windows' English words for them, and the console cleared
// through its API.
#include "rendszer.h"

#include "hivasok.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace rendszer {

namespace {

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

}  // namespace

namespace hivas {

// The C runtime's calls never report EAGAIN or EINTR, so the error number
// they leave is the system's. Output keeps its text mode (CRLF out); input is
// read in binary mode, so that the console layer itself finds the Ctrl+Z that
// ends it, where text mode would end the input at the byte unseen (a CR is a
// blank to the layer).
long olvas(int fd, char* hova, std::size_t n)
{
    static const int binaris = _setmode(fd, _O_BINARY);  // once: only standard input is read
    (void)binaris;
    _doserrno = 0;
    const long k = _read(fd, hova, static_cast<unsigned>(n < INT_MAX ? n : INT_MAX));
    if (k < 0)
        errno = rendszerhiba();
    return k;
}

long ir(int fd, const char* honnan, std::size_t n)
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

bool ujra(int)
{
    return false;  // a system error code, never a cause to try again
}

const int semmit_nem_irt = ERROR_WRITE_FAULT;

}  // namespace hivas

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

void rajzol(char /*jel*/, const float* /*mezok*/, std::size_t /*n*/)
{
}

int kilep(int allapot)
{
    return allapot;
}

}  // namespace rendszer
