#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dusk {

namespace {

double sanePeriod(double ms) {
  return std::isfinite(ms) && ms >= Timer::kMinPeriodMs ? ms : Timer::kMinPeriodMs;
}

}  // namespace

Clock::~Clock() {
  // Timers may outlive the clock; they then stay stopped.
  for (Timer* t : timers_) {
    t->clock_ = nullptr;
    t->running_ = false;
  }
}

void Clock::attach(Timer* t) { timers_.push_back(t); }

void Clock::detach(Timer* t) {
  std::erase(timers_, t);
  if (firing_ == t) firing_ = nullptr;
}

Timer* Clock::nextDue(double limitMs) const {
  Timer* best = nullptr;
  double bestDue = 0;
  for (Timer* t : timers_) {
    if (!t->running_) continue;
    const double due = t->nextDueMs();
    if (due > limitMs) continue;
    if (!best || due < bestDue || (due == bestDue && t->serial_ < best->serial_)) {
      best = t;
      bestDue = due;
    }
  }
  return best;
}

void Clock::advanceTo(double ms) {
  if (advancing_ || !(ms > nowMs_)) return;  // also refuses NaN
  advancing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{advancing_};
  // One tick at a time, re-reading the timers after each handler, since handlers start, stop
  // and reset timers (their own included) and may destroy them.
  while (Timer* t = nextDue(ms)) {
    nowMs_ = std::max(nowMs_, t->nextDueMs());
    t->fire();
  }
  nowMs_ = ms;
}

Timer::Timer(Clock& clock, double periodMs, int repeatCount)
    : clock_(&clock), periodMs_(sanePeriod(periodMs)), repeatCount_(std::max(0, repeatCount)) {
  clock_->attach(this);
}

Timer::~Timer() {
  if (clock_) clock_->detach(this);
}

void Timer::start() {
  if (running_ || !clock_) return;
  running_ = true;
  runStartMs_ = clock_->now();
  ticksThisRun_ = 0;
  serial_ = ++clock_->startSerial_;
}

void Timer::stop() { running_ = false; }

void Timer::reset() {
  running_ = false;
  count_ = 0;
}

void Timer::setDelay(double ms) {
  periodMs_ = sanePeriod(ms);
  if (running_ && clock_) {
    runStartMs_ = clock_->now();
    ticksThisRun_ = 0;
  }
}

void Timer::fire() {
  Clock& clock = *clock_;
  ++ticksThisRun_;
  ++count_;
  const uint64_t serial = serial_;
  clock.firing_ = this;
  if (tick_) {
    // Called from a local so a handler may replace or clear its own function, or destroy the
    // timer, while it runs.
    std::function<void()> fn = std::move(tick_);
    tick_ = nullptr;
    fn();
    if (clock.firing_ != this) return;  // destroyed by its handler
    if (!tick_) tick_ = std::move(fn);
  }
  // The run is over once the count is reached, unless the handler reset or restarted it.
  if (repeatCount_ > 0 && count_ >= repeatCount_ && serial_ == serial) {
    running_ = false;
    if (complete_) {
      std::function<void()> fn = std::move(complete_);
      complete_ = nullptr;
      fn();
      if (clock.firing_ != this) return;
      if (!complete_) complete_ = std::move(fn);
    }
  }
  clock.firing_ = nullptr;
}

}  // namespace dusk
