// The x87 set to round every double operation to double, as the formulas ask:
// where the compiler evaluates in its wider registers (FLT_EVAL_METHOD 2),
// a value kept there would round twice. Elsewhere the call does nothing.
#include "pontos.h"

#if FLT_EVAL_METHOD == 2 && defined(_MSC_VER)
#include <float.h>
#elif FLT_EVAL_METHOD == 2 && !(defined(__GNUC__) && (defined(__i386__) || defined(__x86_64__)))
#error "no way known here to set the x87's precision on this compiler"
#endif

void dupla_kerekitesre_allit()
{
#if FLT_EVAL_METHOD == 2 && defined(_MSC_VER)
    (void)_controlfp(_PC_53, _MCW_PC);
#elif FLT_EVAL_METHOD == 2
    // The precision control, bits 8 and 9 of the control word: 10 is double.
    unsigned short szo = 0;
    __asm__ volatile("fnstcw %0" : "=m"(szo));
    szo = static_cast<unsigned short>((szo & ~0x300U) | 0x200U);
    __asm__ volatile("fldcw %0" : : "m"(szo));
#endif
}
