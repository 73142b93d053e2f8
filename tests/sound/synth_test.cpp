/*
 * Tests the synthesis toolkit by rendering short sounds and measuring them instead of comparing
 * stored samples. Pitch comes from counted zero crossings or autocorrelation, level from rmsOf and
 * peakOf, and spectral content from the level left after a bandpass. The helpers at the top make
 * test tones and read pitch; the tests share nothing else. Random sources are built from fixed
 * seeds inside the test that uses them, so results repeat and the tests can run in any order.
 */
#include "sound/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dusk::sound {
namespace {

Buffer sine(float hz, double seconds, float amp = 1.0f) {
  Buffer b(samplesFor(seconds));
  Oscillator o(Wave::Sine);
  for (float& s : b) s = amp * o.next(hz);
  return b;
}

// Only the upward crossing counts, so a cycle scores once. A sample of exactly zero counts as
// positive: -1, 0, 1 gives one crossing, not two.
int risingZeroCrossings(const Buffer& b) {
  int n = 0;
  for (size_t i = 1; i < b.size(); ++i) n += b[i - 1] < 0 && b[i] >= 0;
  return n;
}

// Strongest period by autocorrelation, searched between the given bounds.
float pitchOf(const Buffer& b, size_t from, size_t len, float lowHz, float highHz) {
  // A lag is a period in samples, so the high frequency bound gives the shortest lag. Whole lags
  // limit the precision: at 44100 samples a second, 659.3 Hz falls between lags 66 and 67, and 67
  // reads as 658.2 Hz.
  const auto minLag = static_cast<size_t>(kRate / highHz);
  const auto maxLag = static_cast<size_t>(kRate / lowHz);
  size_t best = minLag;
  double bestScore = -1e30;
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    double score = 0;
    // This reads up to from + len - 1 + maxLag, so the caller must leave at least maxLag samples
    // after the window.
    for (size_t i = from; i < from + len; ++i) score += static_cast<double>(b[i]) * b[i + lag];
    if (score > bestScore) bestScore = score, best = lag;
  }
  return kRate / static_cast<float>(best);
}

TEST(Synth, SineTurnsMatchesTheLibrarySine) {
  for (float t = -3.0f; t <= 3.0f; t += 0.001f) {
    ASSERT_NEAR(sinTurns(t), std::sin(2.0 * 3.14159265358979 * t), 2e-5) << t;
  }
  // Negative input is the case that matters: a truncating cast would turn -0.5 into 0, and
  // wrapping -0.25 would then stay negative.
  EXPECT_EQ(floorFast(-0.5f), -1.0f);
  EXPECT_EQ(floorFast(2.0f), 2.0f);
  EXPECT_EQ(wrapTurns(-0.25f), 0.75f);
}

TEST(Synth, OscillatorsKeepPitchAndRange) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
    SCOPED_TRACE(static_cast<int>(w));
    Buffer b(kSampleRate);
    Oscillator o(w, 0.1f);
    for (float& s : b) s = o.next(441.0f);
    // The buffer lasts one second, so the count equals the frequency; the tolerance covers a cycle
    // cut at either end.
    EXPECT_NEAR(risingZeroCrossings(b), 441, 2);
    EXPECT_LE(peakOf(b), 1.15f);  // band-limiting may ring a little past the edges
    EXPECT_GT(peakOf(b), 0.9f);
  }
}

TEST(Synth, BandLimitedSawHasLessAliasingThanANaiveOne) {
  // A 5 kHz saw's 9th harmonic (45 kHz) folds back to 900 Hz, where no true harmonic lies.
  const float hz = 5000.0f;
  Buffer blep(kSampleRate), naive(kSampleRate);
  Oscillator o(Wave::Saw);
  float phase = 0;
  for (size_t i = 0; i < blep.size(); ++i) {
    blep[i] = o.next(hz);
    naive[i] = 2 * phase - 1;
    phase = wrapTurns(phase + hz / kRate);
  }
  auto at900 = [](const Buffer& b) {
    // Two filters in series keep the strong 5 kHz fundamental from drowning the reading at 900 Hz.
    // They are built anew in each call, so no ringing passes from one measurement to the next.
    Biquad f1(FilterType::Bandpass, 900, 10.0f), f2(FilterType::Bandpass, 900, 10.0f);
    Buffer x = b;
    for (float& s : x) s = f2.process(f1.process(s));
    return rmsOf(x);
  };
  EXPECT_LT(at900(blep), 0.3f * at900(naive));
}

