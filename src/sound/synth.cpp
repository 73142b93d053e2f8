/*
 * Turns parameters into float samples: envelopes and filters that step one sample at a time, a
 * reverb, a plucked string, whole-buffer renderers for voice, metal, air and FM, and helpers to
 * mix, level, fade and loop the results. The voice, whoosh and FM renderers copy the envelopes
 * they are given, step them once a sample beside their sources and filters, and return a new
 * Buffer. Randomness comes from the caller's Rng, so one seed gives one result as long as the
 * order of the draws stays the same. The helpers then change such a buffer in place.
 */
#include "sound/synth.h"

#include <algorithm>

namespace dusk::sound {

// ---- Envelope ----

Envelope& Envelope::to(float level, double seconds, Curve curve) {
  Segment s;
  s.target = level;
  // At least one sample, so a segment of zero seconds still lands on its target and the divisions
  // by length stay defined.
  s.length = static_cast<uint32_t>(std::max<size_t>(1, samplesFor(seconds)));
  s.curve = curve;
  // The factor that shrinks the remaining distance to a thousandth (-60 dB) over the segment. For
  // 1000 samples it is about 0.9931; next() closes the last 0.1% by snapping to the target.
  s.ratio = static_cast<float>(std::pow(0.001, 1.0 / s.length));
  segments_.push_back(s);
  return *this;
}

// The hold comes after the decay, at the sustain level, so the whole lasts attack + decay + hold +
// release.
Envelope Envelope::adsr(double attack, double decay, float sustain, double hold, double release) {
  Envelope e(0);
  e.to(1, attack, Curve::Linear)
      .to(sustain, decay, Curve::Exp)
      .hold(hold)
      .to(0, release, Curve::Exp);
  return e;
}

Envelope Envelope::perc(double attack, double decay, float peak) {
  Envelope e(0);
  e.to(peak, attack, Curve::Smooth).to(0, decay, Curve::Exp);
  return e;
}

size_t Envelope::length() const {
  size_t n = 0;
  for (const auto& s : segments_) n += s.length;
  return n;
}

// Fixes where a segment starts, which is wherever the last one ended, so levels join without a
// jump. remaining_ is the signed distance to the target, which the Exp curve shrinks.
void Envelope::enter() {
  entered_ = true;
  from_ = level_;
  if (index_ < segments_.size()) remaining_ = from_ - segments_[index_].target;
}

// Returns the level from before this step, so the starting level is heard first: a linear rise
// from 0 to 1 over four samples gives 0, 0.25, 0.5, 0.75, then 1.
float Envelope::next() {
  if (!entered_) enter();
  const float out = level_;
  // Past the last segment the level simply holds, so a renderer may run longer than its envelope.
  if (index_ >= segments_.size()) return out;
  const Segment& s = segments_[index_];
  ++pos_;
  const float u = static_cast<float>(pos_) / static_cast<float>(s.length);
  switch (s.curve) {
    case Curve::Linear:
      level_ = from_ + (s.target - from_) * u;
      break;
    case Curve::Exp:
      remaining_ *= s.ratio;
      level_ = s.target + remaining_;
      break;
    case Curve::Smooth:
      level_ = from_ + (s.target - from_) * (0.5f - 0.5f * cosTurns(u * 0.5f));
      break;
  }
  // Landing exactly on the target drops rounding drift and the rest of the Exp curve before the
  // next segment takes its start from level_.
  if (pos_ >= s.length) {
    level_ = s.target;
    ++index_;
    pos_ = 0;
    enter();
  }
  return out;
}

// ---- Filters ----

void Biquad::set(FilterType type, float hz, float q, float gainDb) {
  // The cutoff must stay below half the sample rate, where sin(w0) and with it alpha would reach
  // zero. Only coefficients are written here, so the filter's memory survives a retune in
  // mid-sound.
  hz = std::clamp(hz, 5.0f, kRate * 0.49f);
  q = std::max(q, 0.05f);
  // Worked out in double because at low cutoffs cos(w0) is so near 1 that 1 - cw would lose most
  // of its digits in float.
  const double w0 = 2.0 * 3.14159265358979 * hz / kSampleRate;
  const double cw = std::cos(w0), sw = std::sin(w0);
  const double alpha = sw / (2.0 * q);
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = -2 * cw, a2 = 1 - alpha;
  a0 = 1 + alpha;
  switch (type) {
    case FilterType::Lowpass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      break;
    case FilterType::Highpass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      break;
    case FilterType::Bandpass:
      // Scaled for unit gain at the centre whatever the q, so a narrower band does not get louder
      // there.
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
    case FilterType::Notch:
      b0 = 1, b1 = -2 * cw, b2 = 1;
      break;
    case FilterType::Peak: {
      // Divided by 40, not 20, because the boost is split between numerator and denominator: +6 dB
      // gives a = 1.41, and the centre gain is a * a, about 2. The other types ignore gainDb.
      const double a = std::pow(10.0, gainDb / 40.0);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a2 = 1 - alpha / a;
      break;
    }
  }
  b0_ = static_cast<float>(b0 / a0);
  b1_ = static_cast<float>(b1 / a0);
  b2_ = static_cast<float>(b2 / a0);
  a1_ = static_cast<float>(a1 / a0);
  a2_ = static_cast<float>(a2 / a0);
}

// The tangent makes up for the frequency warping of the digital filter, and it climbs steeply
// towards half the sample rate, hence the clamp at 0.45. k_ is the damping: a higher q means less
// of it and a sharper peak.
void Svf::set(float hz, float q) {
  hz = std::clamp(hz, 5.0f, kRate * 0.45f);
  const float g = std::tan(kPi * hz / kRate);
  k_ = 1.0f / std::max(q, 0.05f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Resonator::Resonator(float hz, double t60Seconds) {
  hz = std::clamp(hz, 5.0f, kRate * 0.49f);
  const double w = 2.0 * 3.14159265358979 * hz / kSampleRate;
  // The decay per sample that leaves a thousandth after t60Seconds. It stays below 1, so the
  // ringing dies away; the floor on the time avoids a division by zero.
  const double r = std::pow(0.001, 1.0 / (std::max(t60Seconds, 0.001) * kSampleRate));
  b0_ = static_cast<float>(std::sin(w));  // a unit impulse rings at unit amplitude
  c1_ = static_cast<float>(2 * r * std::cos(w));
  c2_ = static_cast<float>(r * r);
}

// Blends the two neighbouring samples: a delay of 10.25 is 0.75 of read(10) plus 0.25 of read(11).
// Delays under one sample count as one, and there is no upper limit here, so the line must reach
// one sample past the longest delay asked for.
float DelayLine::readFractional(float delay) const {
  const float d = std::max(delay, 1.0f);
  const auto whole = static_cast<size_t>(d);
  const float frac = d - static_cast<float>(whole);
  return read(whole) * (1 - frac) + read(whole + 1) * frac;
}

// ---- Reverb ----

Reverb::Reverb(float size, float decay, float damping) : feedback_(decay), damp_(damping) {
  // Mutually prime lengths (after Freeverb) so the echoes never line up into a buzz.
  constexpr std::array<int, kCombs> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491};
  constexpr std::array<int, kAllpasses> kAllpassLengths = {556, 441, 341};
  for (int i = 0; i < kCombs; ++i) {
    // The floor of eight keeps a tiny size from giving an empty buffer, which process() would read
    // and write at position 0.
    combs_[i].buf.assign(std::max<size_t>(8, static_cast<size_t>(kCombLengths[i] * size)), 0.0f);
  }
  for (int i = 0; i < kAllpasses; ++i) {
    allpasses_[i].buf.assign(std::max<size_t>(8, static_cast<size_t>(kAllpassLengths[i] * size)),
                             0.0f);
  }
}

// Six combs in parallel build the decaying echoes, then three allpasses in series smear them into
// a dense wash. Only the wet sound is returned; the caller adds the dry.
float Reverb::process(float x) {
  const float in = x * 0.15f;
  float sum = 0;
  for (auto& c : combs_) {
    const float out = c.buf[c.pos];
    // A lowpass inside the feedback loop: the higher the damping, the faster the top fades on each
    // trip round. The feedback has to stay below 1 or the tail would not die away.
    c.store = out * (1 - damp_) + c.store * damp_;
    c.buf[c.pos] = in + c.store * feedback_;
    if (++c.pos == c.buf.size()) c.pos = 0;
    sum += out;
  }
  for (auto& a : allpasses_) {
    const float b = a.buf[a.pos];
    const float out = b - sum;
    a.buf[a.pos] = sum + b * 0.5f;
    if (++a.pos == a.buf.size()) a.pos = 0;
    sum = out;
  }
  return sum;
}

// ---- Plucked string ----

void PluckedString::pluck(float hz, double decaySeconds, float brightness, Rng& rng) {
  brightness = std::clamp(brightness, 0.0f, 1.0f);
  // The weight of the previous sample in the loop's averaging filter: 0.5 for the dullest string,
  // 0.25 for the brightest, which loses its top more slowly.
  blend_ = 0.5f - 0.25f * brightness;
  // One trip round the loop must last one period. The averaging filter already delays low
  // frequencies by about blend_ samples, so that comes off before the rest is split between the
  // line and the allpass.
  double period = kRate / std::max(hz, 25.0f) - blend_;
  auto whole = static_cast<size_t>(period);
  double frac = period - static_cast<double>(whole);
  // A fraction near zero would put the allpass coefficient near 1, where it settles slowly and
  // rings. Borrowing a whole sample avoids this: a period of 100.04 becomes 99 + 1.04, with a
  // coefficient of about -0.02.
  if (frac < 0.1) {
    whole -= 1;
    frac += 1;
  }
  length_ = std::clamp<size_t>(whole, 2, kMaxLength);
  apCoef_ = static_cast<float>((1 - frac) / (1 + frac));
  // Applied once a period, so the decay spans decaySeconds * hz trips: 2 s at 110 Hz is 220 trips
  // at about 0.969 each, ending at a thousandth.
  loopGain_ = static_cast<float>(std::pow(0.001, 1.0 / (std::max(decaySeconds, 0.05) * hz)));
  // The pick: a burst of noise, darker for a soft pick, shaped like a string pulled at one point.
  OnePole tone(300.0f + 9000.0f * brightness * brightness);
  float mean = 0;
  for (size_t i = 0; i < length_; ++i) {
    line_[i] = tone.lowpass(rng.bipolar());
    mean += line_[i];
  }
  // Averaging does not weaken a steady offset, which would fade only by loopGain_ a trip, so the
  // mean comes off before the burst is shaped.
  mean /= static_cast<float>(length_);
  float peak = 1e-6f;
  for (size_t i = 0; i < length_; ++i) {
    const float shape = sinTurns(0.5f * static_cast<float>(i) / static_cast<float>(length_));
    line_[i] = (line_[i] - mean) * (0.35f + 0.65f * shape);
    peak = std::max(peak, std::fabs(line_[i]));
  }
  // The loudest sample becomes 1, so soft and bright picks start at the same peak though their
  // filters pass different amounts of noise.
  for (size_t i = 0; i < length_; ++i) line_[i] /= peak;
  pos_ = 0;
  last_ = 0;
  apX1_ = apY1_ = 0;
}

float PluckedString::next() {
  const float out = line_[pos_];
  // Each sample read is damped, averaged with the one before, delayed by the allpass's fraction
  // and written back to the same slot, to be heard again a period later.
  const float filtered = loopGain_ * ((1 - blend_) * out + blend_ * last_);
  last_ = out;
  const float y = apCoef_ * filtered + apX1_ - apCoef_ * apY1_;
  apX1_ = filtered;
  apY1_ = y;
  line_[pos_] = y;
  if (++pos_ >= length_) pos_ = 0;
  return out;
}

// ---- Formants ----

namespace {

struct FormantRow {
  VoiceKind kind;
  Vowel vowel;
  Formants f;
};

// Measured vowel resonances of sung voices (frequency, bandwidth, level in dB).
const std::array<FormantRow, 15>& formantTable() {
  // clang-format off
  static const std::array<FormantRow, 15> kTable = {{
      {VoiceKind::Bass, Vowel::A, {{600, 1040, 2250, 2450, 2750}, {60, 70, 110, 120, 130}, {0, -7, -9, -9, -20}}},
      {VoiceKind::Bass, Vowel::E, {{400, 1620, 2400, 2800, 3100}, {40, 80, 100, 120, 120}, {0, -12, -9, -12, -18}}},
      {VoiceKind::Bass, Vowel::I, {{250, 1750, 2600, 3050, 3340}, {60, 90, 100, 120, 120}, {0, -30, -16, -22, -28}}},
      {VoiceKind::Bass, Vowel::O, {{400, 750, 2400, 2600, 2900}, {40, 80, 100, 120, 120}, {0, -11, -21, -20, -40}}},
      {VoiceKind::Bass, Vowel::U, {{350, 600, 2400, 2675, 2950}, {40, 80, 100, 120, 120}, {0, -20, -32, -28, -36}}},
      {VoiceKind::Tenor, Vowel::A, {{650, 1080, 2650, 2900, 3250}, {80, 90, 120, 130, 140}, {0, -6, -7, -8, -22}}},
      {VoiceKind::Tenor, Vowel::E, {{400, 1700, 2600, 3200, 3580}, {70, 80, 100, 120, 120}, {0, -14, -12, -14, -20}}},
      {VoiceKind::Tenor, Vowel::I, {{290, 1870, 2800, 3250, 3540}, {40, 90, 100, 120, 120}, {0, -15, -18, -20, -30}}},
      {VoiceKind::Tenor, Vowel::O, {{400, 800, 2600, 2800, 3000}, {40, 80, 100, 120, 120}, {0, -10, -12, -12, -26}}},
      {VoiceKind::Tenor, Vowel::U, {{350, 600, 2700, 2900, 3300}, {40, 60, 100, 120, 120}, {0, -20, -17, -14, -26}}},
      {VoiceKind::Soprano, Vowel::A, {{800, 1150, 2900, 3900, 4950}, {80, 90, 120, 130, 140}, {0, -6, -32, -20, -50}}},
      {VoiceKind::Soprano, Vowel::E, {{350, 2000, 2800, 3600, 4950}, {60, 100, 120, 150, 200}, {0, -20, -15, -40, -56}}},
      {VoiceKind::Soprano, Vowel::I, {{270, 2140, 2950, 3900, 4950}, {60, 90, 100, 120, 120}, {0, -12, -26, -26, -44}}},
      {VoiceKind::Soprano, Vowel::O, {{450, 800, 2830, 3800, 4950}, {40, 80, 100, 120, 120}, {0, -11, -22, -22, -50}}},
      {VoiceKind::Soprano, Vowel::U, {{325, 700, 2700, 3800, 4950}, {50, 60, 170, 180, 200}, {0, -16, -35, -40, -60}}},
  }};
  // clang-format on
  return kTable;
}

}  // namespace

Formants formantsOf(Vowel vowel, VoiceKind kind) {
  for (const auto& row : formantTable()) {
    if (row.kind == kind && row.vowel == vowel) return row.f;
  }
  // A pair without a row falls back to the first one, the bass A.
  return formantTable()[0].f;
}

// Levels are mixed in decibels, so a glide sounds even: halfway between -6 and -20 is -13 dB. t is
// not clamped.
Formants mixFormants(const Formants& a, const Formants& b, float t) {
  Formants out;
  for (size_t i = 0; i < out.hz.size(); ++i) {
    out.hz[i] = a.hz[i] + (b.hz[i] - a.hz[i]) * t;
    out.bandwidth[i] = a.bandwidth[i] + (b.bandwidth[i] - a.bandwidth[i]) * t;
    out.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * t;
  }
  return out;
}

// Frequencies and bandwidths scale together, which keeps each band's sharpness. A factor above 1
// sounds like a smaller throat, below 1 like a larger one.
Formants scaleFormants(Formants f, float factor) {
  for (auto& hz : f.hz) hz *= factor;
  for (auto& bw : f.bandwidth) bw *= factor;
  return f;
}

void FormantFilter::set(const Formants& f) {
  for (size_t i = 0; i < bands_.size(); ++i) {
    // Sharpness is frequency over bandwidth, so 600 Hz with 60 Hz gives q = 10.
    bands_[i].set(FilterType::Bandpass, f.hz[i], f.hz[i] / std::max(f.bandwidth[i], 10.0f));
    gains_[i] = dbToGain(f.gain[i]);
  }
}

// ---- Voice ----

Buffer renderVoice(const VoiceParams& p, Rng& rng) {
  const size_t n = samplesFor(p.seconds);
  Buffer out(n, 0.0f);
  // Stepping an envelope changes it, so copies are used and the same params can render again.
  Envelope pitch = p.pitch;
  Envelope amp = p.amp;
  const Formants from = scaleFormants(formantsOf(p.from, p.kind), p.formantScale);
  const Formants to = scaleFormants(formantsOf(p.to, p.kind), p.formantScale);
  FormantFilter formant(from);
  // The starting phases and the noise seed are drawn from rng in this order; moving a line changes
  // the sound a seed gives.
  Oscillator buzz(Wave::Saw, rng.uniform());
  Oscillator sub(Wave::Sine, rng.uniform());
  WhiteNoise noise(rng.bits());
  OnePole jitterSmooth(18.0f);
  OnePole flutterSmooth(35.0f);
  OnePole tilt(2200.0f);
  float vibPhase = rng.uniform();
  constexpr size_t kControl = 64;
  for (size_t i = 0; i < n; ++i) {
    // Retuning the bands costs trigonometry for each one, so a glide moves them only every 64
    // samples, and a steady vowel keeps the tuning set at the start.
    if (i % kControl == 0 && p.from != p.to) {
      const float u = static_cast<float>(i) / static_cast<float>(n);
      // The Exp glide moves early, 63% of the way after a quarter of the time, and ends at about
      // 98%, just short of the second vowel.
      const float t = p.glide == Curve::Smooth ? 0.5f - 0.5f * cosTurns(u * 0.5f)
                      : p.glide == Curve::Exp  ? 1.0f - std::exp(-4.0f * u)
                                               : u;
      formant.set(mixFormants(from, to, t));
    }
    const float wob = jitterSmooth.lowpass(noise.next()) * 4.0f;
    vibPhase = advanceTurns(vibPhase, p.vibratoHz / kRate);
    const float f0 = pitch.next() * (1.0f + p.vibratoDepth * sinTurns(vibPhase) + p.jitter * wob);
    float src = tilt.lowpass(buzz.next(f0));
    if (p.roughness > 0) {
      const float flutter = flutterSmooth.lowpass(noise.next()) * 3.0f;
      // A sine at half the pitch makes alternate cycles louder and softer, which is heard as a
      // growl; the slow noise keeps it irregular.
      src *= 1.0f + p.roughness * (0.8f * sub.next(f0 * 0.5f) + flutter);
    }
    src = src * (1.0f - p.breath) + noise.next() * p.breath * 0.6f;
    out[i] = formant.process(src) * amp.next();
  }
  return out;
}

// ---- Metal, whoosh, FM ----

Buffer renderMetal(const MetalParams& p, Rng& rng, double seconds) {
  const size_t n = samplesFor(seconds);
  Buffer out(n, 0.0f);
  WhiteNoise noise(rng.bits());
  const size_t tap = std::max<size_t>(1, samplesFor(p.tap));
  Buffer excite(tap);
  for (size_t i = 0; i < tap; ++i) {
    // The half-sample offset centres the half-sine window, so even a tap of one sample strikes at
    // full strength instead of at zero.
    excite[i] = noise.next() * sinTurns(0.5f * (static_cast<float>(i) + 0.5f) / tap);
  }
  float gain = 1.0f;
  for (float ratio : p.ratios) {
    const float hz = p.baseHz * ratio * (1.0f + 0.004f * rng.bipolar());
    // Stops at the first mode too high to play, so the ratios must run from low to high or
    // playable ones after it are lost.
    if (hz > kRate * 0.45f) break;
    // Higher modes die sooner: a ratio of 4 rings half as long as a ratio of 1.
    Resonator mode(hz, p.t60 / std::sqrt(std::max(ratio, 0.2f)));
    for (size_t i = 0; i < n; ++i) out[i] += mode.process(i < tap ? excite[i] : 0.0f) * gain;
    // Each mode is quieter than the last by a factor set by brightness; at 0.5 the gains run 1,
    // 0.65, 0.42.
    gain *= 0.35f + 0.6f * p.brightness;
  }
  return out;
}

Buffer renderWhoosh(const WhooshParams& p, Rng& rng) {
  const size_t n = samplesFor(p.seconds);
  Buffer out(n, 0.0f);
  Envelope amp = p.amp;
  Envelope centre = p.centreHz;
  WhiteNoise white(rng.bits());
  PinkNoise pink(rng.bits());
  Svf band(centre.lastLevel(), p.q);
  for (size_t i = 0; i < n; ++i) {
    const float c = centre.next();
    // The envelope steps every sample to keep its time, but the filter follows it only every
    // eighth, which saves most of the tangents.
    if (i % 8 == 0) band.set(c, p.q);
    out[i] = band.process(p.pink ? pink.next() * 2.0f : white.next()).band * amp.next();
  }
  return out;
}

Buffer renderFm(const FmParams& p) {
  const size_t n = samplesFor(p.seconds);
  Buffer out(n, 0.0f);
  Envelope carrier = p.carrierHz;
  Envelope index = p.index;
  Envelope amp = p.amp;
  float cPhase = 0, mPhase = 0;
  for (size_t i = 0; i < n; ++i) {
    const float hz = carrier.next();
    // The index is in radians, as is usual for FM, and the phases are in turns, hence the
    // division: an index of 2 swings the carrier by about 0.32 of a turn.
    const float mod = sinTurns(mPhase) * index.next() * (1.0f / kTwoPi);
    out[i] = sinTurns(cPhase + mod) * amp.next();
    cPhase += hz / kRate;
    mPhase += hz * p.ratio / kRate;
    cPhase = wrapTurns(cPhase);  // the modulator may run several turns a sample
    mPhase = wrapTurns(mPhase);
  }
  return out;
}

// ---- Buffer helpers ----

void mixInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
  // The destination grows to fit, so nothing of the source is cut off.
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

// For loops: what runs past the end carries on from the start and the length stays as it is. In
// 1000 samples, an offset of 1990 starts at 990 and wraps after ten.
void mixWrapped(Buffer& dst, const Buffer& src, size_t offset, float gain) {
  if (dst.empty()) return;
  size_t j = offset % dst.size();
  for (float s : src) {
    dst[j] += s * gain;
    if (++j == dst.size()) j = 0;
  }
}

float peakOf(const Buffer& b) {
  float p = 0;
  for (float s : b) p = std::max(p, std::fabs(s));
  return p;
}

float rmsOf(const Buffer& b) {
  if (b.empty()) return 0;
  double sum = 0;
  for (float s : b) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b.size())));
}

