#pragma once
// A seeded player for long unattended runs: it jumps the gaps and low foes it sees coming (and
// now and then at random), thrusts at the foe ahead and at random moments, blocks at random,
// and starts the next run from the menu.

#include <cstdint>
#include <optional>

#include "platform/random.h"
#include "platform/runtime.h"

namespace dusk {

// The nearest unhit foe just ahead of the horse.
struct FoeInView {
  Vec2 centre;   // of its body box, stage px
  double gap;    // from the horse's front to the box's near side (negative once they overlap)
  bool low;      // the box reaches below the horse's middle: something to jump
};

// What the bot is shown of the game each frame.
struct BotView {
  bool inRun = false;
  std::optional<Vec2> menuButton;   // the control that moves the shell on, if one is showing
  std::optional<Vec2> jumpButton;   // the touch jump button, if showing
  std::optional<double> groundLeft; // stage px from the horse's front to its platform's end
  bool grounded = false;
  double speed = 0;                 // px per frame
  std::optional<FoeInView> foe;
};

class Bot {
 public:
  // `touch`: play as the phone variants do (taps and touch buttons) rather than keys and mouse.
  Bot(uint64_t seed, bool touch) : random_(seed), touch_(touch) {}

  // Called before each step; delivers this frame's input through the runtime.
  void act(Runtime& runtime, const BotView& view);

 private:
  void pressJump(Runtime& rt, const BotView& view, int holdFrames);
  void releaseJump(Runtime& rt, const BotView& view);

  RandomSource random_;  // its own numbers: the game's sequence stays the game's
  bool touch_;
  int jumpHeldFor_ = 0;  // frames left to hold the jump
  int shieldHeldFor_ = 0;
  int menuWait_ = 0;
};

}  // namespace dusk
