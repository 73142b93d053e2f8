#pragma once
// The program clock and its timers. Time moves only when the backend advances it; every timer
// fires once for each period that has elapsed, all timers together in due order.

#include <cstdint>
#include <functional>
#include <vector>

namespace dusk {

class Timer;

class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  ~Clock();

  double now() const { return nowMs_; }  // milliseconds since program start
  // Moves time to `ms`, firing every due tick in order (ties: the timer started first). While a
  // handler runs, now() is the time of its tick. Time never moves back: an earlier `ms` is ignored,
  // and so is a call from inside a handler.
  void advanceTo(double ms);
  void advanceBy(double ms) { advanceTo(nowMs_ + ms); }

 private:
  friend class Timer;
  void attach(Timer* t);
  void detach(Timer* t);
  Timer* nextDue(double limitMs) const;
  double nowMs_ = 0;
  uint64_t startSerial_ = 0;
  std::vector<Timer*> timers_;
  bool advancing_ = false;
  Timer* firing_ = nullptr;  // cleared if the timer whose handler runs is destroyed by it
};

class Timer {
 public:
  // repeatCount 0 = forever. Periods under kMinPeriodMs are taken as kMinPeriodMs, so time
  // always moves on.
  static constexpr double kMinPeriodMs = 0.5;
  Timer(Clock& clock, double periodMs, int repeatCount = 0);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  void onTick(std::function<void()> fn) { tick_ = std::move(fn); }
  void onComplete(std::function<void()> fn) { complete_ = std::move(fn); }

  // Starting a running timer does nothing; a started timer first fires one period from now.
  void start();
  void stop();
  void reset();  // stops and clears the count
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int n) { repeatCount_ = n < 0 ? 0 : n; }
  double delay() const { return periodMs_; }
  void setDelay(double ms);  // a running timer restarts its period from now

 private:
  friend class Clock;
  // Due times are counted from the start of the run, not summed, so long runs do not drift.
  double nextDueMs() const { return runStartMs_ + double(ticksThisRun_ + 1) * periodMs_; }
  void fire();
  Clock* clock_ = nullptr;
  double periodMs_ = kMinPeriodMs;
  int repeatCount_ = 0;
  int count_ = 0;
  bool running_ = false;
  double runStartMs_ = 0;
  uint64_t ticksThisRun_ = 0;
  uint64_t serial_ = 0;
  std::function<void()> tick_;
  std::function<void()> complete_;
};

}  // namespace dusk
