#include "backends/headless/headless_backend.h"

#include <algorithm>

namespace dusk {

namespace {

bool earlier(const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; }

}  // namespace

void HeadlessBackend::setScript(std::vector<ScriptedInput> events) {
  // Stable, so the events of one frame keep their order even if the frames came unsorted.
  std::stable_sort(events.begin(), events.end(), earlier);
  script_ = std::move(events);
  next_ = 0;
}

void HeadlessBackend::addEvent(ScriptedInput e) {
  const auto at = std::upper_bound(script_.begin() + std::ptrdiff_t(next_), script_.end(), e, earlier);
  script_.insert(at, e);
}

void HeadlessBackend::step() {
  // An event whose frame has already passed (added late) is delivered at once rather than lost.
  const uint64_t now = runtime_.stepCount();
  while (next_ < script_.size() && script_[next_].frame <= now) {
    runtime_.deliver(script_[next_].event);
    ++next_;
  }
  runtime_.step();
}

void HeadlessBackend::run(uint64_t frames, const std::function<void()>& afterStep) {
  for (uint64_t i = 0; i < frames && !runtime_.services().quitRequested(); ++i) {
    step();
    if (afterStep) afterStep();
  }
}

}  // namespace dusk
