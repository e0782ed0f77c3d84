// What the page draws a result from (abra.h), and on the page the digits it
// asks the program for: a field's, and an angle's in radians.
#include "abra.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

abra abraja(const komp& szam)
{
    return {'=', 1, {szam.re, szam.im, szam.r, szam.fi}};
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

// The angle in radians for the exponential form the page writes, by the
// conversion's own formula, rounded to a float and printed as a field is.
extern "C" EMSCRIPTEN_KEEPALIVE const char* komplex_radian(float fok)
{
    return komplex_ketizedes(static_cast<float>(radianba(fok)));
}
#endif
