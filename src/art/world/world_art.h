#pragma once
// The world's pictures: ground segments, background pieces, the jousting set, the sky through a
// day-night cycle, the parallax hills, the city, foreground trees, mist, darkness, the cave
// backdrop and the dust puff.

#include "platform/symbol.h"

namespace dusk::art {

void buildWorldArt(Library& library);

// Parts, one per file.
void buildGroundArt(Library& library);
void buildSceneryArt(Library& library);
void buildSkyArt(Library& library);

// Frames of one sky cycle: dusk, night, dawn and back to dusk.
constexpr int kSkyCycleFrames = 750;

}  // namespace dusk::art
