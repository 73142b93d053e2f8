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
  // Moves time to `ms`, firing every due tick in order (ties: the timer started first).
  void advanceTo(double ms);
  void advanceBy(double ms) { advanceTo(nowMs_ + ms); }

 private:
  friend class Timer;
  void attach(Timer* t);
  void detach(Timer* t);
  double nowMs_ = 0;
  uint64_t startSerial_ = 0;
  std::vector<Timer*> timers_;
};

class Timer {
 public:
  // repeatCount 0 = forever.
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
  void setRepeatCount(int n) { repeatCount_ = n; }
  double delay() const { return periodMs_; }
  void setDelay(double ms);  // a running timer restarts its period from now

 private:
  friend class Clock;
  Clock* clock_;
  double periodMs_;
  int repeatCount_;
  int count_ = 0;
  bool running_ = false;
  double nextDueMs_ = 0;
  uint64_t serial_ = 0;
  std::function<void()> tick_;
  std::function<void()> complete_;
};

}  // namespace dusk
