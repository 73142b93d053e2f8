#pragma once
// A small synthesis toolkit: everything renders mono floats at kSampleRate into std::vector<float>.
// Hot per-sample pieces are inline; nothing here allocates per sample. Randomness comes only from
// the seeded Rng, so the same seed gives the same samples on every run.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound.h"

namespace dusk::sound {

using Buffer = std::vector<float>;

constexpr float kRate = static_cast<float>(kSampleRate);
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

inline size_t samplesFor(double seconds) {
  return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kSampleRate + 0.5);
}
inline float midiToHz(float note) {
  return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}
inline float dbToGain(float db) {
  return std::pow(10.0f, db / 20.0f);
}

// floor() that the compiler inlines on every x86-64 (std::floor is a library call without SSE4.1).
inline float floorFast(float x) {
  const auto i = static_cast<float>(static_cast<int64_t>(x));
  return x < i ? i - 1.0f : i;
}
// The fractional part of a phase counted in turns.
inline float wrapTurns(float x) {
  return x - floorFast(x);
}
// Advances a phase in [0, 1) by less than a turn: a predictable branch, no conversion chain.
inline float advanceTurns(float phase, float step) {
  phase += step;
  if (phase >= 1.0f) phase -= 1.0f;
  if (phase < 0.0f) phase += 1.0f;
  return phase;
}

// sin(2*pi*turns), by an odd polynomial: faster than std::sin and the same on every libm.
inline float sinTurns(float turns) {
  float t = turns - floorFast(turns + 0.5f);  // [-0.5, 0.5)
  if (t > 0.25f) {
    t = 0.5f - t;
  } else if (t < -0.25f) {
    t = -0.5f - t;
  }
  const float x = kTwoPi * t;
  const float x2 = x * x;
  return x * (1.0f + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 / 362880))));
}
inline float cosTurns(float turns) {
  return sinTurns(turns + 0.25f);
}

// splitmix64: tiny, fast, and good enough for audio noise and musical choices.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t bits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float uniform() { return static_cast<float>(bits() >> 40) * (1.0f / 16777216.0f); }  // [0,1)
  float bipolar() { return uniform() * 2.0f - 1.0f; }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  // An independent stream, so adding draws to one part of a sound leaves the others unchanged.
  Rng fork(uint64_t salt) { return Rng(bits() ^ (salt * 0xD1B54A32D192ED03ull)); }

 private:
  uint64_t state_ = 0;
};

class WhiteNoise {
 public:
  explicit WhiteNoise(uint64_t seed) : rng_(seed) {}
  float next() { return rng_.bipolar(); }

 private:
  Rng rng_;
};

// Paul Kellet's economy pink filter over white noise; roughly -3 dB per octave, peak near 1.
class PinkNoise {
 public:
  explicit PinkNoise(uint64_t seed) : white_(seed) {}
  float next() {
    const float w = white_.next();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
  }

 private:
  WhiteNoise white_;
  float b0_ = 0, b1_ = 0, b2_ = 0;
};

// Leaky integral of white noise: -6 dB per octave, the rumble of stones and thunder.
class BrownNoise {
 public:
  explicit BrownNoise(uint64_t seed) : white_(seed) {}
  float next() {
    level_ = level_ * 0.996f + white_.next() * 0.06f;
    return level_;
  }

 private:
  WhiteNoise white_;
  float level_ = 0;
};

enum class Wave { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator; saw and square are band-limited with PolyBLEP corrections.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, float phase = 0) : wave_(wave), phase_(phase) {}
  void setPulseWidth(float width) { width_ = width; }
  float phase() const { return phase_; }
  float next(float hz) {
    const float out = shape(wave_, phase_, std::fabs(hz) / kRate, width_);
    phase_ = advanceTurns(phase_, hz / kRate);
    return out;
  }
  // The waveform at a phase in [0, 1) for a per-sample phase step dt; lets callers drive the
  // phase themselves (exactly periodic loops).
  static float shape(Wave wave, float phase, float dt, float width = 0.5f);

 private:
  static float blep(float t, float dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }
  Wave wave_ = Wave::Sine;
  float phase_ = 0;
  float width_ = 0.5f;
};

inline float Oscillator::shape(Wave wave, float phase, float dt, float width) {
  switch (wave) {
    case Wave::Sine:
      return sinTurns(phase);
    case Wave::Triangle: {
      float p = phase + 0.25f;  // in phase with the sine: 0 at the start, rising
      p = wrapTurns(p);
      return 1.0f - 4.0f * std::fabs(p - 0.5f);
    }
    case Wave::Saw:
      return 2.0f * phase - 1.0f - blep(phase, dt);
    case Wave::Square: {
      float out = phase < width ? 1.0f : -1.0f;
      out += blep(phase, dt);
      float t2 = phase - width;
      if (t2 < 0) t2 += 1.0f;
      return out - blep(t2, dt);
    }
  }
  return 0.0f;
}

enum class Curve {
  Linear,
  Exp,     // fast at first, then settling: natural decays and swells
  Smooth,  // raised cosine: no corner at either end
};

