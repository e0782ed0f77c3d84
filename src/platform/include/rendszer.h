// The operating system under the console layer: the standard file descriptors
// and the platform's console. Each platform difference is one small function.
#pragma once

#include <cstddef>
#include <string>

namespace rendszer {

inline constexpr int bemenet = 0;
inline constexpr int kimenet = 1;
inline constexpr int hibakimenet = 2;

// One read of at most n bytes: how many, 0 at end of input. EINTR is retried
// and EAGAIN waits until the descriptor is readable; any other failure comes
// back as its error number in hiba.
std::size_t olvas(int fd, char* hova, std::size_t n, int& hiba);

// Writes all n bytes, completing partial writes, retrying EINTR and waiting on
// EAGAIN: 0, or the error number of the failure.
int ir(int fd, const char* honnan, std::size_t n);

// Like ir, but a reader that has gone never raises SIGPIPE: the failure is
// returned like any other. For standard error, which only carries hints and
// reports.
int ir_jelzes_nelkul(int fd, const char* honnan, std::size_t n);

// What an error number from olvas or ir means, in plain ASCII: the C
// library's words on Unix, the system's own on Windows.
std::string hibaszoveg(int hiba);

// Whether standard output is a terminal or console that a clear should empty;
// not a file or a pipe.
bool kepernyo();

// Whether standard output and standard error are one terminal or console,
// where what both write shows on the same lines.
bool kozos_kepernyo();

// Empties the visible console in-process and homes the cursor, where that is
// not done with bytes in the output (Windows' console API); elsewhere nothing.
void kepernyot_torol();

// Whether the console draws each result on the complex plane (the page): only
// then is the data for it made.
#ifdef __EMSCRIPTEN__
inline constexpr bool rajzolo = true;
#else
inline constexpr bool rajzolo = false;
#endif

// Hands the page a result to draw: jel, then the fields of each number
// (abra.h); elsewhere nothing.
void rajzol(char jel, const float* mezok, std::size_t n);

// The exit status, handed to whatever runs the program where main's return
// does not reach it (the page); returns it.
int kilep(int allapot);

}  // namespace rendszer
