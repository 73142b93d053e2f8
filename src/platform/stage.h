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

namespace dusk {

constexpr float kStageWidth = 800;
constexpr float kStageHeight = 480;

class Stage : public Container {
 public:
  Stage() { name = "stage"; }

  // Frame handlers run in registration order after the clips advance. Keyed by name: adding a
  // name already registered does nothing; removal during a frame takes effect at once.
  void addFrameHandler(std::string_view name, std::function<void()> fn);
  void removeFrameHandler(std::string_view name);
  bool hasFrameHandler(std::string_view name) const;

  void addKeyListener(KeyEventType type, std::string_view name, KeyListener fn);
  void removeKeyListener(KeyEventType type, std::string_view name);
  bool hasKeyListener(KeyEventType type, std::string_view name) const;

  // One displayed frame, steps 1 and 2: every playing clip on the stage advances, parents before
  // children (a child that appeared during this step waits for the next frame); then the frame
  // handlers run.
  void runFrame();
  uint64_t frameCount() const { return tick_; }

  // Input from the backend, in stage pixels.
  void pointerDown(float x, float y);  // press
  void pointerUp(float x, float y);    // release
  void pointerMove(float x, float y);  // over / out
  void touchBegin(int id, float x, float y);
  void touchEnd(int id, float x, float y);
  void key(KeyEventType type, int keyCode);

  // Deepest visible object under the point that takes pointer input (nullptr: the stage).
  DisplayObject* hitTarget(float x, float y);
  // Whether the pointer rests over a button-marked object.
  bool handCursor() const { return handCursor_; }

  void buildDrawList(DrawList& out) const;

  Rect localBounds() const override;

 private:
  struct Handler {
    std::string name;
    std::function<void()> fn;
    bool removed = false;
  };
  struct KeyHandler {
    KeyEventType type;
    std::string name;
    KeyListener fn;
    bool removed = false;
  };
  void dispatchPointer(PointerEventType type, DisplayObject* target, float x, float y, int id);
  void compactHandlers();

  std::vector<Handler> frameHandlers_;
  std::vector<KeyHandler> keyHandlers_;
  int runningHandlers_ = 0;
  uint64_t tick_ = 0;
  DisplayObject* over_ = nullptr;
  bool handCursor_ = false;
};

// Axis-aligned overlap of the two objects' stage bounds, hidden parts included.
bool hitTestObject(const DisplayObject& a, const DisplayObject& b);

}  // namespace dusk
