#pragma once
// How the stage sits in the window, and how SDL input becomes the game's input events.

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

// The player's actions on the keyboard, as the settings name them, with the game's code each
// gives (`alias`: a second code that does the same, given by its own default key).
struct KeyAction {
  const char* name;
  int code;
  int alias;
  const char* defaults;  // SDL's key names, comma separated
};
std::span<const KeyAction> keyActions();

// Which game code each physical key gives: by default every key the game knows where it sits
// on a US board; the settings may give an action other keys.
class KeyMap {
 public:
  KeyMap();
  int code(SDL_Scancode sc) const {
    return sc >= 0 && sc < SDL_NUM_SCANCODES ? codes_[size_t(sc)] : 0;
  }
  // Gives action `action` the keys named in `keys` (SDL's key names, comma separated; empty: no
  // key) instead of its own; a key another action had is taken from it. An unknown action or
  // key name changes nothing and gives a line in `problem`.
  bool bind(std::string_view action, std::string_view keys, std::string& problem);

 private:
  std::array<int16_t, SDL_NUM_SCANCODES> codes_{};
};

// At most two game events come from one SDL event (a press that is also a touch).
struct TranslatedInput {
  InputEvent events[2];
  int count = 0;
};

// `view` maps stage pixels to window coordinates (those of SDL's mouse events).
TranslatedInput translateInput(const SDL_Event& e, const StageView& view, bool mouseAsTouch,
                               const KeyMap* keys = nullptr);

}  // namespace dusk::sdl
