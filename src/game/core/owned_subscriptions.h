#pragma once
// Handlers and listeners the game puts on things that outlive it: the runtime's stage (frame
// handlers, key, focus and pointer listeners on the stage itself), the accelerometer and the
// banner service. Each one added through here is recorded and taken off again when its owner
// goes, so no handler of a game that is gone can run, and a later game on the same runtime can
// register the same names afresh. Listeners on the game's own display objects go with those
// objects and need no record.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/accelerometer.h"
#include "platform/events.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace dusk {

class OwnedSubscriptions {
 public:
  OwnedSubscriptions(Stage& stage, Accelerometer& accelerometer, AdvertService& adverts)
      : stage_(stage), accelerometer_(accelerometer), adverts_(adverts) {}
  OwnedSubscriptions(const OwnedSubscriptions&) = delete;
  OwnedSubscriptions& operator=(const OwnedSubscriptions&) = delete;
  ~OwnedSubscriptions() { clear(); }

  // Each adds as the stage, the sensor or the service does (a name already there is kept) and
  // remembers the name; removing goes straight through and keeps the record, which costs
  // nothing to take off twice.
  void addFrameHandler(std::string_view name, std::function<void()> fn);
  void removeFrameHandler(std::string_view name) { stage_.removeFrameHandler(name); }
  void addStageListener(PointerEventType type, std::string_view name, PointerListener fn);
  void removeStageListener(PointerEventType type, std::string_view name) {
    stage_.removeListener(type, name);
  }
  void addKeyListener(KeyEventType type, std::string_view name, KeyListener fn);
  void addFocusListener(std::string_view name, std::function<void()> fn);
  void addAccelerometerListener(std::string_view name, AccelerometerListener fn);
  void onAdvertActionBegin(std::function<void()> fn);

  // Takes off everything recorded.
  void clear();

 private:
  enum class Kind { Frame, StagePointer, Key, Focus, Accelerometer };
  struct Entry {
    Kind kind;
    int type;  // the event type of a pointer or key listener
    std::string name;
  };
  void note(Kind kind, int type, std::string_view name);

  Stage& stage_;
  Accelerometer& accelerometer_;
  AdvertService& adverts_;
  std::vector<Entry> entries_;
  bool advertAction_ = false;
};

}  // namespace dusk
