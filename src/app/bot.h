#pragma once
// A seeded player for long unattended runs: it jumps, thrusts and blocks at random moments and
// starts the next run from the menu.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/random.h"
#include "platform/runtime.h"

namespace dusk {

class Bot {
 public:
  // `touch`: play as the phone variants do (taps and touch buttons) rather than keys and mouse.
  Bot(uint64_t seed, bool touch) : random_(seed), touch_(touch) {}

  // Called before each step; delivers this frame's input through the runtime.
  // `inRun` says whether a run is in progress; `menuButton` is the centre of the control that
  // starts the next run, if one is showing.
  void act(Runtime& runtime, bool inRun, std::optional<Vec2> menuButton,
           std::optional<Vec2> jumpButton);

 private:
  RandomSource random_;  // its own numbers: the game's sequence stays the game's
  bool touch_;
  int jumpHeldFor_ = 0;  // frames left to hold the jump
  int shieldHeldFor_ = 0;
  int menuWait_ = 0;
};

}  // namespace dusk
