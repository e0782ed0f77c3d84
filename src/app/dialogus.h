// The dialogue: the main menu and its two screens, one function a screen or prompt.
// Every read and write goes through the given console.
#pragma once

#include "komp.h"
#include "konzol.h"

// The main menu loop. Returns on choice 0, or when input ends, after clearing
// the console and printing "Viszlat!".
void menu(konzol& k);

void atszamol(konzol& k);
void muveletek(konzol& k);
int AlgPol(konzol& k);
komp ertekad_xy(konzol& k);
komp ertekad_rfi(konzol& k);