TEST(Synth, NoiseIsSeededBoundedAndColoured) {
  WhiteNoise a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.next();
    EXPECT_EQ(x, b.next());
    differs |= x != c.next();
    ASSERT_GE(x, -1.0f);
    ASSERT_LT(x, 1.0f);
  }
  EXPECT_TRUE(differs);
  // Redder noise moves less from sample to sample relative to its level.
  auto roughness = [](auto&& gen) {
    Buffer x(44100);
    for (float& s : x) s = gen.next();
    double diff = 0;
    for (size_t i = 1; i < x.size(); ++i) diff += std::fabs(x[i] - x[i - 1]);
    // Dividing by the RMS removes loudness, so the three colours compare by smoothness alone.
    return diff / x.size() / rmsOf(x);
  };
  const double white = roughness(WhiteNoise(3));
  const double pink = roughness(PinkNoise(3));
  const double brown = roughness(BrownNoise(3));
  EXPECT_GT(white, pink * 1.5);
  EXPECT_GT(pink, brown * 1.5);
}

TEST(Synth, EnvelopesReachTheirLevelsOnTime) {
  Envelope e(0);
  e.to(1, 0.01).to(0.5f, 0.01, Curve::Exp).hold(0.01).to(0, 0.01, Curve::Smooth);
  // Segments are rounded to samples one by one, hence four times one segment and not
  // samplesFor(0.04).
  ASSERT_EQ(e.length(), 4 * samplesFor(0.01));
  Buffer v(e.length() + 10);
  for (float& s : v) s = e.next();
  const size_t seg = samplesFor(0.01);
  EXPECT_EQ(v[0], 0.0f);
  // Sample seg is the first of the next segment, where the finished one has landed exactly on its
  // target.
  EXPECT_NEAR(v[seg], 1.0f, 1e-6);
  EXPECT_NEAR(v[2 * seg], 0.5f, 1e-6);
  EXPECT_NEAR(v[3 * seg], 0.5f, 1e-6);
  EXPECT_NEAR(v[4 * seg], 0.0f, 1e-6);
  EXPECT_TRUE(e.done());
  EXPECT_EQ(e.next(), 0.0f);
  // Catches a jump where segments join: a linear rise over 441 samples moves only about 0.0023 a
  // step, which leaves room for the steeper curves.
  for (size_t i = 1; i < v.size(); ++i) ASSERT_LE(std::fabs(v[i] - v[i - 1]), 0.01f) << i;
  Envelope p = Envelope::perc(0.001, 0.2);
  float last = 1;
  for (size_t i = 0; i < samplesFor(0.201); ++i) last = p.next();
  EXPECT_LT(last, 0.002f);
}

struct FilterCase {
  FilterType type;
  float cutoff;
  float probeHz;
  float minGainDb, maxGainDb;
};

