#include "platform/stage.h"

#include "platform/mesh.h"

namespace dusk {

// The stage lets its children go while it is still whole: they learn they are off the stage.
Stage::~Stage() { releaseChildren(); }

// ---- Frame handlers and keys ----

void Stage::addFrameHandler(std::string_view handlerName, std::function<void()> fn) {
  frameHandlers_.add(Always::Frame, handlerName, std::move(fn));
}

void Stage::removeFrameHandler(std::string_view handlerName) {
  frameHandlers_.remove(Always::Frame, handlerName);
}

bool Stage::hasFrameHandler(std::string_view handlerName) const {
  return frameHandlers_.has(Always::Frame, handlerName);
}

void Stage::addKeyListener(KeyEventType type, std::string_view listenerName, KeyListener fn) {
  keyHandlers_.add(type, listenerName, std::move(fn));
}

void Stage::removeKeyListener(KeyEventType type, std::string_view listenerName) {
  keyHandlers_.remove(type, listenerName);
}

bool Stage::hasKeyListener(KeyEventType type, std::string_view listenerName) const {
  return keyHandlers_.has(type, listenerName);
}

void Stage::key(KeyEventType type, int keyCode) {
  const KeyEvent e{type, keyCode};
  keyHandlers_.run(type, e);
}

void Stage::addFocusListener(std::string_view listenerName, std::function<void()> fn) {
  focusHandlers_.add(Always::FocusLost, listenerName, std::move(fn));
}

void Stage::removeFocusListener(std::string_view listenerName) {
  focusHandlers_.remove(Always::FocusLost, listenerName);
}

bool Stage::hasFocusListener(std::string_view listenerName) const {
  return focusHandlers_.has(Always::FocusLost, listenerName);
}

void Stage::focusLost() { focusHandlers_.run(Always::FocusLost); }

// ---- One displayed frame ----

namespace {

void collectClips(const Container& c, std::vector<ObjectRef>& out) {
  for (DisplayObject* child : c.children()) {
    if (child->kind() == DisplayKind::Clip) out.emplace_back(child);
    if (const Container* k = child->asContainer(); k && k->numChildren()) collectClips(*k, out);
  }
}

}  // namespace

void Stage::runFrame() {
  if (advancing_) return;  // a script asked for a frame inside a frame
  ++tick_;
  // Step 1. The order is taken before any script runs: scripts may move, add, remove or destroy
  // clips, and a clip that was not on the stage when the step began is not in it at all. While
  // the layout stays as it was, the order taken last still holds (a clip destroyed since is a
  // null reference in it, and one taken off had changed the layout).
  advancing_ = true;
  if (orderVersion_ != layoutVersion_) {
    advanceOrder_.clear();
    collectClips(*this, advanceOrder_);
    orderVersion_ = layoutVersion_;
  }
  const size_t n = advanceOrder_.size();
  for (size_t i = 0; i < n; ++i) {
    DisplayObject* o = advanceOrder_[i].get();
    if (!o) continue;  // destroyed by a script
    Clip* c = static_cast<Clip*>(o);
    if (!c->isPlaying() || c->lastAdvanceTick == tick_ || c->bornTick == tick_ ||
        c->stage() != this)
      continue;
    c->lastAdvanceTick = tick_;
    c->advance();
  }
  advancing_ = false;
  // Step 2.
  frameHandlers_.run(Always::Frame);
}

// ---- Pointer input ----

namespace {

struct Pick {
  DisplayObject* target = nullptr;  // what takes the hit
  bool content = false;             // whether anything visible lies under the point at all
};

bool invertible(const Affine& m) {
  return m.a * m.d - m.b * m.c != 0;
}

// The hit inside `c` (whose local-to-stage matrix is `m`), topmost child first. `gate` (see
// MeshGate) sees each mesh before it is tested.
Pick pickIn(Container& c, const Affine& m, Vec2 p, const MeshGate& gate) {
  Pick result;
  const auto& kids = c.children();
  for (size_t i = kids.size(); i-- > 0;) {
    DisplayObject* child = kids[i];
    if (!child->visible()) continue;
    const Affine cm = m * child->localMatrix();
    if (Container* k = child->asContainer()) {
      const Pick inner = pickIn(*k, cm, p, gate);
      if (!inner.content) continue;
      result.content = true;
      if (!k->mouseChildren) {
        if (k->mouseEnabled) return Pick{k, true};
        continue;  // neither it nor its children take the pointer: look beneath
      }
      if (inner.target) return Pick{inner.target, true};
      continue;
    }
    if (!invertible(cm)) continue;
    const Vec2 local = cm.inverse().apply(p);
    if (const Shape* s = child->asShape()) {
      if (!s->mesh()) continue;
      if (gate) gate(*s->mesh());
      if (!s->mesh()->containsPoint(local)) continue;
      result.content = true;
      if (c.mouseEnabled) return Pick{&c, true};  // a picture is its container's
    } else if (child->localBounds().contains(local)) {
      result.content = true;
      if (child->mouseEnabled) return Pick{child, true};
    }
  }
  return result;
}

}  // namespace

DisplayObject* Stage::hitTarget(float x, float y) {
  if (!visible() || !mouseChildren) return nullptr;
  DisplayObject* t = pickIn(*this, Affine{}, Vec2{x, y}, meshGate_).target;
  return t == this ? nullptr : t;
}

void Stage::dispatchPointer(PointerEventType type, DisplayObject* target, float x, float y,
                            int id) {
  if (!target) target = this;
  // The path is fixed before any listener runs; the references turn null for objects that a
  // listener destroys. Nested dispatches stack their paths above this one.
  const size_t base = dispatchPath_.size();
  for (DisplayObject* o = target; o; o = o->parent()) dispatchPath_.emplace_back(o);
  PointerEvent e;
  e.type = type;
  e.target = target;
  e.stageX = x;
  e.stageY = y;
  e.touchId = id;
  for (size_t i = base; i < dispatchPath_.size(); ++i) {
    DisplayObject* o = dispatchPath_[i].get();
    if (!o) continue;
    e.currentTarget = o;
    o->dispatchHere(e);
    if (e.propagationStopped) break;
  }
  dispatchPath_.resize(base);
}

void Stage::pointerDown(float x, float y) {
  dispatchPointer(PointerEventType::Press, hitTarget(x, y), x, y, 0);
}

void Stage::pointerUp(float x, float y) {
  dispatchPointer(PointerEventType::Release, hitTarget(x, y), x, y, 0);
}

void Stage::touchBegin(int id, float x, float y) {
  dispatchPointer(PointerEventType::TouchBegin, hitTarget(x, y), x, y, id);
}

void Stage::touchEnd(int id, float x, float y) {
  dispatchPointer(PointerEventType::TouchEnd, hitTarget(x, y), x, y, id);
}

void Stage::pointerMove(float x, float y) {
  DisplayObject* now = hitTarget(x, y);
  DisplayObject* before = over_.get();
  if (now != before) {
    over_.reset(now);
    const ObjectRef arrived(now);
    if (before) dispatchPointer(PointerEventType::Out, before, x, y, 0);
    if (arrived) dispatchPointer(PointerEventType::Over, arrived.get(), x, y, 0);
  }
  handCursor_ = false;
  for (const DisplayObject* o = over_.get(); o; o = o->parent()) {
    if (o->buttonMode) {
      handCursor_ = true;
      break;
    }
  }
}

// ---- Drawing ----

namespace {

void collectDraw(const Container& c, const Affine& m, float alpha, DrawList& out) {
  for (DisplayObject* child : c.children()) {
    if (!child->visible()) continue;
    const float a = alpha * child->alpha();
    if (a <= 0) continue;
    const Affine cm = m * child->localMatrix();
    if (const Shape* s = child->asShape()) {
      if (s->mesh()) out.items.push_back(DrawItem{s->mesh(), nullptr, cm, a, child});
    } else if (const TextField* t = child->asText()) {
      out.items.push_back(DrawItem{nullptr, t, cm, a, child});
    } else if (const Container* k = child->asContainer()) {
      collectDraw(*k, cm, a, out);
    }
  }
}

}  // namespace

void Stage::buildDrawList(DrawList& out) const {
  out.clear();
  if (!visible() || alpha() <= 0) return;
  collectDraw(*this, Affine{}, alpha(), out);
}

Rect Stage::localBounds() const {
  return Container::localBounds();
}

bool hitTestObject(const DisplayObject& a, const DisplayObject& b) {
  return a.boundsIn(nullptr).intersects(b.boundsIn(nullptr));
}

}  // namespace dusk
