#pragma once
// The rules' ways of turning a fresh random number into a whole number.

#include <cmath>
#include <cstdint>

namespace dusk {

// The nearest integer of v, halves going up.
inline int nearestHalfUp(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// A random list position for r in [0, 1): the nearest integer of r x (length - 1), halves up, so
// the two end positions come up half as often as the inner ones. 0 for a list of one or none.
inline uint32_t randomListPosition(double r, uint32_t length) {
  if (length < 2) return 0;
  const int at = nearestHalfUp(r * (length - 1));
  if (at < 0) return 0;
  return static_cast<uint32_t>(at) < length ? static_cast<uint32_t>(at) : length - 1;
}

}  // namespace dusk
