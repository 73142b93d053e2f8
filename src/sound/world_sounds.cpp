// The world: wind, weather, stone, arrows and the info window's chain.

#include <algorithm>

#include "sound/recipes.h"

namespace dusk::sound {

Buffer wind(Rng& rng) {
  // Three layers follow gust curves made of whole cycles of the loop, so the continuation rendered
  // past the end matches the start in everything but the noise itself; an equal-power fold then
  // joins them.
  const size_t loop = samplesFor(kWindSeconds);
  const size_t fade = samplesFor(1.5);
  const size_t n = loop + fade;
  Buffer out(n, 0.0f);
  PinkNoise pink(rng.bits());
  WhiteNoise white(rng.bits());
  BrownNoise brown(rng.bits());
  Svf body(500, 0.8f);
  Svf whistle(900, 14.0f);
  Biquad low(FilterType::Lowpass, 140, 0.7f);
  Biquad subsonic(FilterType::Highpass, 35, 0.7f);  // felt, not heard: only costs headroom
  std::array<float, 4> phase{};
  for (float& p : phase) p = rng.uniform();
  const float perSample = 1.0f / static_cast<float>(loop);
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * perSample;  // loop cycles
    float gust = 0.5f + 0.22f * sinTurns(2 * t + phase[0]) + 0.16f * sinTurns(3 * t + phase[1]) +
                 0.09f * sinTurns(7 * t + phase[2]);
    gust = std::clamp(gust, 0.0f, 1.0f);
    const float howl = std::clamp(0.5f + 0.5f * sinTurns(5 * t + phase[3]), 0.0f, 1.0f) * gust;
    if (i % 16 == 0) {
      body.set(280 + 650 * gust, 0.8f);
      whistle.set(620 + 520 * howl, 14.0f);
    }
    const float b = body.process(pink.next()).band * (0.3f + 0.7f * gust);
    const float w = whistle.process(white.next()).band * howl * howl * 0.5f;
    const float r = subsonic.process(low.process(brown.next())) * 0.6f;
    out[i] = b + w + r;
  }
  foldLoop(out, loop, 0, fade, true);
  return out;
}

Buffer chain(Rng& rng) {
  // Links running over a wheel, then the weight catching with a clunk.
  Buffer out(samplesFor(1.2), 0.0f);
  double t = 0.01;
  int link = 0;
  while (t < 0.78) {
    const float hz = rng.range(2300, 3600);
    Buffer clink =
        modes(hz, {1.0f, 2.13f, 3.41f, 4.97f}, rng.range(0.05f, 0.11f), 0.0006, rng, 0.15, 0.6f);
    normalize(clink, 1.0f);
    at(out, t, clink, rng.range(0.35f, 0.6f));
    if (link++ % 2 == 0) {
      Buffer ratchet = modes(rng.range(700, 850), {1.0f, 2.4f}, 0.03, 0.001, rng, 0.06);
      normalize(ratchet, 1.0f);
      at(out, t + 0.004, ratchet, 0.25f);
    }
    t += rng.range(0.03f, 0.048f);
  }
  Buffer clunk = modes(880, {1.0f, 1.62f, 2.33f, 3.1f}, 0.25, 0.002, rng, 0.4);
  normalize(clunk, 1.0f);
  at(out, 0.8, clunk, 0.85f);
  at(out, 0.8, thud(140, 80, 0.12, rng), 0.4f);
  addSpace(out, 0.6f, 0.7f, 0.12f, 0.0);
  return out;
}

Buffer lightningCharge(Rng& rng) {
  // A rising electric hum under sparks that crowd together until the bolt is ready.
  const double len = 2.2;
  const size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  Envelope pitch(55);
  pitch.to(120, len, Curve::Smooth);
  Envelope cutoff(250);
  cutoff.to(3200, len, Curve::Smooth);
  Envelope amp(0);
  amp.to(1, len - 0.15, Curve::Smooth).to(0, 0.15, Curve::Smooth);
  Envelope sparkRate(15);
  sparkRate.to(450, len, Curve::Smooth);
  Oscillator hum(Wave::Saw, rng.uniform());
  Oscillator hum2(Wave::Saw, rng.uniform());
  Svf humFilter(300, 3.0f);
  WhiteNoise noise(rng.bits());
  Biquad sparkBand(FilterType::Highpass, 2200, 0.9f);
  float spark = 0;
  for (size_t i = 0; i < n; ++i) {
    const float f = pitch.next();
    const float c = cutoff.next();
    if (i % 16 == 0) humFilter.set(c, 3.0f);
    const float buzz = humFilter.process(hum.next(f) + 0.6f * hum2.next(f * 1.503f)).low;
    if (rng.uniform() < sparkRate.next() / kRate) spark = rng.range(0.4f, 1.0f);
    spark *= 0.994f;
    const float crackle = sparkBand.process(noise.next() * spark);
    const float a = amp.next();
    out[i] = (buzz * 0.22f * a + crackle * (0.3f + 0.7f * a)) * a;
  }
  normalize(out, 1.0f);
  return out;
}

