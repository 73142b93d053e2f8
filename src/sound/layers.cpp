// Layers shared by many recipes.

#include <algorithm>

#include "sound/recipes.h"

namespace dusk::sound {

// b may be longer than n. gallop folds a 3 s line onto a 2 s loop, so its last second is added
// over the first.
Buffer wrapLoop(const Buffer& b, size_t n) {
  Buffer out(n, 0.0f);
  mixWrapped(out, b, 0);
  return out;
}

// Builds a fresh reverb for each call, so no tail leaks from one sound into the next. Callers add
// their layers first, since whatever is mixed in later stays dry.
void addSpace(Buffer& b, float size, float decay, float wet, double tailSeconds) {
  Reverb reverb(size, decay, 0.35f);
  applyReverb(b, reverb, wet, tailSeconds);
}

// The filter starts from rest on each call and the level is not restored, so callers that need a
// known level normalize afterwards.
void lowpassInPlace(Buffer& b, float hz, float q) {
  Biquad f(FilterType::Lowpass, hz, q);
  for (float& s : b) s = f.process(s);
}

void highpassInPlace(Buffer& b, float hz, float q) {
  Biquad f(FilterType::Highpass, hz, q);
  for (float& s : b) s = f.process(s);
}

// A sine supplies the body and a 25 ms burst of lowpassed noise the contact. For thud(110, 50,
// 0.3) the pitch reaches 50 Hz after 0.18 s and the noise is cut at 330 Hz. The result is not
// normalized.
Buffer thud(float startHz, float endHz, double seconds, Rng& rng) {
  const size_t n = samplesFor(seconds);
  Buffer out(n, 0.0f);
  Envelope pitch(startHz);
  pitch.to(endHz, seconds * 0.6, Curve::Exp);
  Envelope amp = Envelope::perc(0.002, seconds);
  Oscillator body(Wave::Sine);
  WhiteNoise noise(rng.bits());
  OnePole thump(startHz * 3.0f);
  Decay grit(0.025);
  for (size_t i = 0; i < n; ++i) {
    out[i] =
        body.next(pitch.next()) * amp.next() + thump.lowpass(noise.next()) * grit.next() * 0.6f;
  }
  return out;
}

// The decay spans the whole buffer. Highpassing takes away much of the noise's energy, more so at
// higher cutoffs, so callers normalize the result before mixing it.
Buffer crack(double seconds, float highpassHz, Rng& rng) {
  const size_t n = samplesFor(seconds);
  Buffer out(n, 0.0f);
  WhiteNoise noise(rng.bits());
  Decay env(seconds);
  for (float& s : out) s = noise.next() * env.next();
  highpassInPlace(out, highpassHz);
  return out;
}

// seconds is the length rendered and t60 the ringing time, so a t60 well below seconds lets the
// sound die before the buffer ends. The level is left as rendered.
Buffer modes(float baseHz, std::vector<float> ratios, double t60, double tap, Rng& rng,
             double seconds, float brightness) {
  MetalParams p;
  p.baseHz = baseHz;
  p.ratios = std::move(ratios);
  p.t60 = t60;
  p.tap = tap;
  p.brightness = brightness;
  return renderMetal(p, rng, seconds);
}

// The close pairs make the shimmer: at 2800 Hz the first two modes lie 2800 * 0.007, about 20 Hz,
// apart and beat at that rate.
Buffer bladeRing(float hz, double seconds, Rng& rng) {
  // Thin steel: a few close, slightly beating high modes that ring long.
  Buffer b = modes(hz, {1.0f, 1.007f, 2.41f, 2.43f, 3.98f, 5.52f}, seconds * 0.7, 0.0008, rng,
                   seconds, 0.7f);
  normalize(b, 1.0f);
  return b;
}

Buffer debris(int count, double spread, float lowHz, float highHz, Rng& rng) {
  Buffer out(samplesFor(spread + 0.15), 0.0f);
  for (int i = 0; i < count; ++i) {
    // Stones land ever more sparsely and softly: the earlier ones are the big ones.
    const float u = rng.uniform();
    // Squaring u crowds the stones toward the start: u = 0.5 lands at a quarter of the spread, so
    // about half of them fall in that first quarter. The same u lowers the gain below, to 0.4 of
    // its drawn value at the far end.
    const double when = spread * u * u;
    const float hz = rng.range(lowHz, highHz);
    Buffer hit = modes(hz, {1.0f, 1.71f, 2.63f}, rng.range(0.015f, 0.05f), 0.001, rng, 0.08, 0.4f);
    at(out, when, hit, rng.range(0.2f, 1.0f) * (1.0f - 0.6f * u));
  }
  normalize(out, 1.0f);
  return out;
}

Buffer clatter(int hits, double spread, float baseHz, Rng& rng) {
  Buffer out(samplesFor(spread + 0.5), 0.0f);
  double t = 0;
  for (int i = 0; i < hits; ++i) {
    // Drawn in its own statement because the modes call below draws again, and C++ does not fix
    // the order in which arguments are evaluated.
    const float hz = baseHz * rng.range(0.7f, 1.5f);
    Buffer plate = modes(hz, {1.0f, 1.59f, 2.14f, 2.96f, 3.8f, 5.1f}, rng.range(0.12f, 0.35f),
                         0.0015, rng, 0.45, 0.55f);
    // The cast prevents integer division, which would make the fraction 0 for each hit. With 4
    // hits the factors are 1, 0.875, 0.75 and 0.625.
    at(out, t, plate, rng.range(0.5f, 1.0f) * (1.0f - 0.5f * static_cast<float>(i) / hits));
    // The random factor averages 1, so the hits cover about the spread, unevenly spaced.
    t += spread / hits * rng.range(0.4f, 1.6f);
  }
  normalize(out, 1.0f);
  return out;
}

Buffer rumble(double seconds, float cutoffHz, double attack, Rng& rng) {
  const size_t n = samplesFor(seconds);
  Buffer out(n, 0.0f);
  BrownNoise brown(rng.bits());
  WhiteNoise wobble(rng.bits());
  OnePole slow(3.0f);
  Biquad lp(FilterType::Lowpass, cutoffHz, 0.9f);
  Envelope amp(0);
  // The fall takes what the attack leaves, so attack must be shorter than seconds.
  amp.to(1, attack, Curve::Smooth).to(0, seconds - attack, Curve::Exp);
  for (size_t i = 0; i < n; ++i) {
    // Noise smoothed at 3 Hz is very small, hence the factor of 6. The floor of 0.2 where it is
    // used keeps the rumble from vanishing or flipping sign when the swing goes far below zero.
    const float swell = 1.0f + 6.0f * slow.lowpass(wobble.next());  // rolls and surges
    out[i] = lp.process(brown.next()) * amp.next() * std::max(0.2f, swell);
  }
  normalize(out, 1.0f);
  return out;
}

Buffer flap(double seconds, float centreHz, float weight, Rng& rng) {
  WhooshParams w;
  w.seconds = seconds;
  w.amp = Envelope(0);
  w.amp.to(1, seconds * 0.35, Curve::Smooth).to(0, seconds * 0.65, Curve::Exp);
  w.centreHz = Envelope(centreHz * 0.6f);
  // The pitch turns at the same 35 percent point as the loudness. A centre of 900 runs 540, 1170,
  // 630 Hz, brightest at the strongest push.
  w.centreHz.to(centreHz * 1.3f, seconds * 0.35, Curve::Smooth).to(centreHz * 0.7f, seconds * 0.65);
  w.q = 0.9f;
  w.pink = true;
  Buffer out = renderWhoosh(w, rng);
  normalize(out, 1.0f);
  // The wing is already at full level, so weight is the thump's gain relative to it. A weight of 0
  // skips the thump and its random draw.
  if (weight > 0) {
    // Heavy wings push the air down with a felt thump at the bottom of the stroke.
    Buffer push = thud(centreHz * 0.35f, centreHz * 0.2f, seconds * 0.6, rng);
    lowpassInPlace(push, centreHz * 0.8f);
    normalize(push, 1.0f);
    at(out, seconds * 0.25, push, weight);
  }
  return out;
}

Buffer swish(double seconds, float fromHz, float toHz, float q, Rng& rng) {
  WhooshParams w;
  w.seconds = seconds;
  w.amp = Envelope(0);
  w.amp.to(1, seconds * 0.45, Curve::Smooth).to(0, seconds * 0.55, Curve::Exp);
  w.centreHz = Envelope(fromHz);
  // The sweep takes the full length while loudness peaks at 45 percent, so the loudest moment lies
  // near the middle of the sweep and both ends are faint.
  w.centreHz.to(toHz, seconds, Curve::Smooth);
  w.q = q;
  Buffer out = renderWhoosh(w, rng);
  normalize(out, 1.0f);
  return out;
}

Buffer crunch(double seconds, int grains, Rng& rng) {
  Buffer out(samplesFor(seconds + 0.01), 0.0f);
  WhiteNoise noise(rng.bits());
  for (int g = 0; g < grains; ++g) {
    const float u = rng.uniform();
    const size_t start = samplesFor(seconds * u);
    const size_t len = samplesFor(rng.range(0.0008f, 0.003f));
    Biquad band(FilterType::Bandpass, rng.range(1200.0f, 4500.0f), 1.5f);
    const float gain = rng.range(0.3f, 1.0f) * (1.0f - 0.7f * u);
    // Runs 60 samples past the grain with silent input so the bandpass can ring out instead of
    // being cut off. The size check stops late grains at the end of the buffer.
    for (size_t i = 0; i < len + 60 && start + i < out.size(); ++i) {
      const float x = i < len ? noise.next() : 0.0f;
      out[start + i] += band.process(x) * gain;
    }
  }
  normalize(out, 1.0f);
  return out;
}

// Each ground mixes its own normalized layers, but the sum is not normalized, so the gains set how
// loud the surfaces are against each other.
Buffer hoof(Ground ground, Rng& rng) {
  Buffer out(samplesFor(0.2), 0.0f);
  switch (ground) {
    case Ground::Rock: {
      // Iron shoe on stone: a bright clack over a short knock.
      Buffer body = thud(190, 95, 0.07, rng);
      Buffer clack =
          modes(rng.range(1700, 2100), {1.0f, 1.53f, 2.27f, 3.1f}, 0.03, 0.0007, rng, 0.08, 0.6f);
      normalize(clack, 1.0f);
      Buffer snap = crack(0.006, 2500, rng);
      normalize(snap, 1.0f);
      at(out, 0, body, 0.8f);
      at(out, 0, clack, 0.55f);
      at(out, 0, snap, 0.35f);
      break;
    }
    case Ground::Grass: {
      // Turf: a dull thump and the swish of blades.
      Buffer body = thud(130, 60, 0.11, rng);
      lowpassInPlace(body, 500);
      normalize(body, 1.0f);
      Buffer blades = swish(0.09, 3500, 6000, 0.8f, rng);
      at(out, 0, body, 1.0f);
      at(out, 0.004, blades, 0.22f);
      break;
    }
    case Ground::Snow: {
      // Packed snow: a muffled thump and a granular squeak.
      Buffer body = thud(100, 55, 0.1, rng);
      lowpassInPlace(body, 320);
      normalize(body, 1.0f);
      Buffer grains = crunch(0.075, 28, rng);
      at(out, 0, body, 0.9f);
      at(out, 0.003, grains, 0.4f);
      break;
    }
  }
  return out;
}

Buffer cry(const Cry& c, Rng& rng) {
  VoiceParams v;
  v.kind = c.kind;
  v.seconds = c.seconds;
  v.pitch = Envelope(c.startHz);
  // peakAt splits the length and must lie between 0 and 1. The leper's 1.2 s cry with 0.15 rises
  // for 0.18 s and sinks for 1.02 s.
  v.pitch.to(c.peakHz, c.seconds * c.peakAt, Curve::Smooth)
      .to(c.endHz, c.seconds * (1 - c.peakAt), Curve::Smooth);
  v.amp = Envelope(0);
  // The attack is 10 percent of the length but at most 40 ms, so a 0.22 s grunt still opens in 22
  // ms. Cries longer than 0.4 s therefore end their fade a little early: at 1.12 s of 1.2 s.
  v.amp.to(1, std::min(0.04, c.seconds * 0.1), Curve::Smooth)
      .to(0.7f, c.seconds * 0.5, Curve::Linear)
      .to(0, c.seconds * 0.4, Curve::Smooth);
  v.from = c.from;
  v.to = c.to;
  v.breath = c.breath;
  v.roughness = c.roughness;
  v.formantScale = c.formantScale;
  v.vibratoHz = c.vibratoHz;
  v.vibratoDepth = c.vibratoDepth;
  v.jitter = c.jitter;
  Buffer out = renderVoice(v, rng);
  normalize(out, 1.0f);
  return out;
}

}  // namespace dusk::sound
