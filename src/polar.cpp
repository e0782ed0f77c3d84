#include "pontos.h"

#include "kompat.h"

#include <cmath>
#include <cstdint>

namespace {

// The float of a double product k h (h a float), for each double k within
// egysegek units of k0: the same float for all, or nothing. The product
// rounds once to double, then to float; both are monotone in k, so the ends
// decide.
bool szorzat_floatja(double k0, float h, int egysegek, float& f)
{
    const auto b = kompat::bit_cast<std::uint64_t>(k0);
    const auto lepes = static_cast<std::uint64_t>(egysegek);
    const double k1 = kompat::bit_cast<double>(b - lepes);
    const double k2 = kompat::bit_cast<double>(b + lepes);
    const double p1 = k1 * static_cast<double>(h);
    const double p2 = k2 * static_cast<double>(h);
    const auto f1 = static_cast<float>(p1);
    const auto f2 = static_cast<float>(p2);
    f = f1;
    return f1 == f2 && std::isfinite(k1) && std::isfinite(k2) && (b & 0x7FFFFFFFFFFFFFFFU) > lepes;
}

}  // namespace

polar_mezok mezok_polarbol(double radian, float hossz)
{
    // First in plain double: the correctly rounded cos and sin are within 5
    // doubles of these (pontos_duplan.g), and where every double within 5
    // gives the same float field, that field is decided without knowing
    // which one they are.
    szinusz_koszinusz sc_d{};
    polar_mezok m{};
    if (szogfuggvenyek_duplan_uton(radian, sc_d) && szorzat_floatja(sc_d.cos, hossz, 5, m.valos) &&
        szorzat_floatja(sc_d.sin, hossz, 5, m.kepzetes))
        return m;
    ++lassu_utak.tartalek;
    const szinusz_koszinusz sc = szogfuggvenyek(radian);
    const double valos = sc.cos * static_cast<double>(hossz);
    const double kepzetes = sc.sin * static_cast<double>(hossz);
    return {static_cast<float>(valos), static_cast<float>(kepzetes)};
}
