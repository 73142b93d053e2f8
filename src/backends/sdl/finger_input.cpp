/*
 * Turns SDL finger events into the game's touch and pointer events. Each finger holds a numbered
 * slot from its down event to its up event, and that number is the touch's code. State lives in
 * the slots and in pointer_, so events must be passed to translate() in the order they came.
 */
#include "backends/sdl/finger_input.h"

namespace dusk::sdl {

bool FingerTouches::handles(const SDL_Event& e) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return e.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION:
      return e.motion.which == SDL_TOUCH_MOUSEID;
    default:
      return false;
  }
}

int FingerTouches::slotOf(SDL_FingerID finger) const {
  for (int i = 0; i < kMaxFingers; ++i)
    if (slots_[size_t(i)].down && slots_[size_t(i)].finger == finger) return i;
  return -1;
}

TranslatedInput FingerTouches::translate(const SDL_Event& e, const StageView& view, int width,
                                         int height) {
  TranslatedInput out;
  if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERUP && e.type != SDL_FINGERMOTION) return out;
  const SDL_TouchFingerEvent& f = e.tfinger;
  // SDL gives a finger's place as a fraction of the window: 0.25 across a window 800 wide is 200,
  // which the view then maps to the stage.
  const Vec2 at = view.toStage(f.x * float(width), f.y * float(height));
  const auto add = [&](InputEvent::Kind kind, int code) {
    InputEvent ev;
    ev.kind = kind;
    ev.code = code;
    ev.x = at.x;
    ev.y = at.y;
    out.events[out.count++] = ev;
  };
  int slot = slotOf(f.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    if (slot >= 0) return out;  // already down: a repeated event
    for (int i = 0; i < kMaxFingers && slot < 0; ++i)
      if (!slots_[size_t(i)].down) slot = i;
    if (slot < 0) return out;  // every slot taken
    // The pointer's touch has the mouse's id; the others the ids after it.
    bool anyDown = false;
    // Looked at before the new finger's slot is marked, or it would count itself.
    for (const Slot& s : slots_) anyDown = anyDown || s.down;
    if (!anyDown) {
      slot = 0;
      pointer_ = 0;
    }
    slots_[size_t(slot)] = Slot{f.fingerId, true};
    if (slot == pointer_) add(InputEvent::Kind::Press, 0);
    add(InputEvent::Kind::TouchBegin, slot);
  } else if (e.type == SDL_FINGERUP) {
    if (slot < 0) return out;
    slots_[size_t(slot)].down = false;
    if (slot == pointer_) {
      add(InputEvent::Kind::Release, 0);
      // No remaining finger inherits the pointer. With slots 0 and 1 down, lifting 0 leaves none;
      // a new finger may reuse slot 0 but sends no Press until all have lifted.
      pointer_ = -1;
    }
    add(InputEvent::Kind::TouchEnd, slot);
  } else if (slot >= 0 && slot == pointer_) {
    // Other fingers' movements send nothing.
    add(InputEvent::Kind::Move, 0);
  }
  return out;
}

}  // namespace dusk::sdl
