#pragma once
// The controller's focus as the player sees it: an amber ring with a soft glow around the
// focused button, its corners rounded like the shell's panels, antialiased by feathered edges
// (so it looks the same through the window's renderer and in a software capture).

#include <SDL2/SDL.h>

#include "platform/geometry.h"

namespace dusk::sdl {

// Draws the ring around `box` (target pixels); `scale` is target pixels per stage pixel, so the
// ring keeps its size on the stage at any window size. Allocates nothing.
void drawPadFocus(SDL_Renderer* renderer, const Rect& box, float scale);

}  // namespace dusk::sdl
