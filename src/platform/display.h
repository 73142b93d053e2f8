#pragma once
// The retained display tree: objects, containers, timeline clips, text fields and the stage.
//
// Ownership: a clip owns the children its timeline creates (built once, reused for every
// entry into their placement). Objects made by code are owned by whoever made them
// (std::unique_ptr); the display list only points at them. Destroying an object takes it off
// its parent.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events.h"
#include "platform/geometry.h"
#include "platform/symbol.h"
#include "platform/text_style.h"

namespace dusk {

class Container;
class Clip;
class TextField;
class Shape;
class Stage;

class DisplayObject {
 public:
  DisplayObject() = default;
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
  // Setting a transform property from code takes the transform over from the timeline
  // for as long as the object stays in its placement.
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
  void setWidth(float w);
  void setHeight(float h);

  bool mouseEnabled = true;
  bool buttonMode = false;  // show a hand cursor over it

  Container* parent() const { return parent_; }
  Stage* stage() const;  // nullptr when not on the stage
  bool onStage() const { return stage() != nullptr; }

  Affine localMatrix() const;
  Affine stageMatrix() const;  // local to stage
  Vec2 localToStage(Vec2 p) const { return stageMatrix().apply(p); }
  Vec2 stageToLocal(Vec2 p) const { return stageMatrix().inverse().apply(p); }

  // Axis-aligned box of everything this object draws or holds, shown or hidden, in the space of
  // `space` (nullptr: stage pixels).
  Rect boundsIn(const DisplayObject* space = nullptr) const;
  // Own content plus all children, in this object's local space.
  virtual Rect localBounds() const = 0;

  // Pointer listeners, keyed by name as the runtime's handlers are: adding a name that is
  // already there for that event does nothing.
  void addListener(PointerEventType type, std::string_view key, PointerListener fn);
  void removeListener(PointerEventType type, std::string_view key);
  bool hasListener(PointerEventType type, std::string_view key) const;
  void dispatchHere(PointerEvent& e);  // runs this object's listeners for e.type

  virtual Container* asContainer() { return nullptr; }
  virtual Clip* asClip() { return nullptr; }
  virtual TextField* asText() { return nullptr; }
  virtual Shape* asShape() { return nullptr; }
  const Clip* asClip() const { return const_cast<DisplayObject*>(this)->asClip(); }
  const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }

  // Used by the timeline: sets the transform without taking it over from the timeline.
  void applyPose(const PlacementPose& p);
  bool transformOwnedByCode() const { return codeOwnsTransform_; }

 protected:
  friend class Container;
  Container* parent_ = nullptr;
  float x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
  bool visible_ = true;
  bool codeOwnsTransform_ = false;

 private:
  struct ListenerEntry {
    PointerEventType type;
    std::string key;
    PointerListener fn;
    bool removed = false;
  };
  std::vector<ListenerEntry> listeners_;
  int dispatchDepth_ = 0;
};

// A tessellated picture.
class Shape : public DisplayObject {
 public:
  explicit Shape(const Mesh* mesh = nullptr) : mesh_(mesh) {}
  const Mesh* mesh() const { return mesh_; }
  void setMesh(const Mesh* m) { mesh_ = m; }
  Rect localBounds() const override;
  Shape* asShape() override { return this; }

 private:
  const Mesh* mesh_;
};

class TextField : public DisplayObject {
 public:
  TextField() = default;
  TextField(std::string text, TextStyle style, float boxWidth, float boxHeight)
      : text(std::move(text)), style(style), boxWidth(boxWidth), boxHeight(boxHeight) {}
  std::string text;
  TextStyle style;
  float boxWidth = 100;
  float boxHeight = 20;
  Rect localBounds() const override { return Rect::of(0, 0, boxWidth, boxHeight); }
  TextField* asText() override { return this; }
};

class Container : public DisplayObject {
 public:
  ~Container() override;

  int numChildren() const { return int(children_.size()); }
  DisplayObject* childAt(int index) const;
  DisplayObject* childByName(std::string_view name) const;
  // Dotted path of names below this container: "mapAndPowersMenu.cancelButton".
  DisplayObject* findByPath(std::string_view path) const;
  // Adds on top (or at index); an object already elsewhere moves here.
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
  Container* asContainer() override { return this; }

 protected:
  // Own drawn content in local space (none for a plain container).
  virtual Rect ownContentBounds() const { return Rect{}; }
  std::vector<DisplayObject*> children_;
};

// A live instance of a symbol.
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

  // Back to the authored state: frame 1 (or the placement's start frame), playing as authored,
  // authored transform, visible, alpha, children rebuilt. Used when re-entering a placement.
  void resetToAuthored(int startFrame, bool playing);

  // The frame number of the last displayed frame on which this clip advanced; internal.
  uint64_t lastAdvanceTick = 0;
  uint64_t bornTick = 0;

 private:
  void enterFrame(int frame, bool runScripts);
  void syncPlacements(int frame);
  std::unique_ptr<DisplayObject> instantiate(const Placement& p) const;

  const Symbol* symbol_;
  int currentFrame_ = 1;
  bool playing_ = true;
  std::vector<std::unique_ptr<DisplayObject>> instances_;  // one per placement
  std::vector<char> present_;                              // placement currently shown
};

}  // namespace dusk
