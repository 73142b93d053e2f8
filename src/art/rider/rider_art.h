#pragma once
// The rider's symbols: the horse with Death (every ground, flight and banish animation), the
// lance, the shield, Death's body boxes and the dust behind the hooves.

#include "platform/symbol.h"

namespace dusk::art {

void buildRiderArt(Library& library);

// Parts built in their own files, called by buildRiderArt (the props before the horse, which
// holds the shield).
void buildRiderProps(Library& library);
void buildHorse(Library& library);
void buildBlockFlash(Library& library);

}  // namespace dusk::art
