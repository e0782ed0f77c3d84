// What each platform's file gives the platform-neutral loops of rendszer.cpp:
// one read and one write as the system does them, a wait on a descriptor
// that is not ready, and which failures are worth trying again.
#pragma once

#include <cstddef>

namespace rendszer::hivas {

// One read or write: how many bytes, or a negative count with the cause in
// errno.
long olvas(int fd, char* hova, std::size_t n);
long ir(int fd, const char* honnan, std::size_t n);

// Blocks until a non-blocking descriptor is ready for reading or writing: 0,
// or the error number of the wait.
int var(int fd, bool irasra);

// Whether a failure with this error number is to be tried again (EINTR
// retried, EAGAIN waited for).
bool ujra(int hiba);

// What a write that wrote nothing counts as: a write of nothing would repeat
// forever.
extern const int semmit_nem_irt;

}  // namespace rendszer::hivas
