#include "backends/sdl/gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/stage.h"

namespace dusk::sdl {

namespace {

constexpr int kJump = 32, kShield = 16, kPause = 27;
constexpr int kSteerCodes[2][2] = {{65, 68}, {87, 83}};  // x: back, forward; y: up, down
constexpr float kAxisFull = 32767.0f;
// The thrust lands this far past the horse's front, so the press is always ahead of it.
constexpr float kAimPastFront = 40, kAimReach = 160;
constexpr float kStickRest = 0.3f;

InputEvent pointer(InputEvent::Kind kind, Vec2 at) {
  InputEvent e;
  e.kind = kind;
  e.x = at.x;
  e.y = at.y;
  return e;
}

Vec2 centre(const DisplayObject& o) {
  const Rect b = o.boundsIn(nullptr);
  return Vec2{b.x + b.w / 2, b.y + b.h / 2};
}

bool contains(const DisplayObject& outer, const DisplayObject* inner) {
  for (; inner; inner = inner->parent())
    if (inner == &outer) return true;
  return false;
}

// Shown all the way up, not see-through, on the stage's area, and not under anything else
// that takes the pointer (a press at its centre reaches it: what the pointer hits there is the
// button, inside it, or one of its holders).
bool reachable(const DisplayObject& o, Stage& stage) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible() || p->alpha() <= 0) return false;
  const Vec2 c = centre(o);
  if (c.x < 0 || c.y < 0 || c.x > kStageWidth || c.y > kStageHeight) return false;
  const DisplayObject* hit = stage.hitTarget(c.x, c.y);
  return !hit || contains(o, hit) || contains(*hit, &o);
}

void collectButtons(DisplayObject& o, Stage& stage, std::vector<DisplayObject*>& out) {
  if (!o.visible()) return;
  if (o.buttonMode && o.mouseEnabled) {
    if (reachable(o, stage)) out.push_back(&o);
    return;  // a button's insides are the button
  }
  if (Container* c = o.asContainer())
    for (int i = 0; i < c->numChildren(); ++i) collectButtons(*c->childAt(i), stage, out);
}

}  // namespace

int steerCode(int axis, int direction) {
  if (direction == 0 || axis < 0 || axis > 1) return 0;
  return kSteerCodes[axis][direction > 0 ? 1 : 0];
}

Vec2 lanceAim(const AimSight& sight, float stickX, float stickY) {
  float angle = 0;  // straight ahead
  if (std::hypot(stickX, stickY) > kStickRest && stickX > 0) angle = std::atan2(stickY, stickX);
  // Forward only: the lance never strikes behind the horse's front.
  angle = std::clamp(angle, -1.2f, 1.2f);
  const float ahead = std::max(sight.horseFront + kAimPastFront - sight.lance.x, 1.0f);
  const float reach = std::max(kAimReach, ahead / std::cos(angle));
  return Vec2{sight.lance.x + reach * std::cos(angle), sight.lance.y + reach * std::sin(angle)};
}

Gamepads::~Gamepads() {
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerClose(p.controller);
}

Gamepads::Pad* Gamepads::find(SDL_JoystickID id) {
  for (Pad& p : pads_)
    if (p.controller && p.id == id) return &p;
  return nullptr;
}

int Gamepads::connected() const {
  return int(std::count_if(pads_.begin(), pads_.end(), [](const Pad& p) { return p.controller; }));
}

const DisplayObject* Gamepads::focus() const {
  DisplayObject* f = focus_.get();
  return focusShown_ && f && stage_ && f->onStage() && reachable(*f, *stage_) ? f : nullptr;
}

void Gamepads::hideFocus() { focusShown_ = false; }

void Gamepads::added(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (find(id)) return;  // SDL tells of the pads present at start as well
  auto slot = std::find_if(pads_.begin(), pads_.end(), [](const Pad& p) { return !p.controller; });
  if (slot == pads_.end()) return;
  SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
  if (!c) return;
  *slot = Pad{};
  slot->controller = c;
  slot->id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
}

void Gamepads::key(bool down, int code, PadInput& out) {
  InputEvent e;
  e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
  e.code = code;
  out.add(e);
}

void Gamepads::removed(SDL_JoystickID id, PadInput& out) {
  Pad* p = find(id);
  if (!p) return;
  // Whatever it held is let go, and a run in play stops until someone comes back to it.
  if (p->jump) key(false, kJump, out);
  if (p->shield) key(false, kShield, out);
  for (int a = 0; a < 2; ++a)
    if (p->steer[a]) key(false, steerCode(a, p->steer[a]), out);
  if (p->lance) out.add(pointer(InputEvent::Kind::Release, lanceAt_));
  out.unplugged = true;
  InputEvent lost;  // as a window losing the focus: a run in play pauses
  lost.kind = InputEvent::Kind::FocusLost;
  out.add(lost);
  SDL_GameControllerClose(p->controller);
  *p = Pad{};
}