TEST(Synth, FiltersPassAndStopWhereTheyShould) {
  const FilterCase cases[] = {
      {FilterType::Lowpass, 500, 100, -1, 1},          {FilterType::Lowpass, 500, 8000, -80, -40},
      {FilterType::Highpass, 2000, 12000, -1, 1},      {FilterType::Highpass, 2000, 100, -80, -40},
      {FilterType::Bandpass, 1000, 1000, -0.5f, 0.5f}, {FilterType::Bandpass, 1000, 8000, -80, -15},
      {FilterType::Notch, 1000, 1000, -120, -30},      {FilterType::Peak, 1000, 1000, 5.5f, 6.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at " << c.probeHz);
    Biquad f(c.type, c.cutoff, c.type == FilterType::Bandpass ? 2.0f : 0.707f, 6.0f);
    Buffer x = sine(c.probeHz, 0.5);
    for (float& s : x) s = f.process(s);
    // The first half holds the filter's starting transient, which would blur the steady gain.
    Buffer settled(x.begin() + static_cast<std::ptrdiff_t>(x.size() / 2), x.end());
    // A full-scale sine has an RMS of sqrt(0.5), so 0 dB means unchanged. The floor keeps the
    // logarithm finite: silence reads about -177 dB and fails every minimum in the table.
    const float db = 20 * std::log10(std::max(rmsOf(settled), 1e-9f) / std::sqrt(0.5f));
    EXPECT_GE(db, c.minGainDb);
    EXPECT_LE(db, c.maxGainDb);
  }
  // The state-variable filter's band output is unity at its centre whatever its q.
  for (float q : {0.7f, 5.0f}) {
    Svf svf(1500, q);
    Buffer x = sine(1500, 0.5);
    for (float& s : x) s = svf.process(s).band;
    Buffer settled(x.begin() + static_cast<std::ptrdiff_t>(x.size() / 2), x.end());
    EXPECT_NEAR(rmsOf(settled), std::sqrt(0.5f), 0.02f) << q;
  }
}

TEST(Synth, PluckedStringSoundsItsNoteAndDiesAway) {
  for (float hz : {82.4f, 220.0f, 659.3f}) {
    SCOPED_TRACE(hz);
    // Seeded inside the loop, so one note's result does not depend on the notes before it.
    Rng rng(5);
    PluckedString s;
    s.pluck(hz, 1.0, 0.5f, rng);
    Buffer b(samplesFor(1.5));
    for (float& x : b) x = s.next();
    // The bounds shut out half and double the pitch, since autocorrelation also peaks at twice the
    // true period.
    EXPECT_NEAR(pitchOf(b, 2000, 4000, hz * 0.7f, hz * 1.4f), hz, hz * 0.01f);
    Buffer early(b.begin(), b.begin() + 4410), late(b.end() - 4410, b.end());
    EXPECT_LT(rmsOf(late), rmsOf(early) * 0.01f);  // 60 dB down after its decay time
  }
}

TEST(Synth, VoiceFollowsItsPitchAndVowel) {
  Rng rng(9);
  VoiceParams p;
  p.kind = VoiceKind::Tenor;
  p.seconds = 0.6;
  p.pitch = Envelope(150);
  p.amp = Envelope(1);
  p.vibratoDepth = 0;
  p.jitter = 0;
  p.breath = 0;
  p.from = p.to = Vowel::A;
  Buffer aah = renderVoice(p, rng);
  EXPECT_NEAR(pitchOf(aah, 8000, 8000, 100, 250), 150.0f, 3.0f);
  p.from = p.to = Vowel::U;
  Buffer ooh = renderVoice(p, rng);
  // "aah" opens the mouth: its first formant sits high (650 Hz) where "ooh" has little (350).
  auto band = [](const Buffer& b, float hz) {
    Biquad f(FilterType::Bandpass, hz, 4.0f);
    Buffer x = b;
    for (float& s : x) s = f.process(s);
    // Relative to the whole sound's level, so a louder vowel does not win by loudness.
    return rmsOf(x) / rmsOf(b);
  };
  EXPECT_GT(band(aah, 1050), 2 * band(ooh, 1050));
}

TEST(Synth, ReverbRingsOnAndFades) {
  Reverb r(1.0f, 0.84f, 0.3f);
  Buffer out(samplesFor(3.0));
  // A single unit sample followed by silence makes the output the reverb's impulse response.
  for (size_t i = 0; i < out.size(); ++i) out[i] = r.process(i == 0 ? 1.0f : 0.0f);
  Buffer early(out.begin() + 2000, out.begin() + 12000), late(out.end() - 10000, out.end());
  EXPECT_GT(rmsOf(early), 1e-3f);
  EXPECT_LT(rmsOf(late), rmsOf(early) * 1e-2f);
}

TEST(Synth, FoldLoopContinuesTheEndIntoTheStart) {
  // Brown noise is smooth: any join that is not its own continuation shows as a step.
  const size_t loop = 20000, hold = 1000, fade = 3000;
  Buffer b(loop + hold + fade);
  BrownNoise n(11);
  for (float& s : b) s = n.next();
  // foldLoop works in place, so the expected values need a copy taken first.
  const Buffer original = b;
  foldLoop(b, loop, hold, fade, true);
  ASSERT_EQ(b.size(), loop);
  EXPECT_EQ(b[0], original[loop]);  // the sample that really followed the last one
  EXPECT_EQ(b[hold - 1], original[loop + hold - 1]);
  EXPECT_EQ(b[hold + fade], original[hold + fade]);  // untouched after the cross-fade
  float worst = 0;
  for (size_t i = 1; i < loop; ++i) worst = std::max(worst, std::fabs(b[i] - b[i - 1]));
  // The seam is judged against the largest step inside the loop, so the limit follows the noise's
  // own roughness.
  EXPECT_LE(std::fabs(b[0] - b[loop - 1]), worst);
}

TEST(Synth, WrapLoopKeepsEverySample) {
  Buffer dst(100, 0.0f), src(250, 1.0f);
  mixWrapped(dst, src, 30);
  // Slots 30 to 79 receive three samples and the other fifty two: 150 + 100 = 250. Such small
  // whole numbers are exact in float, so equality is fair.
  float sum = 0;
  for (float s : dst) sum += s;
  EXPECT_EQ(sum, 250.0f);
  EXPECT_EQ(dst[30], 3.0f);  // 30..129, 130..229 and 230..279 wrapped onto 30
  EXPECT_EQ(dst[29], 2.0f);
}

TEST(Synth, BufferHelpers) {
  Buffer b = sine(100, 0.1, 0.3f);
  normalize(b, 0.7f);
  EXPECT_NEAR(peakOf(b), 0.7f, 1e-6);
  fadeIn(b, 0.01);
  fadeOut(b, 0.01);
  EXPECT_EQ(b.front(), 0.0f);
  EXPECT_LT(std::fabs(b.back()), 1e-4f);
  Buffer dst;
  mixInto(dst, b, 10, 0.5f);
  ASSERT_EQ(dst.size(), b.size() + 10);
  EXPECT_EQ(dst[10 + 500], b[500] * 0.5f);
  Buffer silent;
  normalize(silent, 1.0f);  // nothing to scale, nothing to break
  EXPECT_EQ(peakOf(silent), 0.0f);
  // A mean over no samples would be 0/0, and the resulting NaN would fail this comparison.
  EXPECT_EQ(rmsOf(silent), 0.0f);
}

}  // namespace
}  // namespace dusk::sound
