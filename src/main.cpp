#include "dialogus.h"

#include <iostream>

int main()
{
    // Unsynchronized streams are buffered: the console layer flushes only when
    // a read may wait, so a file of answers is not slowed by a write per prompt.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    konzol k(*std::cin.rdbuf(), std::cout, torlesmod());
    menu(k);
    std::cout.flush();
    return std::cout ? 0 : 1;  // output that could not be written is no success
}
