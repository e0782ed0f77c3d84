#include "dialogus.h"
#include "pontos.h"

int main()
{
    pontos_kerekites();
    // The console layer owns the standard descriptors; arguments are ignored.
    leiro be(rendszer::bemenet);
    leiro ki(rendszer::kimenet);
    leiro hibak(rendszer::hibakimenet);
    konzol k(be, ki, hibak, torlesmod());
    menu(k);
    return k.befejez();
}
