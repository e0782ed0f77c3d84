// The command line (parancssor.h): what the arguments ask for, and the texts
// of the help, the version and the usage errors.
#include "parancssor.h"

#include <string_view>

namespace {

// What the program says outside the dialogue is English, like its failure
// reports; the dialogue itself is Hungarian.
constexpr std::string_view sugo =
    "Usage: komplex [OPTION]\n"
    "An interactive calculator for complex numbers: converts a number between\n"
    "algebraic form (real and imaginary part) and polar form (length and angle\n"
    "in degrees), and adds, subtracts, multiplies or divides two numbers.\n"
    "The menus and prompts are in Hungarian; answers are read from standard\n"
    "input, typed or from a file, one word at a time.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status: 0 on leaving (menu choice 0 or end of input), 1 if input or\n"
    "output failed, 2 for a usage error.\n"
    "\n"
    "Manual: man komplex (magyarul: man -L hu komplex).\n";

// The help, and where to report bugs as the build was told (the string
// KOMPLEX_HIBACIM); without an address it says nothing of it.
std::string sugoja()
{
    std::string s(sugo);
    if constexpr (sizeof KOMPLEX_HIBACIM > 1)
        s.append("Report bugs to: " KOMPLEX_HIBACIM "\n");
    return s;
}

std::string verzio()
{
    return std::string("komplex ") + KOMPLEX_VERSION +
           "\n"
           "Copyright (c) 2026 the komplex developers\n"
           "License MIT: <https://opensource.org/license/mit>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

// An argument as the error message shows it: printable ASCII as it is,
// every other byte (control sequences among them) as \xHH.
std::string lathato(std::string_view szo)
{
    constexpr std::string_view jegyek = "0123456789abcdef";
    std::string s;
    for (const char c : szo) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f && c != '\\') {
            s += c;
        } else {
            s += "\\x";
            s += jegyek[b >> 4U];
            s += jegyek[b & 0xfU];
        }
    }
    return s;
}

parancssor hibas(const std::string& mi)
{
    return {parancs::hibas, "komplex: " + mi + "\nTry 'komplex --help' for more information.\n"};
}

// Whether arg is "--" followed by a non-empty prefix of the name.
bool rovid_alakja(std::string_view arg, std::string_view nev)
{
    return arg.size() > 2 && arg.substr(2).size() <= nev.size() && nev.starts_with(arg.substr(2));
}

}  // namespace

parancssor ertelmez(int argc, const char* const* argv)
{
    const char* operandus = nullptr;
    bool opciok = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (opciok && arg == "--") {
            opciok = false;
        } else if (opciok && rovid_alakja(arg, "help")) {
            return {parancs::kiiras, sugoja()};
        } else if (opciok && rovid_alakja(arg, "version")) {
            return {parancs::kiiras, verzio()};
#ifdef _WIN32
        } else if (opciok && arg == "/?") {
            return {parancs::kiiras, sugoja()};
#endif
        } else if (opciok && arg.starts_with("--")) {
            return hibas("unrecognized option '" + lathato(arg) + "'");
        } else if (opciok && arg.size() > 1 && arg.front() == '-') {
            return hibas("invalid option -- '" + lathato(arg.substr(1, 1)) + "'");
        } else if (operandus == nullptr) {
            operandus = argv[i];  // options after it still count, as GNU's getopt reads them
        }
    }
    if (operandus != nullptr)
        return hibas("extra operand '" + lathato(operandus) + "'");
    return {parancs::parbeszed, {}};
}