void Gamepads::lance(Pad& pad, bool down, PadInput& out) {
  const int before = pad.lance;
  pad.lance = std::max(0, pad.lance + (down ? 1 : -1));
  if (down && before == 0) {
    const std::optional<AimSight> sight = aim_ ? aim_() : std::nullopt;
    if (!sight) {
      pad.lance = 0;  // no run: nothing to thrust at
      return;
    }
    lanceAt_ = lanceAim(*sight, pad.aimX, pad.aimY);
    out.add(pointer(InputEvent::Kind::Press, lanceAt_));
  } else if (!down && before == 1) {
    out.add(pointer(InputEvent::Kind::Release, lanceAt_));
  }
}

void Gamepads::shield(Pad& pad, bool down, PadInput& out) {
  const int before = pad.shield;
  pad.shield = std::max(0, pad.shield + (down ? 1 : -1));
  if ((before == 0) != (pad.shield == 0)) key(down, kShield, out);
}

void Gamepads::button(Pad& pad, int b, bool down, Stage& stage, PadInput& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      if (inPlay()) {
        hideFocus();  // in play the south button jumps, whatever was focused before
      } else if (down && focus()) {
        const Vec2 at = centre(*focus());
        out.add(pointer(InputEvent::Kind::Press, at));
        out.add(pointer(InputEvent::Kind::Release, at));
        break;
      }
      if (down != pad.jump) {
        pad.jump = down;
        key(down, kJump, out);
      }
      break;
    case SDL_CONTROLLER_BUTTON_X:
      lance(pad, down, out);
      break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      shield(pad, down, out);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      if (down) hideFocus();  // the run goes on or waits: the d-pad shows the focus again
      key(down, kPause, out);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      if (down) moveFocus(0, -1, stage, out);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      if (down) moveFocus(0, 1, stage, out);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      if (down) moveFocus(-1, 0, stage, out);
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      if (down) moveFocus(1, 0, stage, out);
      break;
    default:
      break;
  }
}

void Gamepads::axis(Pad& pad, int a, float v, PadInput& out) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY: {
      const int i = a == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
      int dir = pad.steer[i];
      if (std::fabs(v) >= kPressAt) dir = v > 0 ? 1 : -1;
      else if (std::fabs(v) < kReleaseAt) dir = 0;
      if (dir == pad.steer[i]) break;
      if (pad.steer[i]) key(false, steerCode(i, pad.steer[i]), out);
      if (dir) key(true, steerCode(i, dir), out);
      pad.steer[i] = dir;
      break;
    }
    case SDL_CONTROLLER_AXIS_RIGHTX:
      pad.aimX = v;
      break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      pad.aimY = v;
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
      const bool pulled = pad.trigger ? v >= kReleaseAt : v >= kPressAt;
      if (pulled != pad.trigger) {
        pad.trigger = pulled;
        lance(pad, pulled, out);
      }
      break;
    }
    default:
      break;
  }
}

bool Gamepads::inPlay() const { return aim_ && aim_().has_value(); }

void Gamepads::moveFocus(int dx, int dy, Stage& stage, PadInput& out) {
  if (inPlay()) return;  // a run in play has nothing for the d-pad
  candidates_.clear();
  collectButtons(stage, stage, candidates_);
  if (candidates_.empty()) return;
  DisplayObject* current = focus_.get();
  const bool had = current && std::find(candidates_.begin(), candidates_.end(), current) !=
                                  candidates_.end();
  DisplayObject* next = nullptr;
  if (!had || !focusShown_) {
    // The first press shows the focus on the button nearest the stage's top left.
    next = had ? current : *std::min_element(candidates_.begin(), candidates_.end(),
                                             [](DisplayObject* a, DisplayObject* b) {
                                               const Vec2 pa = centre(*a), pb = centre(*b);
                                               return pa.y + pa.x * 0.5f < pb.y + pb.x * 0.5f;
                                             });
  } else {
    // The nearest button whose centre lies that way, the side-step counting double.
    const Vec2 from = centre(*current);
    float best = 0;
    for (DisplayObject* c : candidates_) {
      if (c == current) continue;
      const Vec2 to = centre(*c);
      const float along = (to.x - from.x) * float(dx) + (to.y - from.y) * float(dy);
      const float aside = std::fabs((to.x - from.x) * float(dy) - (to.y - from.y) * float(dx));
      if (along <= 1 || aside > along * 2.5f) continue;
      const float cost = along + 2 * aside;
      if (!next || cost < best) {
        next = c;
        best = cost;
      }
    }
    if (!next) next = current;
  }
  focus_.reset(next);
  focusShown_ = true;
  // The pointer goes there too, so the button shows its hover picture.
  out.add(pointer(InputEvent::Kind::Move, centre(*next)));
}

bool Gamepads::handle(const SDL_Event& e, Stage& stage, PadInput& out) {
  stage_ = &stage;
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      added(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      removed(e.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* p = find(e.cbutton.which))
        button(*p, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, stage, out);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* p = find(e.caxis.which)) axis(*p, e.caxis.axis, float(e.caxis.value) / kAxisFull, out);
      return true;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
      hideFocus();  // the mouse took over
      return false;
    default:
      return false;
  }
}

void Gamepads::rumble(float strength, int ms) {
  const Uint16 level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerRumble(p.controller, level, level, Uint32(std::max(ms, 0)));
}

}  // namespace dusk::sdl
