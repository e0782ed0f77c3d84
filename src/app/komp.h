// komp: one complex number held in both forms at once, and its arithmetic.
#pragma once

#include "kimenet.h"

#include <string>

struct komp {
    float re;  // real part
    float im;  // imaginary part
    float r;   // length of the polar form (signed: a negative length stays negative)
    float fi;  // angle of the polar form, in degrees, never reduced

    // A slot only: sets no field, and must be assigned before it is read.
    komp() = default;

    // xy_or_rfi names the form of the two numbers: "xy" (real, imaginary) or
    // "rfi" (length, angle in degrees). Any other tag is an internal error that
    // ends the process with "Wrong input\n" on standard error and status 1.
    komp(float valos, float kepzetes, std::string xy_or_rfi);

    // The three-line result block: both forms, then an empty line.
    void kiir(kimenet& ki) const;

    komp operator+(const komp& komp2) const;
    komp operator-(const komp& komp2) const;
    komp operator*(const komp& komp2) const;
    komp operator/(const komp& komp2) const;
};

// An angle in degrees in radians, as the conversion from the polar form
// takes it: fok * 3.14159265 / 180 in double.
double radianba(float fok);

// One field as "%.2f" prints it widened to double, written at hova; returns
// the end. inf, -inf and -nan (for every NaN) are spelled the same on every
// platform.
// The longest, -FLT_MAX, takes a sign, 39 digits, a point and two decimals.
inline constexpr std::size_t ketizedes_leghosszabb = 43;
char* ketizedesre(float ertek, char* hova);
