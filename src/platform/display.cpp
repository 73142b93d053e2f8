/*
 * Implements the display tree: transforms, boxes, listeners, child lists and the references that
 * turn null when their object dies. A change to a transform or child list climbs the parents and
 * raises their version numbers, which the cached width and height box is checked against when next
 * asked for. Stage membership travels the other way, pushed down a subtree when it is attached or
 * detached. Children are held by plain pointers, so parent and child each clear the link when
 * destroyed.
 */
#include "platform/display.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/stage.h"

namespace dusk {

// ---- ObjectRef ----

void ObjectRef::reset(DisplayObject* obj) {
  unlink();
  if (!obj) return;
  ptr_ = obj;
  next_ = obj->refs_;
  if (next_) next_->prev_ = this;
  obj->refs_ = this;
}

// Takes over o's place in the list by repointing its neighbours, or the object's head when o was
// first. This reference must be unlinked beforehand, or its old list would keep pointing at it.
void ObjectRef::take(ObjectRef& o) noexcept {
  ptr_ = o.ptr_;
  prev_ = o.prev_;
  next_ = o.next_;
  if (ptr_) {
    if (prev_) {
      prev_->next_ = this;
    } else {
      ptr_->refs_ = this;
    }
    if (next_) next_->prev_ = this;
  }
  o.ptr_ = nullptr;
  o.prev_ = o.next_ = nullptr;
}

void ObjectRef::unlink() noexcept {
  if (!ptr_) return;
  if (prev_) {
    prev_->next_ = next_;
  } else {
    ptr_->refs_ = next_;
  }
  if (next_) next_->prev_ = prev_;
  ptr_ = nullptr;
  prev_ = next_ = nullptr;
}

// ---- DisplayObject ----

namespace {

float normaliseDegrees(float degrees) {
  if (!std::isfinite(degrees)) return 0;
  // fmod keeps the sign and leaves a value between -360 and 360, so one turn of correction is
  // enough: 270 becomes -90, and 540 becomes 180 and stays.
  float r = std::fmod(degrees, 360.0f);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

// Compared as bits, a NaN equals the same NaN, so a repeated pose holding one still counts as
// unchanged; 0 and -0 count as different.
bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

DisplayObject::~DisplayObject() {
  for (ObjectRef* r = refs_; r;) {
    ObjectRef* next = r->next_;
    r->ptr_ = nullptr;
    r->prev_ = r->next_ = nullptr;
    r = next;
  }
  refs_ = nullptr;
  // What lay below has been let go already (a container does so as it goes), so only the
  // parent's list changes.
  if (parent_) parent_->forgetChild(*this);
}

void DisplayObject::setX(float v) {
  x_ = v;
  codeOwnsTransform_ = true;
  transformChanged();
}
void DisplayObject::setY(float v) {
  y_ = v;
  codeOwnsTransform_ = true;
  transformChanged();
}
void DisplayObject::setRotation(float degrees) {
  rotation_ = normaliseDegrees(degrees);
  codeOwnsTransform_ = true;
  transformChanged();
}
void DisplayObject::setScaleX(float v) {
  scaleX_ = v;
  codeOwnsTransform_ = true;
  transformChanged();
}
void DisplayObject::setScaleY(float v) {
  scaleY_ = v;
  codeOwnsTransform_ = true;
  transformChanged();
}
// Neither the matrix nor the boxes depend on alpha, so nothing is marked stale.
void DisplayObject::setAlpha(float v) {
  alpha_ = v;
  codeOwnsTransform_ = true;
}

void DisplayObject::applyPose(const PlacementPose& p) {
  alpha_ = p.alpha;
  // rotation_ is stored normalised, so the pose must be too before comparing: 270 would never
  // match a stored -90.
  const float rotation = normaliseDegrees(p.rotation);
  if (sameBits(x_, p.x) && sameBits(y_, p.y) && sameBits(rotation_, rotation) &&
      sameBits(scaleX_, p.scaleX) && sameBits(scaleY_, p.scaleY))
    return;  // the same pose: the boxes above stay good
  x_ = p.x;
  y_ = p.y;
  rotation_ = rotation;
  scaleX_ = p.scaleX;
  scaleY_ = p.scaleY;
  transformChanged();
}

void DisplayObject::refreshMatrix() const {
  matrix_ = Affine::fromParts(x_, y_, rotation_, scaleX_, scaleY_);
  matrixStale_ = false;
}

const Rect& DisplayObject::parentBox() const {
  // Transform and child list changes here or below raise contentVersion_, so an older version
  // means the box must be worked out again. A text field below keeps parentBoxCached_ false, and
  // the box is then computed on each call.
  if (parentBoxCached_ && parentBoxVersion_ == contentVersion_) return parentBox_;
  Rect r;
  bool cacheable = true;
  accumulateBounds(localMatrix(), r, cacheable);
  parentBox_ = r;
  parentBoxCached_ = cacheable;
  parentBoxVersion_ = contentVersion_;
  return parentBox_;
}

float DisplayObject::width() const {
  const Rect& r = parentBox();
  return r.empty ? 0 : r.w;
}

float DisplayObject::height() const {
  const Rect& r = parentBox();
  return r.empty ? 0 : r.h;
}

namespace {

// The parent-space box of a local box w x h under rotation t and scales sx, sy is
// |sx|·|cos t|·w + |sy|·|sin t|·h wide and |sx|·|sin t|·w + |sy|·|cos t|·h high. Solves one of
// the two for its own scale (`own` is w for the width, h for the height); negative when the
// scale has no say in that extent.
double scaleForExtent(double target, double own, double other, double otherScale, float rotation) {
  const double t = double(rotation) * 3.14159265358979 / 180.0;
  const double cs = std::fabs(std::cos(t)), sn = std::fabs(std::sin(t));
  if (own <= 0 || cs < 1e-6) return -1;
  // With w 100, h 50, a rotation of 60 and scaleY 1, a target width of 100 gives (100 - 43.3) /
  // 50, about 1.13. A target of 40 is less than the height alone contributes, so the scale stops
  // at 0.
  return std::max(0.0, (target - std::fabs(otherScale) * sn * other) / (cs * own));
}

}  // namespace

void DisplayObject::setWidth(float value) {
  const Rect local = localBounds();
  if (local.empty) return;
  const double s = scaleForExtent(value, local.w, local.h, scaleY_, rotation_);
  if (s >= 0) setScaleX(float(s));
}

void DisplayObject::setHeight(float value) {
  const Rect local = localBounds();
  if (local.empty) return;
  const double s = scaleForExtent(value, local.h, local.w, scaleX_, rotation_);
  if (s >= 0) setScaleY(float(s));
}

Affine DisplayObject::stageMatrix() const {
  return matrixTo(nullptr);
}

Affine DisplayObject::matrixTo(const DisplayObject* space) const {
  Affine m;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // Tested before this level's matrix goes in, so the result stops in the space of `space`
    // itself; asking for the object's own space gives the identity.
    if (o == space) return m;
    if (o->kind_ == DisplayKind::Stage) break;  // the stage space; its own transform does not count
    m = o->localMatrix() * m;
  }
  // `space` is not above this object: go through the stage (or the common root).
  if (!space) return m;
  // Here m leads up to the stage or root; the inverse leads from there down into `space`.
  return space->stageMatrix().inverse() * m;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Rect r;
  bool cacheable = true;
  accumulateBounds(matrixTo(space), r, cacheable);
  return r;
}

void DisplayObject::accumulateBounds(const Affine& toSpace, Rect& out, bool& cacheable) const {
  switch (kind_) {
    case DisplayKind::Shape: {
      const Mesh* mesh = static_cast<const Shape*>(this)->mesh();
      if (mesh) out.include(toSpace.apply(mesh->bounds));
      return;
    }
    case DisplayKind::Text:
      cacheable = false;
      out.include(toSpace.apply(localBounds()));
      return;
    default:
      // Containers, clips and stages add no box of their own. Each child's matrix is multiplied on
      // the right, so a point passes through the child's transform first; with no children `out`
      // stays as it was.
      for (const DisplayObject* c : static_cast<const Container*>(this)->children_)
        c->accumulateBounds(toSpace * c->localMatrix(), out, cacheable);
  }
}

void DisplayObject::addListener(PointerEventType type, std::string_view key, PointerListener fn) {
  listeners_.add(type, key, std::move(fn));
}

void DisplayObject::removeListener(PointerEventType type, std::string_view key) {
  listeners_.remove(type, key);
}

bool DisplayObject::hasListener(PointerEventType type, std::string_view key) const {
  return listeners_.has(type, key);
}

bool DisplayObject::dispatchHere(PointerEvent& e) {
  return listeners_.run(e.type, e);
}

// ---- Shape ----

Rect Shape::localBounds() const {
  return mesh_ ? mesh_->bounds : Rect{};
}

// ---- Container ----

Container::~Container() { releaseChildren(); }

void DisplayObject::setStageBelow(Stage* stage) {
  stage_ = stage;
  // Each arrival stamps the clip anew, even a move between two parents on the same stage, because
  // addChildAt takes the child off first.
  if (stage && kind_ == DisplayKind::Clip) static_cast<Clip*>(this)->bornTick = stage->frameCount();
  // Relies on the order of DisplayKind: the kinds that hold children, Container, Clip and Stage,
  // come last.
  if (kind_ >= DisplayKind::Container) {
    for (DisplayObject* child : static_cast<Container*>(this)->children_) child->setStageBelow(stage);
  }
}

void Container::childrenChanged(const DisplayObject& child) {
  contentChanged();
  // Pictures and text coming and going leave the order of the clips as it was.
  if (stage_ && child.kind_ >= DisplayKind::Container) stage_->noteLayoutChange();
}

void Container::releaseChildren() {
  if (children_.empty()) return;
  for (DisplayObject* c : children_) {
    c->parent_ = nullptr;
    if (c->stage_) c->setStageBelow(nullptr);
  }
  children_.clear();
  contentChanged();
  if (stage_) stage_->noteLayoutChange();
}

DisplayObject* Container::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[size_t(index)];
}

DisplayObject* Container::childByName(std::string_view childName) const {
  for (DisplayObject* c : children_) {
    if (c->name == childName) return c;
  }
  return nullptr;
}

DisplayObject* Container::findByPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Container* at = this;
  DisplayObject* found = nullptr;
  while (true) {
    const size_t dot = path.find('.');
    if (!at) return nullptr;
    found = at->childByName(path.substr(0, dot));
    if (!found || dot == std::string_view::npos) return found;
    // A shape or text field in the middle of a path gives null here, and the next pass returns
    // nullptr. For "a.b" the first pass finds a, and the second looks for b among its children.
    at = found->asContainer();
    path.remove_prefix(dot + 1);
  }
}

