#pragma once
// The retained display tree: objects, containers, timeline clips, text fields and the stage.
//
// Ownership: a clip owns the children its timeline creates (built once, reused for every
// entry into their placement). Objects made by code are owned by whoever made them
// (std::unique_ptr); the display list only points at them. Destroying an object takes it off
// its parent; destroying a container detaches its children.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/handler_list.h"
#include "platform/symbol.h"
#include "platform/text_style.h"

namespace dusk {

class Container;
class Clip;
class TextField;
class Shape;
class Stage;
class DisplayObject;

// A pointer to a display object that turns null when the object is destroyed. Intrusive (the
// object keeps a list of the references to it), so making and dropping one allocates nothing.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(DisplayObject* obj) { reset(obj); }
  ObjectRef(const ObjectRef& o) { reset(o.ptr_); }
  ObjectRef& operator=(const ObjectRef& o) {
    if (this != &o) reset(o.ptr_);
    return *this;
  }
  ObjectRef(ObjectRef&& o) noexcept { take(o); }
  ObjectRef& operator=(ObjectRef&& o) noexcept {
    if (this != &o) {
      unlink();
      take(o);
    }
    return *this;
  }
  ~ObjectRef() { unlink(); }

  void reset(DisplayObject* obj = nullptr);
  DisplayObject* get() const { return ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

 private:
  friend class DisplayObject;
  void take(ObjectRef& o) noexcept;
  void unlink() noexcept;
  DisplayObject* ptr_ = nullptr;
  ObjectRef* prev_ = nullptr;
  ObjectRef* next_ = nullptr;
};

// What an object is, fixed at construction, so the tree walks of every frame ask it without a
// virtual call.
enum class DisplayKind : uint8_t { Shape, Text, Container, Clip, Stage };

class DisplayObject {
 public:
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  std::string name;

  float x() const { return x_; }
  float y() const { return y_; }
  float rotation() const { return rotation_; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  // Setting a transform property from code (alpha included: it is part of a timeline pose)
  // takes the transform over from the timeline for as long as the object stays in its placement.
  void setX(float v);
  void setY(float v);
  void setRotation(float degrees);  // normalised to -180..180
  void setScaleX(float v);
  void setScaleY(float v);
  void setAlpha(float v);
  void setVisible(bool v) { visible_ = v; }
  // Width and height of the bounds in the parent's space (hidden children included).
  float width() const;
  float height() const;
  // Sets scaleX so that the width becomes `w`, keeping scaleY (likewise height and scaleY), with
  // the content's local box standing for the content. As in the classic runtime the scale comes
  // out positive, so a mirrored object is unmirrored. Nothing happens for empty content, or when
  // the rotation leaves the scale no say in the width (a quarter turn).
  void setWidth(float w);
  void setHeight(float h);

  bool mouseEnabled = true;
  bool buttonMode = false;  // show a hand cursor over it

  Container* parent() const { return parent_; }
  // nullptr when not on the stage (the root of its tree is not a Stage). Kept up to date as
  // objects come and go, so asking costs nothing.
  Stage* stage() const { return stage_; }
  bool onStage() const { return stage_ != nullptr; }

  // Computed when first asked after the transform changed.
  const Affine& localMatrix() const {
    if (matrixStale_) refreshMatrix();
    return matrix_;
  }
  Affine stageMatrix() const;  // local to stage (off the stage: to the root of its tree)
  // Local to the space of `space` (nullptr: the stage).
  Affine matrixTo(const DisplayObject* space) const;
  Vec2 localToStage(Vec2 p) const { return stageMatrix().apply(p); }
  Vec2 stageToLocal(Vec2 p) const { return stageMatrix().inverse().apply(p); }

  // Axis-aligned box of everything this object draws or holds, shown or hidden, in the space of
  // `space` (nullptr: stage pixels).
  Rect boundsIn(const DisplayObject* space = nullptr) const;
  // Own content plus all children, in this object's local space.
  virtual Rect localBounds() const = 0;

  // Pointer listeners, keyed by name as the runtime's handlers are: adding a name that is
  // already there for that event does nothing.
  // Listeners may add and remove listeners, or destroy this object, while they run; one added
  // during a dispatch runs from the next dispatch on.
  void addListener(PointerEventType type, std::string_view key, PointerListener fn);
  void removeListener(PointerEventType type, std::string_view key);
  bool hasListener(PointerEventType type, std::string_view key) const;
  // Runs this object's listeners for e.type. False when a listener destroyed this object.
  bool dispatchHere(PointerEvent& e);

  DisplayKind kind() const { return kind_; }
  Container* asContainer();
  Clip* asClip();
  TextField* asText();
  Shape* asShape();
  Stage* asStage() { return kind_ == DisplayKind::Stage ? stage_ : nullptr; }
  const Clip* asClip() const { return const_cast<DisplayObject*>(this)->asClip(); }
  const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
  const TextField* asText() const { return const_cast<DisplayObject*>(this)->asText(); }
  const Shape* asShape() const { return const_cast<DisplayObject*>(this)->asShape(); }
  const Stage* asStage() const { return const_cast<DisplayObject*>(this)->asStage(); }

  // Used by the timeline: sets the transform without taking it over from the timeline.
  void applyPose(const PlacementPose& p);
  bool transformOwnedByCode() const { return codeOwnsTransform_; }

 protected:
  friend class Container;
  friend class Clip;
  friend class ObjectRef;
  friend class Stage;
  explicit DisplayObject(DisplayKind kind) : kind_(kind) {}

  // Adds the box of everything this object draws or holds, seen through `toSpace` (local to
  // the target space), to `out`: each leaf's own box is transformed, which keeps it tight.
  // `cacheable` is cleared when the box depends on something that changes unannounced (a text
  // field's box, whose size is a plain field).
  void accumulateBounds(const Affine& toSpace, Rect& out, bool& cacheable) const;
  // The transform changed: the matrix is stale and the boxes above it with it.
  void transformChanged() {
    matrixStale_ = true;
    contentChanged();
  }
  // Something that the boxes of this object and of every object above it depend on changed.
  void contentChanged();

  Container* parent_ = nullptr;
  Stage* stage_ = nullptr;
  float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
  bool visible_ = true;
  bool codeOwnsTransform_ = false;

 private:
  void refreshMatrix() const;
  void setStageBelow(Stage* stage);  // this object and everything below it
  // The box in the parent's space (width and height), computed again only when something it
  // depends on changed since.
  const Rect& parentBox() const;

  const DisplayKind kind_;
  mutable bool matrixStale_ = true;
  mutable bool parentBoxCached_ = false;
  mutable Affine matrix_;
  mutable Rect parentBox_;
  uint64_t contentVersion_ = 0;  // counts changes to its transform and to anything below it
  mutable uint64_t parentBoxVersion_ = 0;
  Clip* owner_ = nullptr;      // timeline that built it
  int placementIndex_ = -1;    // its placement in the owner's symbol
  ObjectRef* refs_ = nullptr;  // the references that must be cleared when it goes
  HandlerList<PointerEventType, PointerListener> listeners_;
};

// A tessellated picture.
class Shape : public DisplayObject {
 public:
  explicit Shape(const Mesh* mesh = nullptr) : DisplayObject(DisplayKind::Shape), mesh_(mesh) {}
  const Mesh* mesh() const { return mesh_; }
  void setMesh(const Mesh* m) {
    if (m == mesh_) return;
    mesh_ = m;
    contentChanged();
  }
  Rect localBounds() const override;

