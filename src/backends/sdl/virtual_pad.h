#pragma once
// A controller that exists only in SDL, for tests and for captures of the controller's focus:
// plugged in while it lives, its buttons and sticks set by the caller, its events read back
// through SDL's own queue and the pads, as a real controller's would be. Needs the game
// controller subsystem.

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/gamepad.h"

namespace dusk::sdl {

class VirtualPad {
 public:
  VirtualPad();  // plugs it in; ok() says whether SDL could
  ~VirtualPad();  // unplugs it
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool ok() const { return joystick_ != nullptr; }
  const std::string& error() const { return error_; }
  void button(SDL_GameControllerButton b, bool down);
  void axis(SDL_GameControllerAxis a, Sint16 value);

 private:
  SDL_Joystick* joystick_ = nullptr;
  std::string error_;
};

// Every event SDL holds, through `pads`: the game events they gave, in order (`unplugged`, when
// given, is set if a pad went away).
std::vector<InputEvent> pumpPads(Gamepads& pads, Stage& stage, bool* unplugged = nullptr);

}  // namespace dusk::sdl
