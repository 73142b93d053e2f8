#pragma once
// The headless front end: no window, no audio device. Steps as fast as the machine allows;
// the clock moves exactly one frame period per step; the mixer stays silent but keeps time.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime.h"

namespace dusk {

// An input event due at a step (steps are counted from 0, the first displayed frame).
struct ScriptedInput {
  uint64_t frame = 0;
  InputEvent event;
};

class HeadlessBackend {
 public:
  explicit HeadlessBackend(Runtime& runtime) : runtime_(runtime) {}
  // Events must be in frame order; events of one frame are delivered in the given order.
  void setScript(std::vector<ScriptedInput> events);
  void addEvent(ScriptedInput e);  // appended; keeps frame order by stable insertion
  // Delivers the events due at the current step, then steps once.
  void step();
  void run(uint64_t frames, const std::function<void()>& afterStep = {});
  Runtime& runtime() { return runtime_; }

 private:
  Runtime& runtime_;
  std::vector<ScriptedInput> script_;
  size_t next_ = 0;
};

}  // namespace dusk
