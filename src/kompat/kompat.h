// What the standard library of the browser build lacks: emscripten 3.1.6
// ships libc++ 13, which has no std::bit_cast, no make_unique_for_overwrite
// and no floating-point to_chars or from_chars. Everywhere else these are the
// standard ones. The stand-ins give the same results for what the program
// asks of them: "%.2f" of a double (musl's printf converts exactly, like
// to_chars), and a decimal float rounded once (musl's strtof rounds
// correctly), refused where from_chars refuses it.
#pragma once

#include <bit>
#include <charconv>
#include <memory>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define KOMPLEX_KOMPAT 1
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>
#endif

namespace kompat {

#ifdef KOMPLEX_KOMPAT

template <class Mire, class Mirol>
Mire bit_cast(const Mirol& mit) noexcept
{
    static_assert(sizeof(Mire) == sizeof(Mirol) && std::is_trivially_copyable_v<Mirol>);
    Mire ez;
    std::memcpy(&ez, &mit, sizeof ez);
    return ez;
}

template <class T>
std::unique_ptr<T> make_unique_for_overwrite(std::size_t n)
{
    return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
}

using std::from_chars;
using std::to_chars;

// to_chars(first, last, value, fixed, 2): the only form the program uses.
inline std::to_chars_result to_chars(char* first, char* last, double ertek, std::chars_format, int tizedes)
{
    char puffer[512];
    const int n = std::snprintf(puffer, sizeof puffer, "%.*f", tizedes, ertek);
    if (n < 0 || n > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, puffer, static_cast<std::size_t>(n));
    return {first + n, std::errc{}};
}

// from_chars(first, last, value) of a decimal: where the program calls it,
// a sign, a digit or a point comes first. strtof reads hexadecimal too, so
// an x or a p ends the number here, as it does for from_chars.
inline std::from_chars_result from_chars(const char* first, const char* last, float& ertek)
{
    char puffer[512];
    std::size_t n = static_cast<std::size_t>(last - first);
    const void* x = std::memchr(first, 'x', n);
    const void* nagy_x = std::memchr(first, 'X', n);
    if (x != nullptr)
        n = static_cast<std::size_t>(static_cast<const char*>(x) - first);
    if (nagy_x != nullptr && static_cast<std::size_t>(static_cast<const char*>(nagy_x) - first) < n)
        n = static_cast<std::size_t>(static_cast<const char*>(nagy_x) - first);
    if (n >= sizeof puffer)
        return {first, std::errc::invalid_argument};
    std::memcpy(puffer, first, n);
    puffer[n] = '\0';
    char* vege = nullptr;
    errno = 0;
    const float f = std::strtof(puffer, &vege);
    if (vege == puffer)
        return {first, std::errc::invalid_argument};
    const char* hol = first + (vege - puffer);
    if (errno == ERANGE)
        return {hol, std::errc::result_out_of_range};
    ertek = f;
    return {hol, std::errc{}};
}

#else

using std::bit_cast;
using std::from_chars;
using std::make_unique_for_overwrite;
using std::to_chars;

#endif

}  // namespace kompat
