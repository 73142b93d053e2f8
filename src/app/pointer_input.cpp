/*
 * Expands one stage point into the event sequence of a click or tap, delivered to the Runtime one
 * by one in the order written.
 */
#include "app/pointer_input.h"

namespace dusk {

namespace {

void deliverAt(Runtime& rt, InputEvent::Kind kind, Vec2 at) {
  InputEvent e;
  e.kind = kind;
  e.x = at.x;
  e.y = at.y;
  rt.deliver(e);
}

}  // namespace

bool shownOnStage(const DisplayObject& object) {
  if (!object.onStage()) return false;
  // An object's own flag says nothing about its parents, so one hidden ancestor is enough to
  // return false.
  for (const DisplayObject* p = &object; p; p = p->parent())
    if (!p->visible()) return false;
  return true;
}

Vec2 centreOf(const DisplayObject& object) {
  const Rect b = object.boundsIn(nullptr);
  return Vec2{b.x + b.w / 2, b.y + b.h / 2};
}

void deliverClick(Runtime& rt, Vec2 at) {
  deliverAt(rt, InputEvent::Kind::Move, at);
  deliverAt(rt, InputEvent::Kind::Press, at);
  deliverAt(rt, InputEvent::Kind::Release, at);
}

void deliverTap(Runtime& rt, Vec2 at) {
  deliverAt(rt, InputEvent::Kind::TouchBegin, at);
  deliverAt(rt, InputEvent::Kind::TouchEnd, at);
}

// At both ends the pointer event comes before its touch event, and the two gestures overlap rather
// than follow each other.
void deliverFingerTap(Runtime& rt, Vec2 at) {
  deliverAt(rt, InputEvent::Kind::Press, at);
  deliverAt(rt, InputEvent::Kind::TouchBegin, at);
  deliverAt(rt, InputEvent::Kind::Release, at);
  deliverAt(rt, InputEvent::Kind::TouchEnd, at);
}

}  // namespace dusk
