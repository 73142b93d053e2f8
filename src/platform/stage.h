#pragma once
// The stage: the root of the display tree, 800 x 480 stage pixels, with the frame handlers,
// key listeners and pointer routing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/draw_list.h"
#include "platform/events.h"
#include "platform/handler_list.h"

namespace dusk {

constexpr float kStageWidth = 800;
constexpr float kStageHeight = 480;

class Stage : public Container {
 public:
  Stage() : Container(DisplayKind::Stage) {
    stage_ = this;
    name = "stage";
  }
  ~Stage() override;

  // Frame handlers run in registration order after the clips advance. Keyed by name: adding a
  // name already registered does nothing; removal during a frame takes effect at once; one
  // added during a frame runs from the next frame.
  void addFrameHandler(std::string_view name, std::function<void()> fn);
  void removeFrameHandler(std::string_view name);
  bool hasFrameHandler(std::string_view name) const;

  // Key listeners, keyed by name per event type under the same rules.
  void addKeyListener(KeyEventType type, std::string_view name, KeyListener fn);
  void removeKeyListener(KeyEventType type, std::string_view name);
  bool hasKeyListener(KeyEventType type, std::string_view name) const;

  // Focus listeners, keyed by name under the same rules: told when the window loses the
  // player's attention (another window takes the focus, or it is minimised).
  void addFocusListener(std::string_view name, std::function<void()> fn);
  void removeFocusListener(std::string_view name);
  bool hasFocusListener(std::string_view name) const;
  void focusLost();

  // One displayed frame, steps 1 and 2: every playing clip on the stage advances, parents before
  // children (a child that appeared during this step waits for the next frame; none advances
  // twice, whatever scripts do to the order; hidden ones advance too); then the frame handlers
  // run. Allocates nothing once the tree is warm.
  void runFrame();
  uint64_t frameCount() const { return tick_; }

  // Input from the backend, in stage pixels. Press, release and touches go to the hit target
  // and bubble up its ancestors to the stage; a move sends Out to the object the pointer left
  // and Over to the one it reached (both bubble).
  void pointerDown(float x, float y);  // press
  void pointerUp(float x, float y);    // release
  void pointerMove(float x, float y);  // over / out
  void touchBegin(int id, float x, float y);
  void touchEnd(int id, float x, float y);
  void key(KeyEventType type, int keyCode);

  // Deepest visible object under the point that takes pointer input (nullptr: the stage). A
  // shape's triangles count for its parent container; a text field is hit by its box; an
  // object with mouseEnabled false lets the pointer through to what lies beneath (its children
  // can still be hit); a container with mouseChildren false takes every hit inside it.
  DisplayObject* hitTarget(float x, float y);
  // Whether the pointer rests over a button-marked object (or one inside it).
  bool handCursor() const { return handCursor_; }
  // The object the pointer was last seen over (nullptr: none, or it was destroyed).
  DisplayObject* pointerOver() const { return over_.get(); }

  // Visible meshes and text fields in paint order; `out` is cleared and refilled.
  void buildDrawList(DrawList& out) const;

  // Sees every mesh that picking is about to test (see MeshGate).
  void setMeshGate(MeshGate gate) { meshGate_ = std::move(gate); }

  // Box of what the stage holds (as the classic runtime's stage width and height).
  Rect localBounds() const override;

  // Some container on this stage changed its children; internal.
  void noteLayoutChange() { ++layoutVersion_; }

 private:
  enum class Always { Frame, FocusLost };
  void dispatchPointer(PointerEventType type, DisplayObject* target, float x, float y, int id);

  HandlerList<Always, std::function<void()>> frameHandlers_;
  HandlerList<KeyEventType, KeyListener> keyHandlers_;
  HandlerList<Always, std::function<void()>> focusHandlers_;
  uint64_t tick_ = 0;
  bool advancing_ = false;
  ObjectRef over_;
  bool handCursor_ = false;
  MeshGate meshGate_;
  // The clips on the stage, parents first, as they were when the layout last changed: step 1's
  // order, taken again only when a frame begins on a changed layout.
  std::vector<ObjectRef> advanceOrder_;
  uint64_t layoutVersion_ = 0;
  uint64_t orderVersion_ = ~uint64_t(0);
  // Scratch storage, kept between frames so a warm frame allocates nothing.
  std::vector<ObjectRef> dispatchPath_;  // target and ancestors of the events being dispatched
};

// Axis-aligned overlap of the two objects' stage bounds, hidden parts included; touching edges
// count.
bool hitTestObject(const DisplayObject& a, const DisplayObject& b);

}  // namespace dusk
