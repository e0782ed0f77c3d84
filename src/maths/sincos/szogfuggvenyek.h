// The correctly rounded double sine and cosine, as the rest of the numeric
// library calls them (the polar fields where their plain path cannot decide).
#pragma once

struct szinusz_koszinusz {
    double sin;
    double cos;
};

// The double sine and cosine of x radians, correctly rounded for every finite
// x however large (pontos.cpp): the argument is reduced exactly by the bits
// of 2/pi, a double-double evaluation with a proven bound is rounded where a
// rounding test allows, and a slow path in multiword fixed point decides the
// rest. Not-a-number for infinities and NaN.
szinusz_koszinusz szogfuggvenyek(double x);
