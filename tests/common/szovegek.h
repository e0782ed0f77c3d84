// The calculator's screens as the tests expect them, byte for byte.
#pragma once

#include <string>

namespace szovegek {

inline const std::string fomenu = "(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n";
inline const std::string irany = "(1) Algebrai -> Polar\n(2) Polar -> Algebrai\n";
inline const std::string muvmenu = "(+) Osszeadas\n(-) Kivonas\n(*) Szorzas\n(/) Osztas\n";
inline const std::string forma = "Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n";
inline const std::string valos = "Add meg a valos reszt: ";
inline const std::string xy = valos + "Add meg a kepzetes reszt: ";
inline const std::string rfi = "Add meg a sugarat: Add meg a bezart szoget: ";

}  // namespace szovegek
