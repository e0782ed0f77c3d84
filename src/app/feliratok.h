// The texts the user sees in the dialogue, the hints and the reports, in one
// place (the result block's words are komp::kiir's, in komp.cpp). The README,
// the manual pages and the Windows guides quote them, and a test checks that
// they still quote them verbatim: change a text here, build
// komplex_dokumentumok, run `ctest -R 'Idezetek|Readme|Peldak'`, and it names
// each document to change with it.
#pragma once

#include <string_view>

namespace felirat {

// The dialogue: Hungarian in plain ASCII, so that every console shows it.
inline constexpr std::string_view fomenu = "(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n";
inline constexpr std::string_view viszlat = "Viszlat!";
inline constexpr std::string_view irany = "(1) Algebrai -> Polar\n(2) Polar -> Algebrai\n";
inline constexpr std::string_view valos = "Add meg a valos reszt: ";
inline constexpr std::string_view kepzetes = "Add meg a kepzetes reszt: ";
inline constexpr std::string_view sugar = "Add meg a sugarat: ";
inline constexpr std::string_view szog = "Add meg a bezart szoget: ";
inline constexpr std::string_view muveleti_menu = "(+) Osszeadas\n(-) Kivonas\n(*) Szorzas\n(/) Osztas\n";
inline constexpr std::string_view forma = "Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n";
inline constexpr std::string_view egyik = "Egyik:\n";
inline constexpr std::string_view masik = "Masik\n";
inline constexpr std::string_view eredmeny = "Eredmeny:\n";

// The hints on standard error about an unreadable number.
inline constexpr std::string_view nem_szam = "Nem szam. Pelda: 3.5, -2, 1e3\n";
inline constexpr std::string_view tul_nagy = "Tul nagy szam.\n";

// The reports, in English like the rest of what the program says about
// itself: "komplex: standard input: <reason>", and the internal error.
inline constexpr std::string_view bemenet = "standard input";
inline constexpr std::string_view kimenet = "standard output";
inline constexpr std::string_view hibas_forma = "Wrong input\n";

}  // namespace felirat
