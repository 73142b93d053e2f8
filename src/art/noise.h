#pragma once
// Deterministic variety for organic shapes: a seeded generator object and smooth noise that is
// a pure function of its seed, so the same seed always draws the same picture.

#include <cstdint>

#include "art/path.h"

namespace dusk::art {

class Jitter {
 public:
  explicit Jitter(uint64_t seed) : state_(seed) {}
  uint64_t next();                      // splitmix64
  float unit();                         // [0, 1)
  float range(float lo, float hi);      // [lo, hi)
  float signedUnit() { return range(-1, 1); }

 private:
  uint64_t state_ = 0;
};

// Smooth value noise in [-1, 1]; features about one unit apart.
float noise1(uint32_t seed, float x);
float noise2(uint32_t seed, float x, float y);
// Several octaves, each twice the frequency and half the amplitude; still in [-1, 1].
float fractalNoise1(uint32_t seed, float x, int octaves = 3);

// An organic version of a path: each contour is resampled about every wavelength / 4 and each
// point pushed along the contour's normal by up to `amplitude`. Closed contours stay seamless.
Path roughen(const Path& path, float amplitude, float wavelength, uint32_t seed,
             float tolerance = 0.2f);

}  // namespace dusk::art