void scaleBy(Buffer& b, float gain) {
  for (float& s : b) s *= gain;
}

void normalize(Buffer& b, float peak) {
  const float p = peakOf(b);
  // A silent buffer is left alone rather than divided by a peak of zero.
  if (p > 1e-9f) scaleBy(b, peak / p);
}

void fadeIn(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), samplesFor(seconds));
  for (size_t i = 0; i < n; ++i) {
    b[i] *= 0.5f - 0.5f * cosTurns(0.5f * static_cast<float>(i) / static_cast<float>(n));
  }
}

// The mirror of fadeIn: the very last sample becomes zero. A fade longer than the buffer shrinks
// to fit it.
void fadeOut(Buffer& b, double seconds) {
  const size_t n = std::min(b.size(), samplesFor(seconds));
  for (size_t i = 0; i < n; ++i) {
    b[b.size() - 1 - i] *=
        0.5f - 0.5f * cosTurns(0.5f * static_cast<float>(i) / static_cast<float>(n));
  }
}

void removeDc(Buffer& b, float cutoffHz) {
  OnePole lp(cutoffHz);
  for (float& s : b) s = lp.highpass(s);
}

void applyReverb(Buffer& b, Reverb& reverb, float wet, double tailSeconds) {
  // Lengthened first, so the reverb runs on through the added silence and its tail is kept.
  b.resize(b.size() + samplesFor(tailSeconds), 0.0f);
  for (float& s : b) s += wet * reverb.process(s);
}

// Makes the end run into the start by laying what followed the loop over its head. With a loop of
// 1000, a hold of 100 and a fade of 200, samples 0 to 99 become the old 1000 to 1099, and 100 to
// 299 blend from the old 1100 to 1299 into the original head. Hold and fade together must fit in
// the loop, or the final resize cuts the blend short.
void foldLoop(Buffer& b, size_t loopLength, size_t hold, size_t fade, bool equalPower) {
  b.resize(std::max(b.size(), loopLength + hold + fade), 0.0f);
  for (size_t i = 0; i < hold; ++i) b[i] = b[loopLength + i];
  for (size_t i = 0; i < fade; ++i) {
    const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
    // Equal power (0.707 each halfway) keeps the loudness of unrelated material such as noise; the
    // linear fade (0.5 each) suits two sides that match, which would otherwise swell in the
    // middle.
    const float tail = equalPower ? cosTurns(0.25f * u) : 1.0f - u;
    const float head = equalPower ? sinTurns(0.25f * u) : u;
    const size_t j = hold + i;
    b[j] = b[loopLength + j] * tail + b[j] * head;
  }
  b.resize(loopLength);
}

}  // namespace dusk::sound
