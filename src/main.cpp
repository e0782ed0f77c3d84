// The entry point: the command line first, then the dialogue on a console
// that owns the standard descriptors; the exit status is the console's.
#include "dialogus.h"
#include "feliratok.h"
#include "parancssor.h"
#include "pontos.h"

namespace {

// Help or version on standard output: status 0, or 1 if it cannot be written.
int kiir(nyelo& ki, nyelo& hibak, const std::string& szoveg)
{
    if (const int hiba = ki.ir(szoveg.data(), szoveg.size())) {
        const std::string jelentes = hibajelentes(felirat::kimenet, hiba);
        (void)hibak.ir(jelentes.data(), jelentes.size());  // the status still tells
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The console layer owns the standard descriptors.
    leiro be(rendszer::bemenet);
    leiro ki(rendszer::kimenet);
    leiro hibak(rendszer::hibakimenet);
    const parancssor p = ertelmez(argc, argv);
    switch (p.mit) {
    case parancs::kiiras:
        return kiir(ki, hibak, p.szoveg);
    case parancs::hibas:
        (void)hibak.ir(p.szoveg.data(), p.szoveg.size());  // the status still tells
        return 2;
    case parancs::parbeszed:
        break;
    }
    dupla_kerekitesre_allit();
    konzol k(be, ki, hibak, torlesmod(), rendszer::kozos_kepernyo());
    menu(k);
    return rendszer::kilep(k.befejez());
}