 private:
  const Mesh* mesh_;
};

class TextField : public DisplayObject {
 public:
  TextField() : DisplayObject(DisplayKind::Text) {}
  TextField(std::string text, TextStyle style, float boxWidth, float boxHeight)
      : DisplayObject(DisplayKind::Text),
        text(std::move(text)),
        style(style),
        boxWidth(boxWidth),
        boxHeight(boxHeight) {}
  std::string text;
  TextStyle style;
  float boxWidth = 100;
  float boxHeight = 20;
  Rect localBounds() const override { return Rect::of(0, 0, boxWidth, boxHeight); }
};

class Container : public DisplayObject {
 public:
  Container() : DisplayObject(DisplayKind::Container) {}
  ~Container() override;

  int numChildren() const { return int(children_.size()); }
  DisplayObject* childAt(int index) const;
  DisplayObject* childByName(std::string_view name) const;
  // Dotted path of names below this container: "mapAndPowersMenu.cancelButton" (the first
  // match at every step).
  DisplayObject* findByPath(std::string_view path) const;
  // Adds on top (or at index, clamped); an object already elsewhere moves here, one already here
  // moves to that depth. A container cannot hold itself, an ancestor or a stage (ignored).
  DisplayObject& addChild(DisplayObject& child);
  DisplayObject& addChildAt(DisplayObject& child, int index);
  void removeChild(DisplayObject& child);  // does nothing if it is not a child
  void removeChildAt(int index);
  void setChildIndex(DisplayObject& child, int index);
  int getChildIndex(const DisplayObject& child) const;  // -1 when not a child
  // True for itself and anything below it.
  bool contains(const DisplayObject& obj) const;
  const std::vector<DisplayObject*>& children() const { return children_; }

  bool mouseChildren = true;

  Rect localBounds() const override;

