#pragma once
// The one source of random numbers: uniform reals in [0, 1), seeded, scriptable by tests.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <deque>

namespace dusk {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  double next();  // scripted values first, then the seeded generator
  // Values handed out before any generated ones, in order (each clamped into [0, 1)).
  void script(std::initializer_list<double> values);
  void scriptOne(double v);
  void clearScript() { scripted_.clear(); }
  size_t scriptedLeft() const { return scripted_.size(); }
  uint64_t drawn() const { return drawn_; }

 private:
  uint64_t s_[4] = {};
  std::deque<double> scripted_;
  uint64_t drawn_ = 0;
};

}  // namespace dusk
