// The console layer: every answer the dialogue reads and every byte it writes
// passes through one konzol. Parsing, the policy for unreadable answers, end of
// input and failed reads or writes, flushing and clearing live here and
// nowhere else.
#pragma once

#include "kimenet.h"
#include "rendszer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct abra;

// Thrown by a read when input has ended, cannot be read any more, or standard
// output is gone. The main menu catches it and leaves as on choice 0.
struct bemenetvege {};

// Where the console's bytes come from: standard input in the program, memory
// in tests and fuzzers.
class forras {
public:
    virtual ~forras() = default;
    // At most n bytes into hova: how many, or 0 at end of input and on a
    // failure, whose error number is then left in hiba.
    virtual std::size_t olvas(char* hova, std::size_t n, int& hiba) = 0;
};

// One of the standard file descriptors.
class leiro final : public forras, public nyelo {
public:
    explicit leiro(int fd) : fd_(fd) {}
    std::size_t olvas(char* hova, std::size_t n, int& hiba) override
    {
        return rendszer::olvas(fd_, hova, n, hiba);
    }
    int ir(const char* honnan, std::size_t n) override
    {
        // Standard error is only hints and reports: a reader that has gone
        // must not end the session there.
        return fd_ == rendszer::hibakimenet ? rendszer::ir_jelzes_nelkul(fd_, honnan, n)
                                            : rendszer::ir(fd_, honnan, n);
    }

private:
    int fd_;
};

// Bytes in memory, handed out at most darab at a time, so that a test can
// split answers across reads as a pipe would.
class szovegforras final : public forras {
public:
    explicit szovegforras(std::string szoveg, std::size_t darab = 1 << 16)
        : szoveg_(std::move(szoveg)), darab_(darab) {}
    std::size_t olvas(char* hova, std::size_t n, int& hiba) override;

private:
    std::string szoveg_;
    std::size_t hol_ = 0;
    std::size_t darab_;
};

// Why a token is not a number.
enum class szamhiba { nincs, nem_szam, tul_nagy };

struct szamertek {
    float ertek;
    szamhiba hiba;
};

class konzol {
public:
    enum class torles {
        semmi,     // output is a pipe or a file: a clear writes nothing
        vt100,     // a terminal: home the cursor and erase the screen
        rendszer,  // the Windows console or the page: cleared through their API
    };

    // hibak takes the hints on unreadable numbers and the failure reports.
    // kozos_kepernyo: ki and hibak show on one terminal, where a report must
    // not go on the end of a line of the dialogue.
    konzol(forras& be, nyelo& ki, nyelo& hibak, torles mod, bool kozos_kepernyo = false);
    konzol(const konzol&) = delete;
    konzol& operator=(const konzol&) = delete;

    // A menu choice. An unreadable answer drops its line and reads as -1,
    // which no menu offers, so it counts as an invalid choice.
    int valasztas();
    // A number: the prompt is printed, and after an unreadable answer (whose
    // line is dropped) a hint goes to hibak and the prompt is printed again,
    // until a number is read.
    float szam(std::string_view kerdes);
    // A word: any token. An over-long one drops its line and reads as "",
    // which matches nothing.
    std::string szo();

    void ir(std::string_view szoveg) { ki_.ir(szoveg); }
    kimenet& ki() { return ki_; }
    void torol();

    // Whether this console draws each result beside its block (the page).
    static constexpr bool rajzol_eredmenyt = rendszer::rajzolo;
    // Hands it a result to draw.
    static void rajzol(const abra& mit);

    // At exit: writes what is left, reports a failed read or write on hibak
    // in one line each, and returns the exit status: 0, or 1 after a failure.
    int befejez();

    // Tokens longer than this are unreadable; they are skipped, never stored.
    static constexpr std::size_t leghosszabb = 255;

private:
    bool tolt();
    std::optional<std::string_view> token();
    void sort_eldob();
    void tipp(szamhiba hiba);
    void jelent(std::string_view mi, int hiba);

    forras& be_;
    kimenet ki_;
    nyelo& hibak_;
    torles mod_;
    bool kozos_kepernyo_;
    const char* p_ = nullptr;  // the unread bytes of puffer_: [p_, v_)
    const char* v_ = nullptr;
    bool vege_ = false;        // input ended or failed: it is never read again
    int olvasasi_hiba_ = 0;
    bool sorvegen_ = true;     // the last token taken ended its line
    char token_[leghosszabb + 1];
    static constexpr std::size_t bemeret = 1 << 16;
    std::unique_ptr<char[]> puffer_;  // on the heap, like the output's
};

// The one line that reports a failed read or write of a standard stream:
// "komplex: <mi>: <reason>\n".
std::string hibajelentes(std::string_view mi, int hiba);

// How this platform's standard output is cleared.
konzol::torles torlesmod();

// Whole-token parsers, exposed for testing. Each accepts the token only if all
// of it is such a value.
std::optional<int> egeszkent(std::string_view token);
szamertek szamkent(std::string_view token);
