#pragma once
// How the stage sits in the window, and how SDL input becomes the game's input events.

#include <SDL2/SDL.h>

#include "platform/geometry.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace dusk::sdl {

// Stage pixels to target pixels: target = stage * scale + offset on each axis.
struct StageView {
  float scaleX = 1;
  float scaleY = 1;
  float offsetX = 0;
  float offsetY = 0;

  Affine matrix() const { return Affine{scaleX, 0, 0, scaleY, offsetX, offsetY}; }
  Vec2 toStage(float tx, float ty) const {
    return Vec2{(tx - offsetX) / scaleX, (ty - offsetY) / scaleY};
  }
};

// ExactFit stretches the stage over the whole target (what the game asks for); ShowAll keeps
// proportions with bars; NoScale centres it at one target pixel per stage pixel.
StageView computeStageView(StageScaleMode mode, int targetWidth, int targetHeight);

// The game's code for an SDL key, or 0 for keys the game does not know (F11 and F12 are the
// backend's own and give 0).
int gameKeyCode(SDL_Keycode key);
// The key at a physical position, named as on a US keyboard.
SDL_Keycode physicalKey(SDL_Scancode scancode);

// At most two game events come from one SDL event (a press that is also a touch).
struct TranslatedInput {
  InputEvent events[2];
  int count = 0;
};

// `view` maps stage pixels to window coordinates (those of SDL's mouse events).
TranslatedInput translateInput(const SDL_Event& e, const StageView& view, bool mouseAsTouch);

}  // namespace dusk::sdl
