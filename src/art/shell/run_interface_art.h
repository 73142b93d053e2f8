#pragma once
// The pictures of the interface over a run: the pause button, caption and veil, the touch
// buttons of the phone editions and the first run's hints. The ribbon that announces a feat is
// drawn with the info window (feat_ribbon_art.cpp).

#include "platform/symbol.h"

namespace dusk::art {

void buildRunInterfaceArt(Library& library);
// The touch buttons and the first run's hints, built in their own file (control_art.cpp).
void buildTouchButtons(Library& lib);
void buildTutorials(Library& lib);

// Lengths of the animated clips, so tests can follow them.
constexpr int kTutorialHintFrames = 84;       // one hint
constexpr int kTutorialFrames = 3 * kTutorialHintFrames;
constexpr int kFeatRibbonFrames = 76;         // the ribbon's slide in, hold and fade
constexpr int kFeatCount = 16;                // seven trials, then nine medals

}  // namespace dusk::art
