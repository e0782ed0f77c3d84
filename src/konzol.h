// The console layer: every answer the dialogue reads and every byte it writes
// passes through one konzol. Parsing, the policy for unreadable answers and end
// of input, flushing and clearing live here and nowhere else.
#pragma once

#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// Thrown by a read when input has ended, cannot be read any more, or standard
// output is gone. The main menu catches it and leaves as on choice 0.
struct bemenetvege {};

class konzol {
public:
    enum class torles {
        semmi,  // output is a pipe or a file: a clear writes nothing
        vt100,  // a terminal: home the cursor and erase the screen
        cls,    // the Windows console: the command interpreter's "cls"
    };

    konzol(std::streambuf& be, std::ostream& ki, torles mod);

    // A menu choice. An unreadable answer drops its line and reads as -1,
    // which no menu offers, so it counts as an invalid choice.
    int valasztas();
    // A number: the prompt is printed, and printed again after an unreadable
    // answer (whose line is dropped) until a number is read.
    float szam(std::string_view kerdes);
    // A word: any token. An over-long one drops its line and reads as "",
    // which matches nothing.
    std::string szo();

    void ir(std::string_view szoveg) { ki_ << szoveg; }
    std::ostream& ki() { return ki_; }
    void torol();

    // Tokens longer than this are unreadable; they are skipped, never stored.
    static constexpr std::size_t leghosszabb = 255;

private:
    int karakter();
    std::optional<std::string_view> token();
    void sort_eldob();

    std::streambuf& be_;
    std::ostream& ki_;
    torles mod_;
    bool vege_ = false;     // input ended: it is never read again
    bool sorvegen_ = true;  // the last byte taken ended a line
    char token_[leghosszabb + 1];
};

// How this platform's standard output is cleared.
konzol::torles torlesmod();

// Whole-token parsers, exposed for testing. Each accepts the token only if all
// of it is such a value.
std::optional<int> egeszkent(std::string_view token);
std::optional<float> szamkent(std::string_view token);
