#pragma once
// The enemy clip "mortalityLIB" and its kinds' pictures, built from the foe catalogue: every kind
// label, picture label and named child the rules read. The pictures are stand-ins until the foes
// are drawn; a symbol the library already holds is kept.

#include "art/layout_kit.h"

namespace dusk::art {

void buildEnemyClip(layout::Kit& kit);

}  // namespace dusk::art
