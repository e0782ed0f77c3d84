// Runs the calculator as a child process: the program is KOMPLEX_PROGRAM,
// started through KOMPLEX_INDITO when that is set (a loader such as Wine).
#pragma once

#include <string>

struct futas {
    std::string kimenet;  // standard output
    int allapot;          // exit status, or -1 if it did not exit normally
};

// Standard input is a file holding bemenet; standard output is a pipe.
futas futtat(const std::string& bemenet);
