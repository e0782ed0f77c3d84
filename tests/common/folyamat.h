// Runs the calculator as a child process: the program is KOMPLEX_PROGRAM,
// started through KOMPLEX_INDITO when that is set (a loader such as Wine).
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

struct futas {
    std::string kimenet;  // standard output
    std::string hibak;    // standard error
    int allapot;          // exit status, or -1 if it did not exit normally
};

// Standard error to a file that bevar reads.
inline constexpr int hibafajlba = -2;

// Standard input is a file holding bemenet; standard output is a pipe. The
// program gets the given arguments.
futas futtat(const std::string& bemenet, const std::vector<std::string>& argumentumok = {});

// Runs the program on the given standard input and error (-1: closed;
// hibafajlba: a file that the result holds), which it closes, with at most
// verem bytes of stack when that is not 0; standard output is a pipe.
futas futtat_leiron(int be, int hibak = hibafajlba, long verem = 0,
                    const std::vector<std::string>& argumentumok = {});

// Starts the program on the given descriptors (-1: closed) for standard
// input, output and error, with at most verem bytes of stack when that is not
// 0, and then with a small fixed environment.
pid_t indit(int be, int ki, int hibak = hibafajlba, long verem = 0,
            const std::vector<std::string>& argumentumok = {});

// Whether the program runs under a loader (an emulator, Wine), whose process
// limits are its own.
bool betoltovel();

// Waits for the child: its exit status and, if it went to a file, standard
// error; no output.
futas bevar(pid_t gyerek);

// An unnamed file holding bemenet, open for reading from its start.
int bemenetfajl(const std::string& bemenet);

// Reads a descriptor to its end.
std::string mind(int fd);
