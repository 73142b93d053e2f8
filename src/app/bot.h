#pragma once
// A seeded player for long unattended runs, playing as players do: it jumps the gaps and low foes
// it sees coming (and now and then at random), thrusts at the foes ahead (and now and then
// anywhere), raises the shield against what the shield stops once it owns the power, takes the
// dragon form over gaps and through caves once it owns that power and steers it, drops on foes
// from the air once it owns the drop-down attack, now and then pauses and rides on; and between
// runs it goes through the shell as a player does (see bot_shell.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/bot_shell.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace dusk {

// The nearest unhit foe just ahead of the horse.
struct FoeInView {
  Vec2 centre;  // of its body box, stage px
  double gap;   // from the horse's front to the box's near side (negative once they overlap)
  bool low;     // the box reaches below the horse's middle: something to jump
};

// A foe in play as the bot sees it: its kind label, the centre of its body, and whether the
// lance or the shield can still do anything about it.
struct FoeSight {
  std::string_view kind;
  Vec2 at;
  bool hit = false;
  bool killable = false;
  bool blockable = false;
  std::optional<Vec2> weapon;  // the centre of its weapon, where it has one
};

// What the bot sees of the fight: the lance's hand and whether it rests, the horse's front, the
// shield, and the foes in play (at most the pool's fifteen).
struct FightView {
  Vec2 lance{};
  bool lanceReady = false;
  float horseFront = 0;
  // The jump button's corner (below its top, left of its right edge), where presses only jump.
  float jumpTop = 0, jumpRight = 0;
  bool shieldOwned = false;
  std::optional<Vec2> blockButton;
  std::optional<Rect> pauseButton;  // where a press would pause the run, if showing
  bool paused = false;              // the pause button shows the paused run's frame
  std::array<FoeSight, 15> foes{};
  size_t foeCount = 0;
};

// What the bot sees of the dragon form. Stage px, y grows downwards.
struct FlightSight {
  bool owned = false;  // the power is bought
  bool flying = false;
  bool diveOwned = false;  // the drop-down attack is bought
  float y = 0;             // the rider's
  float groundLine = 0;    // the active platform's touch-down line: the dragon lands just below it
  // A height to hold instead of the bot's own choice, where the way ahead demands one.
  std::optional<float> holdY;
};

// What the bot sees of a cave: whether one is being crossed (from the moment its mouth is laid
// until the exit's mouth has gone), and the free gap between the teeth of the nearest mouth
// still ahead of the horse. Stage px, y grows downwards.
struct CaveSight {
  bool crossing = false;
  std::optional<float> gapTop, gapBottom;  // the lowest upper tooth, the highest lower one
};

// The rider's height to hold in a cave, from its height now: the middle of the way through,
// the middle of a mouth's gap as one comes, and over or under ore in the way (among `fight`'s
// foes), never so low that the floor or the cave's depth takes it.
float caveHoldY(const CaveSight& cave, const FightView& fight, float y);

// Which way to steer towards `targetY` from `y`: -1 up, 1 down, 0 hold (within a few px).
int flightSteer(float y, float targetY);

// The height the bot flies at: the hold height when one is given; otherwise, with a long
// stretch of ground ahead (`groundLeft`), just below the touch-down line, so the dragon lands;
// else well above that line, clear of the platform's side.
float flightTarget(const FlightSight& f, std::optional<double> groundLeft);

// What the bot is shown of the game each frame.
struct BotView {
  bool inRun = false;
  ShellSight shell;                  // outside a run
  std::optional<Vec2> jumpButton;    // the touch jump button, if showing
  std::optional<double> groundLeft;  // stage px from the horse's front to its platform's end
  bool grounded = false;
  double speed = 0;  // px per frame
  std::optional<FoeInView> foe;
  FightView fight;
  FlightSight flight;
  CaveSight cave;
};

class Bot {
 public:
  // `touch`: play as the phone variants do (taps and touch buttons) rather than keys and mouse.
  Bot(uint64_t seed, bool touch) : random_(seed), touch_(touch), shell_(random_, touch) {}

  // Called before each step; delivers this frame's input through the runtime.
  void act(Runtime& runtime, const BotView& view);

 private:
  void pressJump(Runtime& rt, const BotView& view, int holdFrames);
  void releaseJump(Runtime& rt, const BotView& view);
  void fight(Runtime& rt, const BotView& view);
  void fly(Runtime& rt, const BotView& view);
  // Leaves the form over a foe on the ground, so the fall strikes it; true when it did.
  bool dive(Runtime& rt, const BotView& view);
  // Pauses now and then, and rides on after a while; true while the run stands paused.
  bool pauseAndResume(Runtime& rt, const BotView& view);
  void togglePause(Runtime& rt, const FightView& f);
  void steer(Runtime& rt, int want, bool flying);
  // A thrust at `at`; one that would land on the pause button goes just below it.
  void press(Runtime& rt, Vec2 at, const FightView& f);

  RandomSource random_;  // its own numbers: the game's sequence stays the game's
  bool touch_;
  int jumpHeldFor_ = 0;  // frames left to hold the jump
  int shieldHeldFor_ = 0;
  bool flyAfterLeap_ = false;  // the leap under way is over a gap: take the form at its top
  int steering_ = 0;           // the way the flight is steered now: -1 up, 0 hold, 1 down
  int heldFor_ = 0;            // frames steered that way
  bool braking_ = false;       // this frame's steering is the other key's, clearing the build-up
  int pausedFor_ = 0;          // frames left of the bot's own pause
  bool inRunBefore_ = false;
  ShellPlayer shell_;
};

}  // namespace dusk