// A chain of segments from level to level. next() gives one value per sample; past the end it
// holds the last level.
class Envelope {
 public:
  explicit Envelope(float start = 0) : start_(start), level_(start), from_(start) {}
  Envelope& to(float level, double seconds, Curve curve = Curve::Linear);
  Envelope& hold(double seconds) { return to(lastLevel(), seconds, Curve::Linear); }

  static Envelope adsr(double attack, double decay, float sustain, double hold, double release);
  // Quick linear attack, then an exponential fall to silence.
  static Envelope perc(double attack, double decay, float peak = 1.0f);

  float next();
  bool done() const { return index_ >= segments_.size(); }
  size_t length() const;
  float lastLevel() const { return segments_.empty() ? start_ : segments_.back().target; }

 private:
  struct Segment {
    float target = 0;
    uint32_t length = 0;
    Curve curve = Curve::Linear;
    float ratio = 0;  // Exp: per-sample factor on the remaining distance
  };
  void enter();
  std::vector<Segment> segments_;
  float start_ = 0;
  float level_ = 0;
  float from_ = 0;
  float remaining_ = 0;
  size_t index_ = 0;
  uint32_t pos_ = 0;
  bool entered_ = false;
};

// Multiplies by a constant each sample: falls 60 dB in `seconds`.
class Decay {
 public:
  explicit Decay(double seconds, float start = 1.0f)
      : level_(start), factor_(static_cast<float>(std::pow(0.001, 1.0 / (seconds * kRate)))) {}
  float next() {
    const float v = level_;
    level_ *= factor_;
    return v;
  }

 private:
  float level_ = 1;
  float factor_ = 1;
};

// One-pole low pass; highpass() gives the complement from the same state.
class OnePole {
 public:
  explicit OnePole(float cutoffHz = 1000) { setCutoff(cutoffHz); }
  void setCutoff(float hz) { a_ = 1.0f - std::exp(-kTwoPi * hz / kRate); }
  float lowpass(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }
  float highpass(float x) { return x - lowpass(x); }

 private:
  float a_ = 0;
  float y_ = 0;
};

enum class FilterType { Lowpass, Highpass, Bandpass, Peak, Notch };

// RBJ-cookbook biquad, transposed direct form II. Bandpass has 0 dB gain at its centre.
class Biquad {
 public:
  Biquad() = default;
  Biquad(FilterType type, float hz, float q, float gainDb = 0) { set(type, hz, q, gainDb); }
  void set(FilterType type, float hz, float q, float gainDb = 0);
  float process(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void reset() { z1_ = z2_ = 0; }

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

// Topology-preserving state-variable filter: cheap to retune every sample, so it suits sweeps.
// Resonance rises as q grows; it stays stable at any setting.
class Svf {
 public:
  struct Out {
    float low = 0, band = 0, high = 0;
  };
  explicit Svf(float hz = 1000, float q = 0.707f) { set(hz, q); }
  void set(float hz, float q);
  Out process(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, k_ * v1, x - k_ * v1 - v2};  // band scaled to 0 dB at the centre
  }

 private:
  float k_ = 1.4f, a1_ = 0, a2_ = 0, a3_ = 0;
  float ic1_ = 0, ic2_ = 0;
};

// Two-pole resonator ringing at one frequency: a mode of a bell, blade or plank.
class Resonator {
 public:
  Resonator(float hz, double t60Seconds);
  float process(float x) {
    const float y = b0_ * x + c1_ * y1_ - c2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b0_ = 0, c1_ = 0, c2_ = 0;
  float y1_ = 0, y2_ = 0;
};

// Integer-sample delay with a fixed capacity, read behind the write point.
class DelayLine {
 public:
  explicit DelayLine(size_t capacity) : data_(capacity + 1, 0.0f) {}
  void write(float x) {
    data_[pos_] = x;
    pos_ = pos_ + 1 == data_.size() ? 0 : pos_ + 1;
  }
  float read(size_t delay) const {  // 1 = the last value written
    const size_t n = data_.size();
    return data_[(pos_ + n - delay % n) % n];
  }
  float readFractional(float delay) const;

 private:
  std::vector<float> data_;
  size_t pos_ = 0;
};

// A Schroeder/Moorer reverb: parallel damped combs into series allpasses. process() gives only
// the wet signal; size scales the room, decay sets the comb feedback (0..1).
class Reverb {
 public:
  explicit Reverb(float size = 1.0f, float decay = 0.84f, float damping = 0.3f);
  float process(float x);

 private:
  static constexpr int kCombs = 6;
  static constexpr int kAllpasses = 3;
  struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
  };
  struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
  };
  std::array<Comb, kCombs> combs_;
  std::array<Allpass, kAllpasses> allpasses_;
  float feedback_ = 0.84f;
  float damp_ = 0.3f;
};

// Feedback echo with a darkening repeat: distance and caves.
class Echo {
 public:
  Echo(double seconds, float feedback, float toneHz = 3000)
      : line_(samplesFor(seconds)),
        delay_(samplesFor(seconds)),
        feedback_(feedback),
        tone_(toneHz) {}
  float process(float x) {
    const float d = line_.read(delay_);
    line_.write(x + tone_.lowpass(d) * feedback_);
    return d;
  }

