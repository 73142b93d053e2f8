#pragma once
// The dusk veil: a curtain of night sky with the last light caught in its hem. It covers the
// stage while the desktop start loads, and lifts off the menu when a run returns to the shell.

#include "platform/symbol.h"

namespace dusk::art {

// The fade's timeline: "faderVanish" on frame 1 covers the whole stage; the veil has lifted
// clear by the frame before kFaderFrames, where the fade stops (the game hides it there).
inline constexpr int kFaderFrames = 56;

void buildFaderArt(Library& library);

}  // namespace dusk::art
