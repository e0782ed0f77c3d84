// The one slow-path counter that every kernel writes (lassu_utak.h).
#include "lassu_utak.h"

lassu_utak_szama lassu_utak = {0, 0, 0};
