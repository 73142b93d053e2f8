#pragma once
// Clicks and taps as the tools deliver them: the same events a player's mouse or finger makes.

#include "platform/runtime.h"

namespace dusk {

// Whether the object is on the stage and it and everything above it is shown: whether a player
// can see it (and press it).
bool shownOnStage(const DisplayObject& object);
// The centre of an object's box in stage pixels.
Vec2 centreOf(const DisplayObject& object);
// The pointer moves there, presses and releases.
void deliverClick(Runtime& runtime, Vec2 at);
// A finger touches there and lifts (touch 0).
void deliverTap(Runtime& runtime, Vec2 at);
// A finger's tap on a phone's screen: the first finger is the pointer as well as a touch, so it
// presses and releases as well as beginning and ending its touch.
void deliverFingerTap(Runtime& runtime, Vec2 at);

}  // namespace dusk
