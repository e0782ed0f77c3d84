// The x87 set to round every double operation to double, as the formulas ask:
// on 32-bit x86 without SSE2 its registers are wider, and a value kept there
// would round twice. Elsewhere the call does nothing.
#include "pontos.h"

#if (defined(__i386__) || defined(_M_IX86)) && !defined(__SSE2_MATH__)
#define KOMPLEX_X87 1
#ifdef _WIN32
#include <float.h>
#else
#include <fpu_control.h>
#endif
#endif

void dupla_kerekitesre_allit()
{
#ifdef KOMPLEX_X87
#ifdef _WIN32
    (void)_controlfp(_PC_53, _MCW_PC);
#else
    fpu_control_t szo = 0;
    _FPU_GETCW(szo);
    szo = static_cast<fpu_control_t>((szo & ~_FPU_EXTENDED) | _FPU_DOUBLE);
    _FPU_SETCW(szo);
#endif
#endif
}
