#pragma once
// What the run shows over the world: Death's taunt bubble, the kill pop-up that follows the
// rider and the score in the corner.

#include "platform/symbol.h"

namespace dusk::art {

// The taunt bubble's timeline: it rests empty on frame 1, pops in from frame 2, holds, fades,
// and is gone by its last frame, where it stops.
inline constexpr int kTauntFrames = 97;

void buildRunOverlayArt(Library& library);

}  // namespace dusk::art
