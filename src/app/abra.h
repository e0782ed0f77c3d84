// The page's diagram of a result: what the program hands over when it prints
// a result block, and the digits it lends the page for the labels.
#pragma once

#include "komp.h"

#include <array>
#include <cstddef>

// The fields re, im, r and fi of each number drawn, as the program holds
// them: for a conversion the number; for an operation the result, then a and
// b. jel is the operation's sign, or for a conversion the way it went: '>'
// from the algebraic form to the polar, '<' back.
struct abra {
    char jel;
    std::size_t darab;
    std::array<float, 12> mezok;
};

abra abraja(const komp& szam, char irany);
abra abraja(char jel, const komp& a, const komp& b, const komp& eredmeny);
