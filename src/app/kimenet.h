// Standard output's buffer and the sinks it writes to: all the value type
// needs of the console to print itself.
#pragma once

#include "kompat.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// Where the console's bytes go: standard output or error, or memory.
class nyelo {
public:
    virtual ~nyelo() = default;
    // All n bytes: 0, or the error number of the failure.
    virtual int ir(const char* honnan, std::size_t n) = 0;
};

// Bytes kept in memory, in tests and fuzzers.
class szovegnyelo final : public nyelo {
public:
    std::string szoveg;
    int ir(const char* honnan, std::size_t n) override
    {
        szoveg.append(honnan, n);
        return 0;
    }
};

// Standard output's buffer. It is written when full, when a read may wait and
// at exit. After a failed write it keeps the error and drops all that follows.
// The buffer is on the heap: the program runs on a small stack.
class kimenet {
public:
    explicit kimenet(nyelo& cel) : cel_(cel), puffer_(kompat::make_unique_for_overwrite<char[]>(meret)) {}
    kimenet(const kimenet&) = delete;
    kimenet& operator=(const kimenet&) = delete;

    void ir(std::string_view szoveg);
    // Room for n bytes (at most meret) to be formatted in place and then
    // committed with kesz.
    char* hely(std::size_t n);
    void kesz(const char* vege) { hossz_ = static_cast<std::size_t>(vege - puffer_.get()); }
    void urit();
    int hiba() const { return hiba_; }
    // Whether the last byte written out ended a line (or nothing was written).
    bool sor_elejen() const { return utolso_ == '\n'; }

    static constexpr std::size_t meret = 1 << 16;

private:
    nyelo& cel_;
    std::size_t hossz_ = 0;
    int hiba_ = 0;
    char utolso_ = '\n';
    std::unique_ptr<char[]> puffer_;
};