DisplayObject& Container::addChild(DisplayObject& child) {
  if (child.parent_ == this) {
    setChildIndex(child, numChildren() - 1);
    return child;
  }
  return addChildAt(child, numChildren());
}

DisplayObject& Container::addChildAt(DisplayObject& child, int index) {
  if (child.kind_ == DisplayKind::Stage) return child;
  if (Container* c = child.asContainer(); c && c->contains(*this)) return child;  // a cycle
  if (child.parent_ == this) {
    setChildIndex(child, index);
    return child;
  }
  // Leaving the old parent clears the stage of the child's whole subtree, so nothing more has to
  // be reset when this container is off the stage.
  if (child.parent_) child.parent_->removeChild(child);
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, &child);
  child.parent_ = this;
  if (stage_) child.setStageBelow(stage_);
  childrenChanged(child);
  return child;
}

void Container::removeChild(DisplayObject& child) {
  if (child.parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it != children_.end()) children_.erase(it);
  child.parent_ = nullptr;
  if (child.stage_) child.setStageBelow(nullptr);
  childrenChanged(child);
}

// Unlike removeChild, this does not walk the subtree: the child is already in its base destructor,
// and its own child list is gone.
void Container::forgetChild(DisplayObject& child) {
  auto it = std::find(children_.begin(), children_.end(), &child);
  if (it != children_.end()) children_.erase(it);
  child.parent_ = nullptr;
  child.stage_ = nullptr;
  childrenChanged(child);
}

void Container::removeChildAt(int index) {
  if (DisplayObject* c = childAt(index)) removeChild(*c);
}

void Container::setChildIndex(DisplayObject& child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) return;
  const int to = std::clamp(index, 0, numChildren() - 1);
  auto b = children_.begin();
  if (from < to) {
    // Turns the range so that the child lands at `to` and those between shift down: moving A from
    // 0 to 2 in A B C D gives B C A D.
    std::rotate(b + from, b + from + 1, b + to + 1);
  } else if (to < from) {
    std::rotate(b + to, b + from, b + from + 1);
  }
  if (from != to) childrenChanged(child);
}

int Container::getChildIndex(const DisplayObject& child) const {
  if (child.parent_ != this) return -1;
  auto it = std::find(children_.begin(), children_.end(), &child);
  return it == children_.end() ? -1 : int(it - children_.begin());
}

bool Container::contains(const DisplayObject& obj) const {
  // Climbs from obj, so the cost is its depth and not the size of this subtree.
  for (const DisplayObject* o = &obj; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

Rect Container::localBounds() const {
  Rect r;
  bool cacheable = true;
  accumulateBounds(Affine{}, r, cacheable);
  return r;
}

}  // namespace dusk
