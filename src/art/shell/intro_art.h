#pragma once
// The start-up pictures: the maker's logo animation and the three-page opening cinematic with
// its skip button.

#include "platform/symbol.h"

namespace dusk::art {

// Frames of the logo animation and the cinematic pages the game steps through.
inline constexpr int kMakerLogoFrames = 160;
inline constexpr int kCinematicFrames = 16;

void buildIntroArt(Library& library);
// The logo animation ("tarnelBigLogo"), built in its own file.
void buildMakerLogo(Library& lib);

}  // namespace dusk::art
