#pragma once
// Fingers on a touch screen as the phone variants' touches: each finger is a touch of its own,
// so one can hold the shield while another taps jump. The first finger down (while no other
// is) is also the pointer, as a mouse is in those variants: it presses, moves and releases, and
// its touch has the mouse's id, 0. SDL's own mouse events made from touches are dropped, so a
// finger is never seen twice.

#include <SDL2/SDL.h>

#include <array>

#include "backends/sdl/input_mapping.h"

namespace dusk::sdl {

class FingerTouches {
 public:
  // Fingers followed at once; more are ignored until one lifts.
  static constexpr int kMaxFingers = 10;

  // Whether `e` is a finger's (or a mouse event SDL made from one): such events go through
  // translate(), never through translateInput().
  static bool handles(const SDL_Event& e);
  // The game's events for a finger event; `view` maps stage pixels to window coordinates, and
  // the window is `width` x `height` in those coordinates (a finger's place is a fraction of it).
  TranslatedInput translate(const SDL_Event& e, const StageView& view, int width, int height);

 private:
  int slotOf(SDL_FingerID finger) const;
  struct Slot {
    SDL_FingerID finger = 0;
    bool down = false;
  };
  std::array<Slot, kMaxFingers> slots_{};
  int pointer_ = -1;  // the slot that is also the pointer; -1: none
};

}  // namespace dusk::sdl
