#pragma once
// The map view of the map-and-powers window: the drawn map with its three places, each place's
// open, chosen and locked looks and hover ring, the tooltip with the tutorial box, and the play
// button with its locked plate.

#include "platform/symbol.h"

namespace dusk::art {

void buildMapViewArt(Library& library);

}  // namespace dusk::art