 protected:
  friend class Clip;
  friend class DisplayObject;
  explicit Container(DisplayKind kind) : DisplayObject(kind) {}
  // `child` came, went or moved among the children.
  void childrenChanged(const DisplayObject& child);
  // Lets every child go (their subtrees leave the stage), as a container does when it goes.
  void releaseChildren();
  // Drops a child that is being destroyed (what lay below it has gone already).
  void forgetChild(DisplayObject& child);
  std::vector<DisplayObject*> children_;
};

// A live instance of a symbol.
//
// Constructing one builds its frame 1 (children, authored stops) but runs no script; a clip
// runs a script when it enters a frame (see runCurrentFrameScripts for a root timeline).
// Entering a frame: children whose placement the frame leaves go; children whose placement
// begins appear fresh (reset to their authored state, inserted at their placement's depth, and
// their entering frame's scripts run, theirs before this clip's); transform tracks apply to the
// children code has not taken over; then the authored stop, then the frame's script.
class Clip : public Container {
 public:
  explicit Clip(const Symbol& symbol);
  ~Clip() override;

  const Symbol& symbol() const { return *symbol_; }
  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return symbol_->totalFrames(); }
  // The label of the current frame or of the nearest labelled frame before it ("" if none).
  const std::string& currentLabel() const { return symbol_->labelAt(currentFrame_); }
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Unknown labels and frames outside 1..totalFrames are ignored (a frame number is clamped).
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void nextFrame();  // stops, as the runtime's nextFrame does
  void prevFrame();

  // One step of the displayed frame: playing clips move to the next frame, wrapping to 1.
  void advance();

  // The timeline-created child of a named placement, whether or not it is shown now.
  DisplayObject* placementInstance(std::string_view name) const;

  // Back to the authored state: frame `startFrame` (clamped), playing as given, its timeline
  // children rebuilt; a timeline-built clip also takes its placement's transform, visibility,
  // alpha and pointer flags again. Children added by code stay. Runs no script. (Re-entering
  // a placement does the same and then runs the entering scripts.)
  void resetToAuthored(int startFrame, bool playing);

  // Runs the scripts of the frame shown now, of its timeline children first (recursively) and
  // then its own, as if the tree had just entered it: the start of a root timeline built by code.
  void runCurrentFrameScripts();

  // The frame number of the last displayed frame on which this clip advanced; internal.
  uint64_t lastAdvanceTick = 0;
  // The displayed frame during which it last arrived on the stage; internal.
  uint64_t bornTick = 0;

 private:
  Clip(const Symbol& symbol, int depth);
  // Shows `frame`. Returns false when a script took the clip elsewhere or destroyed it.
  bool enterFrame(int frame, bool runScripts);
  bool syncPlacements(int frame, bool runScripts, uint32_t serial, const ObjectRef& self);
  // The object of placement `i` begins: fresh, at its depth, its entering scripts run.
  bool appear(size_t i, int frame, bool runScripts, uint32_t serial, const ObjectRef& self);
  // Whether what is shown is known to be exactly the placements on syncedFrame_.
  bool knowsWhatIsShown() const;
  // Frame, playing state and timeline children back to authored, without scripts.
  void resetTimeline(int startFrame, bool playing);
  std::unique_ptr<DisplayObject> instantiate(const Placement& p, int index, int depth);
  int clampFrame(int frame) const;
  void takeOff(size_t index);  // the timeline child of placement `index` leaves

  const Symbol* symbol_;
  int currentFrame_ = 1;
  bool playing_ = true;
  uint32_t enterSerial_ = 0;  // counts frame entries, to notice a script's goto
  // The frame whose placements are what is shown, after an entry that ran to its end (0: not
  // known, as after an entry a script interrupted), and the symbol's revision then.
  static constexpr int kNothingShown = -1;
  int syncedFrame_ = kNothingShown;
  uint32_t syncedRevision_ = 0;
  std::vector<std::unique_ptr<DisplayObject>> instances_;  // one per placement
  std::vector<char> present_;                              // placement currently shown
};

inline void DisplayObject::contentChanged() {
  for (DisplayObject* o = this; o; o = o->parent_) ++o->contentVersion_;
}

inline Container* DisplayObject::asContainer() {
  return kind_ >= DisplayKind::Container ? static_cast<Container*>(this) : nullptr;
}
inline Clip* DisplayObject::asClip() {
  return kind_ == DisplayKind::Clip ? static_cast<Clip*>(this) : nullptr;
}
inline TextField* DisplayObject::asText() {
  return kind_ == DisplayKind::Text ? static_cast<TextField*>(this) : nullptr;
}
inline Shape* DisplayObject::asShape() {
  return kind_ == DisplayKind::Shape ? static_cast<Shape*>(this) : nullptr;
}

}  // namespace dusk
