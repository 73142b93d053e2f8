// The menus: a chime for a new power, coins for the results, clicks for buttons.

#include "sound/recipes.h"

namespace dusk::sound {

namespace {

// A small bell: FM with an inharmonic ratio gives the clangy attack, a sine the clean hum.
Buffer bell(float hz, double seconds, float clang) {
  FmParams p;
  p.seconds = seconds;
  p.carrierHz = Envelope(hz);
  p.ratio = 3.5f;
  p.index = Envelope(2.0f * clang);
  p.index.to(0.2f, seconds * 0.5, Curve::Exp);
  p.amp = Envelope::perc(0.002, seconds);
  Buffer out = renderFm(p);
  FmParams hum;
  hum.seconds = seconds;
  hum.carrierHz = Envelope(hz * 0.5f);
  hum.ratio = 2.0f;
  hum.index = Envelope(0.3f);
  hum.amp = Envelope::perc(0.004, seconds * 1.2);
  mixInto(out, renderFm(hum), 0, 0.3f);
  return out;
}

Buffer coin(float hz, double seconds, Rng& rng) {
  Buffer out = modes(hz, {1.0f, 1.5f, 2.71f, 3.92f}, seconds, 0.0005, rng, seconds + 0.05, 0.6f);
  normalize(out, 1.0f);
  return out;
}

}  // namespace

Buffer powerUnlock(Rng& rng) {
  // A rising D major arpeggio of bells: the one bright moment in a dark world.
  Buffer out(samplesFor(2.2), 0.0f);
  constexpr float kNotes[] = {74, 78, 81, 86};  // D5 F#5 A5 D6
  for (int k = 0; k < 4; ++k) {
    at(out, 0.01 + k * 0.09, bell(midiToHz(kNotes[k]), 1.4, 0.8f), 0.6f + 0.1f * k);
  }
  Buffer sparkle = swish(0.8, 5000, 9000, 3.0f, rng);
  at(out, 0.2, sparkle, 0.08f);
  addSpace(out, 1.0f, 0.84f, 0.3f, 0.8);
  return out;
}

Buffer coinTick(Rng& rng) {
  Buffer out(samplesFor(0.35), 0.0f);
  at(out, 0.0, coin(2100, 0.25, rng), 0.8f);
  at(out, 0.035, coin(2650, 0.2, rng), 0.45f);
  return out;
}

Buffer coinTotal(Rng& rng) {
  // A handful of coins poured out, ending on a bell.
  Buffer out(samplesFor(1.4), 0.0f);
  double t = 0.0;
  for (int k = 0; k < 7; ++k) {
    // One draw a statement, so every compiler draws them in the same order.
    const float gain = rng.range(0.4f, 0.7f);
    const float hz = rng.range(1900, 3000);
    at(out, t, coin(hz, 0.25, rng), gain);
    t += rng.range(0.035f, 0.07f);
  }
  at(out, t, bell(midiToHz(86), 1.0, 0.6f), 0.8f);
  at(out, t, bell(midiToHz(93), 0.8, 0.5f), 0.35f);
  addSpace(out, 0.8f, 0.8f, 0.2f, 0.4);
  return out;
}

Buffer menuClick(Rng& rng) {
  // A short wooden tap.
  Buffer out = modes(1250, {1.0f, 2.3f, 3.9f}, 0.03, 0.0006, rng, 0.07, 0.5f);
  normalize(out, 1.0f);
  at(out, 0.0, thud(320, 200, 0.04, rng), 0.4f);
  return out;
}

Buffer resultsTick(Rng& rng) {
  Buffer out = coin(2800, 0.09, rng);
  scaleBy(out, 0.8f);
  return out;
}

}  // namespace dusk::sound
