// The page as the console (web/komplex.html), in the browser build: a read
// awaits the next line typed there, a write shows its bytes at once, and the
// page clears, draws each result and learns the exit status.
#include "rendszer.h"

#include "hivasok.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <emscripten.h>

namespace rendszer {

namespace {

// A read resolves with how many bytes it copied, 0 at the end of input;
// standard error is shown apart.
EM_ASYNC_JS(int, lap_olvas, (char* hova, int n), {
    const bajtok = await Module.komplexSor(n);
    HEAPU8.set(bajtok, hova);
    return bajtok.length;
});
EM_JS(void, lap_ir, (int fd, const char* honnan, int n), { Module.komplexIr(fd, HEAPU8.slice(honnan, honnan + n)); });
EM_JS(void, lap_torol, (), { Module.komplexTorol(); });
EM_JS(void, lap_kilep, (int allapot), { Module.komplexKilep(allapot); });
// The page gets the fields as floats, and ways to ask for their two
// decimals, an angle's in radians, and every digit of a field.
EM_JS(void, lap_rajzol, (int jel, const float* mezok, int n), {
    Module.komplexRajzol(String.fromCharCode(jel), HEAPF32.slice(mezok >> 2, (mezok >> 2) + n),
                         (x) => UTF8ToString(_komplex_ketizedes(x)), (fok) => _komplex_radianba(fok),
                         (x) => UTF8ToString(_komplex_minden_jegy(x)));
});

}  // namespace

namespace hivas {

long olvas(int, char* hova, std::size_t n)
{
    return lap_olvas(hova, static_cast<int>(n < INT_MAX ? n : INT_MAX));
}

long ir(int fd, const char* honnan, std::size_t n)
{
    const int k = static_cast<int>(n < INT_MAX ? n : INT_MAX);
    lap_ir(fd, honnan, k);
    return k;
}

int var(int, bool)
{
    return 0;
}

bool ujra(int hiba)
{
    return hiba == EINTR || hiba == EAGAIN || hiba == EWOULDBLOCK;
}

const int semmit_nem_irt = EIO;

}  // namespace hivas

int ir_jelzes_nelkul(int fd, const char* honnan, std::size_t n)
{
    return ir(fd, honnan, n);  // the page has no signals
}

std::string hibaszoveg(int hiba)
{
    return std::strerror(hiba);
}

bool kepernyo()
{
    return true;
}

bool kozos_kepernyo()
{
    return true;
}

void kepernyot_torol()
{
    lap_torol();
}

void rajzol(char jel, const float* mezok, std::size_t n)
{
    lap_rajzol(jel, mezok, static_cast<int>(n));
}

int kilep(int allapot)
{
    lap_kilep(allapot);  // main's own return is lost after an awaited read
    return allapot;
}

}  // namespace rendszer
