// The value type on this platform, bit for bit: reads lines "<tag> <bits> <bits>"
// (the constructor's form tag and the float bit patterns of its two numbers,
// in hex) and prints each result's four fields "<re> <im> <r> <fi>" the same
// way, a line each. The model check runs it under an emulator or Wine.
#include "horgok.h"
#include "komp.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

float lebegopontos(unsigned long bitek)
{
    const auto b = static_cast<std::uint32_t>(bitek);
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

unsigned long bitmintak(float f)
{
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

}  // namespace

int main()
{
    dupla_kerekitesre_allit();
    char forma[8];
    unsigned long a = 0;
    unsigned long b = 0;
    while (std::scanf("%7s %lx %lx", forma, &a, &b) == 3) {
        const komp k(lebegopontos(a), lebegopontos(b), forma);
        std::printf("%08lx %08lx %08lx %08lx\n", bitmintak(k.re), bitmintak(k.im), bitmintak(k.r),
                    bitmintak(k.fi));
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
