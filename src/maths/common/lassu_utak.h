// How often a slow path has decided a rounding in this process: the kernels
// count, the tests (the hard cases must take it) and the figures read.
#pragma once

struct lassu_utak_szama {
    unsigned long arkusz;        // the arctangent's
    unsigned long szogfuggveny;  // the sine's or cosine's
    unsigned long tartalek;      // the polar fields not decided in plain double
};
extern lassu_utak_szama lassu_utak;