Buffer lightningStrike(int variant, Rng& rng) {
  // The crack of the bolt, a tearing burst, a boom and the thunder rolling away.
  Buffer out(samplesFor(3.0), 0.0f);
  const int cracks = variant == 1 ? 1 : 2;
  for (int k = 0; k < cracks; ++k) {
    Buffer c = crack(0.05, 700, rng);
    normalize(c, 1.0f);
    at(out, k * 0.075, c, 1.0f - 0.3f * k);
  }
  const size_t tearLen = samplesFor(0.2);
  Buffer tear(tearLen, 0.0f);
  WhiteNoise noise(rng.bits());
  Decay tearEnv(0.2);
  float burst = 0;
  for (size_t i = 0; i < tearLen; ++i) {
    if (rng.uniform() < 0.004f) burst = 1.0f;
    burst *= 0.997f;
    tear[i] = noise.next() * (0.3f + 0.7f * burst) * tearEnv.next();
  }
  lowpassInPlace(tear, 5000);
  normalize(tear, 1.0f);
  at(out, 0.005, tear, 0.6f);
  at(out, 0.0, thud(variant == 1 ? 65 : 55, 30, 0.9, rng), 0.8f);
  Buffer roll = rumble(variant == 1 ? 2.6 : 2.9, variant == 1 ? 200 : 160, 0.1, rng);
  at(out, 0.05, roll, 0.75f);
  addSpace(out, 1.4f, 0.8f, 0.2f, 0.6);
  return out;
}

Buffer ceilingCollapse(Rng& rng) {
  // The cave roof groans and gives: a deep rumble, stones raining down, echoes off the walls.
  Buffer out = rumble(2.6, 240, 0.35, rng);
  scaleBy(out, 0.7f);
  at(out, 0.15, debris(45, 2.0, 500, 2600, rng), 0.45f);
  for (int k = 0; k < 5; ++k) {
    // One draw a statement: the order of a call's arguments is the compiler's choice, and the
    // sound must be the same whichever compiler made it.
    const float gain = rng.range(0.3f, 0.55f);
    const float hz = rng.range(70, 110);
    const Buffer stone = thud(hz, 40, 0.3, rng);
    at(out, rng.range(0.2f, 1.8f), stone, gain);
  }
  Echo cave(0.19, 0.35f, 1800);
  out.resize(out.size() + samplesFor(0.6), 0.0f);
  for (float& s : out) s += 0.35f * cave.process(s);
  addSpace(out, 1.2f, 0.8f, 0.2f, 0.4);
  return out;
}

Buffer bowShot(Rng& rng) {
  // The string's twang, the slap on the bracer and the arrow leaving.
  Buffer out(samplesFor(0.6), 0.0f);
  PluckedString string;
  string.pluck(104, 0.35, 0.95f, rng);
  Buffer twang(samplesFor(0.5));
  Envelope damp(1);
  damp.hold(0.3).to(0, 0.2, Curve::Smooth);
  for (float& s : twang) s = string.next() * damp.next();
  normalize(twang, 1.0f);
  at(out, 0.0, twang, 0.8f);
  Buffer slap = crack(0.01, 1500, rng);
  normalize(slap, 1.0f);
  at(out, 0.0, slap, 0.45f);
  at(out, 0.0, thud(190, 120, 0.08, rng), 0.35f);
  at(out, 0.01, swish(0.2, 900, 2600, 1.5f, rng), 0.3f);
  return out;
}

Buffer arrowFly(int variant, Rng& rng) {
  // A narrow whizz sliding down in pitch as the arrow passes, the fletching fluttering.
  const double len = variant == 1 ? 0.8 : 0.65;
  const size_t n = samplesFor(len);
  Buffer out(n, 0.0f);
  WhiteNoise noise(rng.bits());
  Svf band(3000, 5.0f);
  Envelope centre(variant == 1 ? 3300 : 3700);
  centre.to(variant == 1 ? 1700 : 2000, len, Curve::Smooth);
  Envelope amp(0);
  amp.to(1, len * 0.55, Curve::Smooth).to(0, len * 0.45, Curve::Smooth);
  Oscillator flutter(Wave::Sine);
  const float flutterHz = variant == 1 ? 62.0f : 78.0f;
  for (size_t i = 0; i < n; ++i) {
    const float c = centre.next();
    if (i % 8 == 0) band.set(c, 5.0f);
    out[i] = band.process(noise.next()).band * amp.next() * (0.8f + 0.2f * flutter.next(flutterHz));
  }
  return out;
}

}  // namespace dusk::sound
