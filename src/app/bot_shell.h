#pragma once
// The bot between runs, as a player goes through the shell: the intro skipped, the results
// counted out or skipped, the next power of the chain bought whenever the balance allows, a
// stage the map opens chosen as soon as it opens (else the stage played so far played on), and
// the next run begun. It sees only what the screen
// shows (which controls are up, on which frame) and acts only by pressing them.

#include <array>
#include <optional>

#include "platform/geometry.h"
#include "platform/random.h"
#include "platform/runtime.h"

namespace dusk {

// A control in sight: where to press it, and the frame its clip shows.
struct ControlSight {
  std::optional<Vec2> at;  // its centre, when it and everything above it is shown
  int frame = 0;
};

// The shell as the screen shows it.
struct ShellSight {
  std::optional<Vec2> skipIntro;
  bool results = false;              // the run's results panel is set up (shown or still to show)
  std::optional<Vec2> resultsPanel;  // its middle, once it shows
  std::optional<Vec2> resultsBack;
  std::optional<Vec2> begin, retry;  // the two ways into a run from the menu
  std::optional<Vec2> openPowers, openMap;
  bool window = false;      // the map and powers window is open
  bool powersView = false;  // ... on its powers list (else on the map)
  bool tooltip = false;     // ... with a power's or a stage's description up
  std::optional<Vec2> cancel;
  std::array<ControlSight, 7> powers{};  // the icons: frame 1 owned, 2 not owned
  ControlSight purchase;                 // frame 1: can be bought
  std::array<ControlSight, 3> stages{};  // the map's places: frame 3 locked
  ControlSight play;                     // frame 1: the chosen stage can be played
  std::optional<Vec2> resetNo;           // the reset panel's "no", when it asks
};

class ShellPlayer {
 public:
  // `touch`: fingers rather than the mouse and keys.
  ShellPlayer(RandomSource& random, bool touch) : random_(random), touch_(touch) {}

  // One frame in the shell.
  void act(Runtime& rt, const ShellSight& shell);
  // A run has begun: the next visit to the shell shops again.
  void runBegun();

 private:
  void press(Runtime& rt, Vec2 at);
  void shop(Runtime& rt, const ShellSight& s);
  void chooseStage(Runtime& rt, const ShellSight& s);
  void menu(Runtime& rt, const ShellSight& s);

  RandomSource& random_;
  bool touch_;
  int wait_ = 0;              // frames before the next press: a player reads before pressing
  bool shopped_ = false;      // the powers window has been visited since the last run
  int newest_ = 0;            // the newest stage the map opens, as the icons last showed
  int chosen_ = 0;            // the newest open when the bot first looked, or last chose
  int declined_ = -1;         // the power found too dear on this visit
  bool skipDecided_ = false;  // the results' count: skipped or waited for, decided once a run
  bool skipCount_ = false;
};

}  // namespace dusk
