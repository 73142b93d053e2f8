/*
 * Produces uniform doubles from queued scripted values or, once those run out, from a seeded
 * xoshiro256** state. Scripted draws leave that state untouched, so the generated sequence resumes
 * where it stood.
 */
#include "platform/random.h"

#include <cmath>

namespace dusk {

namespace {

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The largest double below 1, so a scripted 1 still keeps the promise of [0, 1).
const double kBelowOne = std::nextafter(1.0, 0.0);

double clampUnit(double v) {
  if (!(v >= 0)) return 0;  // NaN too
  return v < 1 ? v : kBelowOne;
}

}  // namespace

// splitmix64 spreads the one seed over four differing words, so even seed 0 avoids the all-zero
// state, from which xoshiro would yield zeros for ever.
void RandomSource::reseed(uint64_t seed) {
  uint64_t x = seed;
  for (uint64_t& s : s_) s = splitmix64(x);
}

double RandomSource::next() {
  ++drawn_;
  if (!scripted_.empty()) {
    const double v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // xoshiro256**
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  // The top 53 bits fill a double's precision exactly; the largest result is 1 - 2^-53, still
  // below 1.
  return double(result >> 11) * 0x1.0p-53;
}

void RandomSource::script(std::initializer_list<double> values) {
  for (double v : values) scriptOne(v);
}

void RandomSource::scriptOne(double v) { scripted_.push_back(clampUnit(v)); }

}  // namespace dusk
