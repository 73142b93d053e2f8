#pragma once
// Builds every symbol of the game's art into the library: pictures tessellated once here.

#include "platform/symbol.h"

namespace dusk::art {

void buildSymbolLibrary(Library& library);

}  // namespace dusk::art
