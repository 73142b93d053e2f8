#pragma once
// Measures how a looping sound joins its end to its start, against the sound's own motion leading
// into the join (what comes after may be a fresh attack): a click is a step or a bend there far
// beyond anything in the last moments before it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sound.h"

namespace dusk::sound {

struct SeamReport {
  float jump = 0;         // |first - last|
  float typicalJump = 0;  // twice the largest step in the last 20 ms
  float bend = 0;         // change of slope across the join
  float typicalBend = 0;  // twice the largest second difference in the last 20 ms
};

inline SeamReport checkSeam(const std::vector<float>& x) {
  SeamReport r;
  const size_t n = x.size();
  const size_t w = kSampleRate / 50;
  if (n < 2 * w + 4) return r;
  for (size_t i = n - w; i + 1 < n; ++i) {
    r.typicalJump = std::max(r.typicalJump, std::fabs(x[i + 1] - x[i]));
  }
  for (size_t i = n - w; i + 2 < n; ++i) {
    r.typicalBend = std::max(r.typicalBend, std::fabs(x[i + 2] - 2 * x[i + 1] + x[i]));
  }
  r.typicalJump *= 2;
  r.typicalBend *= 2;
  r.jump = std::fabs(x[0] - x[n - 1]);
  r.bend =
      std::max(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), std::fabs(x[1] - 2 * x[0] + x[n - 1]));
  return r;
}

}  // namespace dusk::sound
