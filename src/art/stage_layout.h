#pragma once
// The stage layout: the top-level timeline "DusklopeMain" with every named stage object placed
// on the 800 x 480 stage, and the structure (frames, labels, named children) of the clips the
// game instantiates. Pictures are plain placeholders; a symbol already in the library (the real
// art) is kept as it is and only missing ones are defined here.

#include "platform/symbol.h"

namespace dusk::art {

void buildStageLayout(Library& library);

}  // namespace dusk::art
