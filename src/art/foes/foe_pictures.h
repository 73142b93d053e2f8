#pragma once
// The pictures of the foe kinds, by family: each builder defines its kinds' picture symbols
// (the catalogue's labels and children) and the symbols those carry. Feet stand on y = 0 of
// each picture; where the rules place a kind's origin off its ground, the enemy clip sets the
// picture off to meet it (see foe_looks.h).

#include "platform/symbol.h"

namespace dusk::art::foes {

void buildVillagers(Library& lib);   // leper, peasant
void buildFighters(Library& lib);    // archer and its arrow, both mercenaries
void buildKnights(Library& lib);     // jousting knight, flying knight
void buildBeasts(Library& lib);      // bird, goat, bat
void buildStones(Library& lib);      // tree, the stones, falling cave stone, ore, cave mouth
void buildSkyFoes(Library& lib);     // lightning cloud and bolt, straight arrow

}  // namespace dusk::art::foes
