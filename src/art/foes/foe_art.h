#pragma once
// The foes' family of pictures: every kind's picture with its labels and children, the hidden
// hit areas, and the enemy clip "mortalityLIB" that carries them on the frames of their kinds.

#include "platform/symbol.h"

namespace dusk::art::layout {
class Kit;
}

namespace dusk::art {

void buildFoeArt(Library& library);
// The pictures' own loops, and the bolt that hides itself at the end of its strike.
void attachFoeScripts(Library& library);
// Plain boxes in their place, for a library made without the family (the stage layout alone).
void buildEnemyStandIns(layout::Kit& kit);

}  // namespace dusk::art