 private:
  DelayLine line_;
  size_t delay_ = 1;
  float feedback_ = 0.4f;
  OnePole tone_;
};

// Karplus-Strong plucked string with an allpass for exact tuning and a noise burst as the pick.
// The delay storage is kept between plucks, so one string can play a whole melody without
// allocating per note.
class PluckedString {
 public:
  PluckedString() : line_(kMaxLength, 0.0f) {}
  // brightness 0..1: how sharp the pick is; decay: seconds to fall 60 dB at the fundamental.
  void pluck(float hz, double decaySeconds, float brightness, Rng& rng);
  float next();

 private:
  static constexpr size_t kMaxLength = 2048;  // down to about 22 Hz
  std::vector<float> line_;
  size_t length_ = 100;
  size_t pos_ = 0;
  float loopGain_ = 0.99f;
  float apCoef_ = 0;
  float apX1_ = 0, apY1_ = 0;
  float last_ = 0;
  float blend_ = 0.5f;
};

// Formants: the resonances that make a buzz into a vowel.
enum class Vowel { A, E, I, O, U };
enum class VoiceKind { Bass, Tenor, Soprano };

struct Formants {
  std::array<float, 5> hz{};
  std::array<float, 5> bandwidth{};
  std::array<float, 5> gain{};
};
Formants formantsOf(Vowel vowel, VoiceKind kind);
Formants mixFormants(const Formants& a, const Formants& b, float t);
Formants scaleFormants(Formants f, float factor);  // bigger or smaller throats

class FormantFilter {
 public:
  explicit FormantFilter(const Formants& f) { set(f); }
  void set(const Formants& f);
  float process(float x) {
    float y = 0;
    for (size_t i = 0; i < bands_.size(); ++i) y += bands_[i].process(x) * gains_[i];
    return y;
  }

 private:
  std::array<Biquad, 5> bands_{};
  std::array<float, 5> gains_{};
};

// A voice: glottal buzz with vibrato and jitter, breath noise, a pitch contour and a vowel glide,
// through a formant filter. The shared source of every cry, groan, bleat and choir note.
struct VoiceParams {
  VoiceKind kind = VoiceKind::Tenor;
  double seconds = 0.5;
  Envelope pitch{150};  // Hz over time
  Envelope amp{0};      // 0..1 over time
  Vowel from = Vowel::A;
  Vowel to = Vowel::A;
  Curve glide = Curve::Smooth;  // vowel motion from `from` to `to` over the whole sound
  float formantScale = 1.0f;
  float vibratoHz = 5.0f;
  float vibratoDepth = 0.01f;  // fraction of pitch
  float jitter = 0.01f;        // random pitch wobble, fraction
  float breath = 0.1f;         // noise mixed into the source
  float roughness = 0.0f;      // subharmonic growl, 0..1
};
Buffer renderVoice(const VoiceParams& p, Rng& rng);

// A struck metal body: a bank of decaying inharmonic modes excited by a short noise tap.
struct MetalParams {
  float baseHz = 800;
  std::vector<float> ratios = {1.0f, 2.76f, 5.40f, 8.93f};
  double t60 = 0.8;
  double tap = 0.002;  // length of the exciting noise burst
  float brightness = 0.5f;
};
Buffer renderMetal(const MetalParams& p, Rng& rng, double seconds);

// Noise shaped by a moving band-pass and an envelope: whooshes, swishes, hisses.
struct WhooshParams {
  double seconds = 0.4;
  Envelope amp{0};
  Envelope centreHz{800};
  float q = 1.2f;
  bool pink = false;
};
Buffer renderWhoosh(const WhooshParams& p, Rng& rng);

// Sine with an FM modulator: bells (inharmonic ratio), growls (low ratio, deep index).
struct FmParams {
  double seconds = 1;
  Envelope carrierHz{440};
  float ratio = 1.4f;
  Envelope index{1};
  Envelope amp{0};
};
Buffer renderFm(const FmParams& p);

// Buffer helpers.
void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);     // grows dst
void mixWrapped(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);  // modulo size
float peakOf(const Buffer& b);
float rmsOf(const Buffer& b);
void scaleBy(Buffer& b, float gain);
void normalize(Buffer& b, float peak);
void fadeIn(Buffer& b, double seconds);   // raised cosine
void fadeOut(Buffer& b, double seconds);  // raised cosine
void removeDc(Buffer& b, float cutoffHz = 15.0f);
void applyReverb(Buffer& b, Reverb& reverb, float wet, double tailSeconds);
// Makes b loop at loopLength: b holds loopLength plus a continuation rendered past the end. The
// start is replaced by that continuation for `hold` samples, then cross-faded back to the original
// over `fade` samples, so the last sample flows into the first exactly. The result has loopLength
// samples. equalPower suits uncorrelated noise; linear suits correlated music.
void foldLoop(Buffer& b, size_t loopLength, size_t hold, size_t fade, bool equalPower);

}  // namespace dusk::sound
