// The command line, as GNU tools read theirs: --help and --version (any
// unambiguous prefix of them; on Windows also /?), everything else a usage
// error. Without arguments, or with only "--", the dialogue runs.
#pragma once

#include <string>

enum class parancs {
    parbeszed,  // run the dialogue
    kiiras,     // print the usage or the version to standard output, status 0
    hibas,      // print the usage error to standard error, status 2
};

struct parancssor {
    parancs mit;
    std::string szoveg;  // what to print, unless the dialogue runs
};

parancssor ertelmez(int argc, const char* const* argv);
