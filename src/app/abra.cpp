// What the page draws a result from (abra.h), and on the page the digits it
// asks the program for: a field's, and an angle's in radians.
#include "abra.h"

#ifdef __EMSCRIPTEN__
#include "kompat.h"

#include <charconv>
#include <cmath>
#include <emscripten.h>
#endif

abra abraja(const komp& szam, char irany)
{
    return {irany, 1, {szam.re, szam.im, szam.r, szam.fi}};
}

abra abraja(char jel, const komp& a, const komp& b, const komp& eredmeny)
{
    return {jel, 3, {eredmeny.re, eredmeny.im, eredmeny.r, eredmeny.fi,
                     a.re, a.im, a.r, a.fi, b.re, b.im, b.r, b.fi}};
}

#ifdef __EMSCRIPTEN__
// The page labels its diagram with the program's own digits, asked for only
// where it shows them: formatting every field of every result as it comes
// would slow a long pasted session down.
extern "C" EMSCRIPTEN_KEEPALIVE const char* komplex_ketizedes(float ertek)
{
    static char szoveg[ketizedes_leghosszabb + 1];
    *ketizedesre(ertek, szoveg) = '\0';
    return szoveg;
}

// Every digit of a field, for the page's working: the float's exact decimal
// value (a float has at most 149 decimals) without the zeros after it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* komplex_minden_jegy(float ertek)
{
    static char szoveg[ketizedes_leghosszabb + 150];
    if (!std::isfinite(ertek))
        return komplex_ketizedes(ertek);
    const auto [vege, hiba] = kompat::to_chars(szoveg, szoveg + sizeof szoveg - 1, static_cast<double>(ertek),
                                               std::chars_format::fixed, 149);
    (void)hiba;  // the room holds every finite float
    char* p = vege;
    while (p[-1] == '0')
        --p;
    if (p[-1] == '.')
        --p;
    *p = '\0';
    return szoveg;
}

// An angle in radians for the exponential form and the working the page
// writes: the conversion's own formula, rounded to a float, which the page
// has printed as a field is.
extern "C" EMSCRIPTEN_KEEPALIVE float komplex_radianba(float fok)
{
    return static_cast<float>(radianba(fok));
}
#endif
