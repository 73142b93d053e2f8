#pragma once
// The powers view of the map-and-powers window: its backdrop (both views), the seven icons in
// their chain, the tooltip of each power, the purchase button, the cancel button and the
// balance's frame.

#include "platform/symbol.h"

namespace dusk::art {

void buildPowersWindowArt(Library& library);

}  // namespace dusk::art
