#pragma once
// The world's pictures: ground segments, background pieces, the jousting set, the sky through a
// day-night cycle, the parallax hills, the city, foreground trees, mist, darkness, the cave
// backdrop and the dust puff.

#include "platform/symbol.h"

namespace dusk::art {

void buildWorldArt(Library& library);
// The dust puff's own frame scripts (it shows itself on frame 1, hides and stops on frame 9).
// Scripts are code, not pictures: they are attached after the family is built or read from the
// asset pack.
void attachWorldScripts(Library& library);

// Parts, one per file.
void buildGroundArt(Library& library);
void buildSceneryArt(Library& library);
void buildCaveArt(Library& library);
void buildSkyArt(Library& library);

// Frames of one sky cycle: dusk, night, dawn and back to dusk.
constexpr int kSkyCycleFrames = 750;

}  // namespace dusk::art
