#pragma once
// The menu's info window: a bone panel hanging on two chains that slides down from above the
// stage, with its three pages (the trials with their seals, the medals, the credits) and the
// message area that names the feat pressed.

#include "platform/symbol.h"

namespace dusk::art {

// The window's size in its own space; it hangs from its top edge, the chains above it.
inline constexpr float kInfoWindowWidth = 400;
inline constexpr float kInfoWindowHeight = 200;

void buildInfoWindowArt(Library& library);
// The ribbon announcing a feat (trialCompleteAnimationWrapper and its trialComplete), which shows
// the window's icons; part of the window's pictures (feat_ribbon_art.cpp).
void buildFeatRibbonArt(Library& library);

}  // namespace dusk::art
