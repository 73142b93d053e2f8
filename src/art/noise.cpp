/*
 * Turns a seed and a position into repeatable values and uses them to roughen paths. Integer
 * lattice points are hashed to heights, noise1 and noise2 ease between neighbouring heights, and
 * fractalNoise1 sums octaves that roughen samples by distance along each contour. The noise
 * functions keep no state, whereas each Jitter draw advances its generator, so its results depend
 * on the order of calls.
 */
#include "art/noise.h"

#include <algorithm>
#include <cmath>

namespace dusk::art {
namespace {

uint32_t hash(uint32_t seed, int32_t x, int32_t y = 0) {
  uint32_t h = seed * 0x9e3779b9u ^ static_cast<uint32_t>(x) * 0x85ebca6bu ^
               static_cast<uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

float lattice(uint32_t seed, int32_t x, int32_t y = 0) {
  // The top 24 bits fit a float exactly and give [-1, 1): a hash of 0x80000000 becomes 2^23 / 2^23
  // - 1 = 0.
  return static_cast<float>(hash(seed, x, y) >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a visible kink.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

int32_t cell(float x) {
  const float f = std::floor(x);
  // Converting an out-of-range float to an integer is undefined; halving the limits also leaves
  // room for the callers' i + 1.
  return f < -2e9f ? INT32_MIN / 2 : (f > 2e9f ? INT32_MAX / 2 : static_cast<int32_t>(f));
}

}  // namespace

uint64_t Jitter::next() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

float Jitter::unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }

float Jitter::range(float lo, float hi) { return lo + (hi - lo) * unit(); }

float noise1(uint32_t seed, float x) {
  if (!std::isfinite(x)) return 0;
  const int32_t i = cell(x);
  const float t = fade(x - std::floor(x));
  const float a = lattice(seed, i), b = lattice(seed, i + 1);
  return a + (b - a) * t;
}

float noise2(uint32_t seed, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0;
  const int32_t i = cell(x), j = cell(y);
  const float u = fade(x - std::floor(x)), v = fade(y - std::floor(y));
  const float a = lattice(seed, i, j), b = lattice(seed, i + 1, j);
  const float c = lattice(seed, i, j + 1), d = lattice(seed, i + 1, j + 1);
  const float top = a + (b - a) * u, bottom = c + (d - c) * u;
  return top + (bottom - top) * v;
}

float fractalNoise1(uint32_t seed, float x, int octaves) {
  float sum = 0, amp = 1, norm = 0, freq = 1;
  for (int o = 0; o < std::clamp(octaves, 1, 12); ++o) {
    sum += amp * noise1(seed + static_cast<uint32_t>(o) * 1013u, x * freq);
    norm += amp;
    amp *= 0.5f;
    freq *= 2;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the sum within the range of
  // noise1. The clamp to at least one octave keeps norm above zero.
  return sum / norm;
}

Path roughen(const Path& path, float amplitude, float wavelength, uint32_t seed, float tolerance) {
  Path out;
  const float wave = std::isfinite(wavelength) && wavelength > 0 ? wavelength : 1.f;
  const float amp = std::isfinite(amplitude) ? amplitude : 0.f;
  uint32_t contourSeed = seed;
  for (const Polyline& line : path.flatten(tolerance)) {
    const std::vector<Vec2>& p = line.points;
    const size_t n = p.size();
    if (n < 2) continue;
    const size_t segs = line.closed ? n : n - 1;
    std::vector<float> along(segs + 1, 0);
    for (size_t i = 0; i < segs; ++i) {
      const Vec2 a = p[i], b = p[(i + 1) % n];
      along[i + 1] = along[i] + std::hypot(b.x - a.x, b.y - a.y);
    }
    const float total = along.back();
    if (!(total > 0)) continue;
    // Four samples per wavelength: a length of 100 with wave 20 gives 100 / 5 = 20.
    const int samples = std::clamp(static_cast<int>(std::ceil(total / (wave / 4))), 2, 100000);
    std::vector<Vec2> pts;
    size_t seg = 0;
    // On a closed contour the sample at s = total would repeat the first point, so it is left out.
    const int count = line.closed ? samples : samples + 1;
    for (int k = 0; k < count; ++k) {
      const float s = total * static_cast<float>(k) / static_cast<float>(samples);
      while (seg + 1 < segs && along[seg + 1] < s) ++seg;
      const Vec2 a = p[seg], b = p[(seg + 1) % n];
      const float len = along[seg + 1] - along[seg];
      const float t = len > 0 ? std::clamp((s - along[seg]) / len, 0.f, 1.f) : 0.f;
      const float nx = len > 0 ? (b.y - a.y) / len : 0, ny = len > 0 ? -(b.x - a.x) / len : 0;
      float d = fractalNoise1(contourSeed, s / wave);
      if (line.closed && s > total - wave) {
        // Blend towards the start's noise over the last wavelength, so the seam is smooth.
        const float w = (s - (total - wave)) / wave;
        // As w goes from 0 to 1, s - total rises from -wave to 0, so the noise arrives at the
        // value for distance 0.
        d += (fractalNoise1(contourSeed, (s - total) / wave) - d) * w;
      }
      pts.push_back({a.x + (b.x - a.x) * t + nx * d * amp, a.y + (b.y - a.y) * t + ny * d * amp});
    }
    out.polygon(pts, line.closed);
    // Gives the next contour its own wobble; contours skipped above leave the seed unchanged.
    contourSeed = hash(contourSeed, 7);
  }
  return out;
}

}  // namespace dusk::art
