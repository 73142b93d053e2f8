#pragma once
// Game controllers through SDL's game controller interface, plugged in and out at any time:
// the south button jumps, the west button or the right trigger thrusts the lance (aimed by the
// right stick, straight ahead when it rests), the east button or a shoulder raises the shield,
// the left stick steers the dragon, start pauses; outside a run in play, the d-pad moves a focus
// over the shell's buttons, which the south button then presses. A pad rumbles where it can.

#include <SDL2/SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl/sdl_backend.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/runtime.h"

namespace dusk::sdl {

using AimSight = LanceSight;

// The game events that one controller event gives, at most eight; `unplugged`: a pad went away
// (a run in play should pause).
struct PadInput {
  InputEvent events[8];
  int count = 0;
  bool unplugged = false;
  void add(const InputEvent& e) {
    if (count < 8) events[count++] = e;
  }
};

class Gamepads {
 public:
  static constexpr int kMaxPads = 8;
  // A stick or trigger past this (of its full travel) counts as pressed, and below the lower
  // one as let go, so a stick resting near the line does not chatter.
  static constexpr float kPressAt = 0.5f, kReleaseAt = 0.35f;

  explicit Gamepads(std::function<std::optional<AimSight>()> aim = {}) : aim_(std::move(aim)) {}
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Controller events (added, removed, buttons, axes) become game events in `out`; false for
  // any other event. `stage` is where the focus looks for buttons.
  bool handle(const SDL_Event& e, Stage& stage, PadInput& out);
  // The focused button while the focus is shown and nothing covers it (null otherwise); the
  // pointer moving hides it.
  const DisplayObject* focus() const;
  void hideFocus();
  int connected() const;
  // Every pad that can rumble does, at `strength` (0..1) for `ms`.
  void rumble(float strength, int ms);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    // What this pad holds down now, let go when it is unplugged.
    bool jump = false;    // the south button gave a jump (not a focus press)
    int shield = 0;       // buttons holding the shield
    int lance = 0;        // the west button and the trigger
    bool trigger = false;
    int steer[2] = {0, 0};  // left stick, x and y: -1, 0, 1
    float aimX = 0, aimY = 0;
  };
  Pad* find(SDL_JoystickID id);
  void added(int deviceIndex);
  void removed(SDL_JoystickID id, PadInput& out);
  void button(Pad& pad, int button, bool down, Stage& stage, PadInput& out);
  void axis(Pad& pad, int axis, float value, PadInput& out);
  void lance(Pad& pad, bool down, PadInput& out);
  void shield(Pad& pad, bool down, PadInput& out);
  void key(bool down, int code, PadInput& out);
  void moveFocus(int dx, int dy, Stage& stage, PadInput& out);
  // A run is in play (not over, not paused): the south button jumps and the d-pad rests.
  bool inPlay() const;

  std::function<std::optional<AimSight>()> aim_;
  std::array<Pad, kMaxPads> pads_{};
  Vec2 lanceAt_{};  // where the last thrust was aimed, so its release goes there too
  ObjectRef focus_;  // turns null when the object goes
  Stage* stage_ = nullptr;  // the stage the events were for, where the focus is looked for
  bool focusShown_ = false;
  std::vector<DisplayObject*> candidates_;  // reused
};

// The steering code (87 W, 83 S, 65 A, 68 D) for a stick direction, 0 for none.
int steerCode(int axis, int direction);
// The press that aims the lance from the stick: straight ahead when it rests, at least past
// the horse's front.
Vec2 lanceAim(const AimSight& sight, float stickX, float stickY);

}  // namespace dusk::sdl
