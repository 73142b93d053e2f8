#pragma once
// The test card: the program's placeholder screen, and a sampler of everything the drawing
// toolkit does (gradients, curves, holes, strokes, rim light, eased tracks, a jointed rig, text).

#include "platform/symbol.h"

namespace dusk::art {

constexpr int kTestCardFrames = 56;

// Defines the symbol "testCard": 800 x 480, looping over kTestCardFrames frames.
void buildTestCard(Library& library);

}  // namespace dusk::art
