#pragma once
// Steps at the game's frame rate against a high-resolution counter. Deadlines advance by exact
// periods, so the average rate does not drift; when the program falls far behind (a stall, a
// debugger) it gives up the lost time instead of racing through it.

#include <cstdint>

namespace dusk::sdl {

class FramePacer {
 public:
  static constexpr double kIdleRate = 28;  // at rate 0 time still moves at this pace
  static constexpr double kMaxLagSeconds = 0.25;

  explicit FramePacer(uint64_t ticksPerSecond) : ticksPerSecond_(double(ticksPerSecond)) {}

  void start(uint64_t now) {
    base_ = now;
    due_ = 0;
  }
  // Counter ticks left before the next step is due (0: step now).
  uint64_t ticksUntilDue(uint64_t now) const {
    const double left = due_ - since(now);
    return left > 0 ? uint64_t(left) : 0;
  }
  // Call after each step: the next one is due one period (at `fps`) after this one was.
  void stepped(double fps, uint64_t now) {
    const double rate = fps > 0 ? fps : kIdleRate;
    due_ += ticksPerSecond_ / rate;
    if (since(now) - due_ > kMaxLagSeconds * ticksPerSecond_) due_ = since(now);
  }
  double periodSeconds(double fps) const { return 1.0 / (fps > 0 ? fps : kIdleRate); }

 private:
  // Kept relative to the start so a large counter value loses no precision in a double.
  double since(uint64_t now) const { return now >= base_ ? double(now - base_) : 0.0; }

  double ticksPerSecond_;
  uint64_t base_ = 0;
  double due_ = 0;
};

}  // namespace dusk::sdl
