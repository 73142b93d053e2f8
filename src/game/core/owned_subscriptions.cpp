/*
 * Each add method first notes the kind, event type and name in one list, then passes the handler
 * on to the stage or the accelerometer. Clearing walks that list and undoes each entry with the
 * remove call for its kind. The banner handler has no name, so a flag stands in for its entry.
 */
#include "game/core/owned_subscriptions.h"

#include <utility>

namespace dusk {

// Kind, type and name together make the key, so one name under both key down and key up gives two
// entries, each removed by its own type. Kinds without an event type pass 0.
void OwnedSubscriptions::note(Kind kind, int type, std::string_view name) {
  // A handler taken off and put back (the frame loop at every pause) is found, not added again,
  // so steady play allocates nothing here.
  for (const Entry& e : entries_)
    if (e.kind == kind && e.type == type && e.name == name) return;
  // The name is copied because the caller's view may not outlive the call, while the entry is read
  // again in clear.
  entries_.push_back({kind, type, std::string(name)});
}

void OwnedSubscriptions::addFrameHandler(std::string_view name, std::function<void()> fn) {
  note(Kind::Frame, 0, name);
  stage_.addFrameHandler(name, std::move(fn));
}

void OwnedSubscriptions::addStageListener(PointerEventType type, std::string_view name,
                                          PointerListener fn) {
  note(Kind::StagePointer, static_cast<int>(type), name);
  stage_.addListener(type, name, std::move(fn));
}

void OwnedSubscriptions::addKeyListener(KeyEventType type, std::string_view name, KeyListener fn) {
  note(Kind::Key, static_cast<int>(type), name);
  stage_.addKeyListener(type, name, std::move(fn));
}

void OwnedSubscriptions::addFocusListener(std::string_view name, std::function<void()> fn) {
  note(Kind::Focus, 0, name);
  stage_.addFocusListener(name, std::move(fn));
}

void OwnedSubscriptions::addAccelerometerListener(std::string_view name, AccelerometerListener fn) {
  note(Kind::Accelerometer, 0, name);
  accelerometer_.addListener(name, std::move(fn));
}

void OwnedSubscriptions::onAdvertActionBegin(std::function<void()> fn) {
  advertAction_ = true;
  adverts_.onActionBegin(std::move(fn));
}

void OwnedSubscriptions::clear() {
  for (const Entry& e : entries_) {
    switch (e.kind) {
      case Kind::Frame:
        stage_.removeFrameHandler(e.name);
        break;
      case Kind::StagePointer:
        stage_.removeListener(static_cast<PointerEventType>(e.type), e.name);
        break;
      case Kind::Key:
        stage_.removeKeyListener(static_cast<KeyEventType>(e.type), e.name);
        break;
      case Kind::Focus:
        stage_.removeFocusListener(e.name);
        break;
      case Kind::Accelerometer:
        accelerometer_.removeListener(e.name);
        break;
    }
  }
  entries_.clear();
  // An empty function takes the handler's place, and only if one was set through here. With the
  // list and flag reset, a second clear, as from the destructor, does nothing.
  if (advertAction_) adverts_.onActionBegin({});
  advertAction_ = false;
}

}  // namespace dusk
