// The theme: sixteen bars in D minor at 64 beats a minute, exactly one minute long.
//   bars 1-4   A    drone, harp, lute melody, a soft pulse, a low hum
//   bars 5-8   A'   the choir ("ooh") and the frame drum join
//   bars 9-12  B    the melody climbs, the choir opens to "aah", the drum fills out
//   bars 13-16 A''  the first tune returns and settles, leaving room to begin again
// Looping: every note is scheduled at its time and again one loop later when that falls inside
// the rendered continuation; the sustained drone and every slow modulation complete whole cycles
// per loop (their phases come from the sample index). The start is then replaced by the
// continuation, where the previous pass still rings, and cross-faded back once those tails have
// died away. The last sample flows into the first exactly.

#include <algorithm>

#include "sound/recipes.h"

namespace dusk::sound {

namespace {

constexpr double kBeat = 60.0 / 64.0;
constexpr double kBar = 4 * kBeat;
constexpr double kEighth = kBeat / 2;
constexpr int kBars = 16;
static_assert(kBars * kBar == kThemeSeconds);
constexpr double kHoldSeconds = 4.0;  // longer than any tail, so the cross-fade hides nothing
constexpr double kFadeSeconds = 1.0;

struct Chord {
  int root;                  // MIDI note of the harp's bass
  std::array<int, 3> choir;  // close, low voicing
};
constexpr Chord kDm{50, {50, 53, 57}}, kC{48, {48, 52, 55}}, kBb{46, {46, 50, 53}},
    kA{45, {45, 49, 52}}, kF{41, {41, 48, 53}}, kGm{43, {43, 46, 50}};

// One chord per half bar.
constexpr std::array<Chord, kBars* 2> kHarmony = {kDm, kDm, kC, kC, kBb, kBb, kA,  kA,    // A
                                                  kDm, kDm, kC, kC, kBb, kA,  kDm, kDm,   // A'
                                                  kBb, kBb, kF, kF, kGm, kGm, kA,  kA,    // B
                                                  kDm, kDm, kC, kC, kGm, kA,  kDm, kDm};  // A''

struct Note {
  int midi;     // 0 rests
  int eighths;  // length
};
// The lute's tune, bar by bar; each bar sums to eight eighths.
const std::vector<std::vector<Note>>& melody() {
  static const std::vector<std::vector<Note>> kTune = {
      {{69, 2}, {74, 2}, {72, 1}, {74, 1}, {69, 2}},
      {{67, 2}, {72, 2}, {70, 1}, {69, 1}, {67, 2}},
      {{65, 2}, {70, 2}, {69, 1}, {67, 1}, {65, 1}, {67, 1}},
      {{64, 2}, {69, 1}, {67, 1}, {69, 4}},
      {{69, 2}, {74, 2}, {76, 1}, {77, 1}, {76, 1}, {74, 1}},
      {{72, 2}, {67, 2}, {76, 1}, {74, 1}, {72, 2}},
      {{70, 2}, {74, 1}, {72, 1}, {69, 2}, {73, 2}},
      {{74, 6}, {0, 2}},
      {{77, 2}, {74, 2}, {70, 1}, {72, 1}, {74, 2}},
      {{72, 2}, {69, 2}, {65, 1}, {67, 1}, {69, 2}},
      {{70, 2}, {74, 2}, {79, 2}, {77, 1}, {76, 1}},
      {{76, 4}, {73, 2}, {69, 2}},
      {{69, 2}, {74, 2}, {77, 1}, {76, 1}, {74, 2}},
      {{67, 2}, {72, 2}, {76, 1}, {74, 1}, {72, 2}},
      {{70, 2}, {67, 1}, {70, 1}, {69, 2}, {73, 2}},
      {{74, 4}, {62, 4}},
  };
  return kTune;
}

class ThemeRender {
 public:
  explicit ThemeRender(Rng& rng)
      : loop_(samplesFor(kThemeSeconds)),
        total_(loop_ + samplesFor(kHoldSeconds + kFadeSeconds) + samplesFor(0.5)),
        rng_(rng.bits()) {}

  // The parts are independent, each with its own generator. They are rendered one after
  // another, each added into the dry mix and the hall's send and then dropped, so no more than
  // one part is held beside the two sums.
  Buffer render() {
    Rng harpRng = rng_.fork(1), luteRng = rng_.fork(2), choirRng = rng_.fork(3);
    Rng drumRng = rng_.fork(4);
    Buffer dry(total_, 0.0f), send(total_, 0.0f);
    // The lute leads; the drone and the choir sit under it. Added in this order, part by part.
    const auto add = [&](const Buffer& part, float toDry, float toSend) {
      for (size_t i = 0; i < total_; ++i) {
        dry[i] += toDry * part[i];
        send[i] += toSend * part[i];
      }
    };
    add(renderDrone(), 0.11f, 0.04f);
    add(renderHarp(harpRng), 0.4f, 0.35f);
    add(renderLute(luteRng), 1.1f, 0.8f);
    add(renderChoir(choirRng), 0.17f, 0.2f);
    add(renderDrum(drumRng), 0.45f, 0.2f);
    Reverb hall(1.3f, 0.86f, 0.4f);
    for (size_t i = 0; i < total_; ++i) dry[i] += 0.9f * hall.process(send[i]);
    send = {};
    foldLoop(dry, loop_, samplesFor(kHoldSeconds), samplesFor(kFadeSeconds), false);
    return dry;
  }

  // Calls fn(start) for a note at `seconds` and again a loop later if that is still rendered.
  template <typename Fn>
  void everyPass(double seconds, Fn&& fn) const {
    const size_t start = samplesFor(seconds);
    fn(start);
    if (start + loop_ < total_) fn(start + loop_);
  }

  // A phase that completes `cycles` whole turns per loop, counted in integers so the sample a
  // loop later has exactly the same phase.
  class LoopPhase {
   public:
    LoopPhase(uint64_t cycles, size_t loop, float offset = 0)
        : step_(cycles % loop),
          loop_(loop),
          inv_(1.0f / static_cast<float>(loop)),
          offset_(wrapTurns(offset)) {}
    float next() {
      float p = static_cast<float>(acc_) * inv_ + offset_;
      if (p >= 1.0f) p -= 1.0f;
      acc_ += step_;
      if (acc_ >= loop_) acc_ -= loop_;
      return p;
    }
    float step() const { return static_cast<float>(step_) * inv_; }

   private:
    uint64_t acc_ = 0;
    uint64_t step_ = 0;
    uint64_t loop_ = 1;
    float inv_ = 1;
    float offset_ = 0;
  };

  // D and A, a hurdy-gurdy's low fifth, under a filter that slowly opens and closes. The strings
  // repeat every bar (whole cycles per bar), so one bar is rendered and laid end to end.
  Buffer renderDrone() const {
    const size_t bar = samplesFor(kBar);
    const auto perBar = [](double hz) { return static_cast<uint64_t>(std::llround(hz * kBar)); };
    struct Voice {
      LoopPhase phase;
      Wave wave;
      float gain;
    };
    std::array<Voice, 5> voices = {
        {{LoopPhase(perBar(midiToHz(38) - 0.13), bar), Wave::Saw, 0.5f},
         {LoopPhase(perBar(midiToHz(38) + 0.13), bar, 0.3f), Wave::Saw, 0.5f},
         {LoopPhase(perBar(midiToHz(45) - 0.13), bar, 0.6f), Wave::Saw, 0.35f},
         {LoopPhase(perBar(midiToHz(45) + 0.27), bar, 0.1f), Wave::Saw, 0.35f},
         {LoopPhase(perBar(midiToHz(50)), bar), Wave::Triangle, 0.4f}}};
    Buffer strings(bar, 0.0f);
    for (float& x : strings) {
      for (auto& v : voices)
        x += v.gain * Oscillator::shape(v.wave, v.phase.next(), v.phase.step());
    }
    LoopPhase sweep(4, loop_, -0.25f);
    LoopPhase breath(8, loop_);
    Buffer out(total_, 0.0f);
    Svf filter(500, 1.3f);
    float swell = 1.0f;
    for (size_t i = 0, j = 0; i < total_; ++i, j = j + 1 == bar ? 0 : j + 1) {
      const float s = sweep.next();
      const float b = breath.next();
      if (i % 32 == 0) {
        filter.set(260 + 420 * (0.5f + 0.5f * sinTurns(s)), 1.3f);
        swell = 0.8f + 0.2f * sinTurns(b);
      }
      out[i] = filter.process(strings[j]).low * swell;
    }
    return out;
  }

  // A lute doubles each course: two strings a hair apart in tune and time. A harp has one.
  void pluck(Buffer& dst, size_t start, float midi, double ring, float amp, float brightness,
             int strings, Rng& rng) const {
    for (int course = 0; course < strings; ++course) {
      PluckedString string;
      const float hz = midiToHz(midi) * (course ? 1.0012f : 1.0f);
      string.pluck(hz, 1.4 + 2.0 * (72 - midi) / 36.0 + 0.8, brightness, rng);
      const size_t begin = start + (course ? samplesFor(0.007) : 0);
      const size_t len = samplesFor(ring);
      const size_t release = samplesFor(0.25);
      const float gain = amp * (strings == 1 ? 1.0f : course ? 0.45f : 0.65f);
      for (size_t i = 0; i < len && begin + i < dst.size(); ++i) {
        float g = gain;
        if (i + release > len) {
          const float u = static_cast<float>(len - i) / static_cast<float>(release);
          g *= u * u;
        }
        dst[begin + i] += string.next() * g;
      }
    }
  }

  // The harp rolls open fifths under each chord: thinner in the first phrase.
  Buffer renderHarp(Rng rng) const {
    Buffer harp(total_, 0.0f);
    for (int half = 0; half < kBars * 2; ++half) {
      const int r = kHarmony[half].root;
      const std::array<int, 4> figure = {r, r + 7, r + 12, r + 7};
      for (int k = 0; k < 4; ++k) {
        if (half < 8 && k % 2 == 1) continue;
        const double t = half * (kBar / 2) + k * kEighth + rng.range(-0.006f, 0.006f);
        const float amp = (k == 0 ? 0.9f : 0.65f) * rng.range(0.85f, 1.0f);
        everyPass(std::max(0.0, t), [&](size_t s) {
          pluck(harp, s, static_cast<float>(figure[k]), 1.5, amp, 0.35f, 1, rng);
        });
      }
    }
    return harp;
  }

  Buffer renderLute(Rng rng) const {
    Buffer lute(total_, 0.0f);
    const auto& tune = melody();
    for (int bar = 0; bar < kBars; ++bar) {
      int eighth = 0;
      for (const Note& n : tune[bar]) {
        if (n.midi > 0) {
          const double t = bar * kBar + eighth * kEighth + rng.range(0.0f, 0.01f);
          const double ring = std::max(0.9, n.eighths * kEighth + 0.5);
          const float accent = eighth == 0 ? 1.0f : eighth % 2 == 0 ? 0.85f : 0.72f;
          const float amp = accent * rng.range(0.9f, 1.0f) * (bar >= 8 && bar < 12 ? 1.05f : 1.0f);
          everyPass(t, [&](size_t s) {
            pluck(lute, s, static_cast<float>(n.midi), ring, amp, 0.62f, 2, rng);
          });
        }
        eighth += n.eighths;
      }
    }
    luteBody(lute);
    return lute;
  }

  // A wooden lute body: a little warmth low, a little presence higher up.
  static void luteBody(Buffer& lute) {
    Biquad warm(FilterType::Peak, 280, 1.2f, 3.0f);
    Biquad presence(FilterType::Peak, 1800, 1.0f, 2.0f);
    for (float& s : lute) s = presence.process(warm.process(s));
  }

  static Buffer drumHit(bool low, Rng& rng) {
    Buffer out;
    if (low) {
      out = thud(98, 62, 0.55, rng);
      Buffer skin = modes(62, {1.59f, 2.14f, 2.65f}, 0.18, 0.002, rng, 0.3, 0.4f);
      normalize(skin, 0.25f);
      mixInto(out, skin, 0);
      lowpassInPlace(out, 1400);
    } else {
      out = modes(rng.range(380, 430), {1.0f, 1.59f, 2.3f, 3.6f}, 0.06, 0.0015, rng, 0.15, 0.5f);
      normalize(out, 0.6f);
      Buffer slap = crack(0.03, 1800, rng);
      lowpassInPlace(slap, 4500);
      normalize(slap, 0.5f);
      mixInto(out, slap, 0);
    }
    normalize(out, 1.0f);
    fadeOut(out, 0.02);
    return out;
  }

  Buffer renderDrum(Rng rng) const {
    Buffer drum(total_, 0.0f);
    struct Hit {
      int eighth;
      bool low;
      float gain;
    };
    const std::vector<Hit> steady = {
        {0, true, 1.0f}, {3, false, 0.4f}, {4, true, 0.7f}, {6, false, 0.35f}, {7, false, 0.25f}};
    const std::vector<Hit> busy = {{0, true, 1.0f},  {2, false, 0.35f}, {3, false, 0.4f},
                                   {4, true, 0.75f}, {5, false, 0.3f},  {6, true, 0.45f},
                                   {7, false, 0.35f}};
    const std::vector<Hit> pulse = {{0, true, 0.45f}};
    const std::vector<Hit> settle = {{0, true, 0.9f}, {4, true, 0.45f}};
    std::array<Buffer, 3> lows = {drumHit(true, rng), drumHit(true, rng), drumHit(true, rng)};
    std::array<Buffer, 3> highs = {drumHit(false, rng), drumHit(false, rng), drumHit(false, rng)};
    for (int bar = 0; bar < kBars; ++bar) {
      const auto& pattern = bar < 4                ? pulse
                            : bar == 15            ? settle
                            : bar >= 8 && bar < 12 ? busy
                                                   : steady;
      for (const Hit& h : pattern) {
        const double t = bar * kBar + h.eighth * kEighth + rng.range(0.0f, 0.008f);
        const Buffer& hit = (h.low ? lows : highs)[rng.bits() % 3];
        const float gain = h.gain * rng.range(0.85f, 1.0f);
        everyPass(t, [&](size_t s) { mixInto(drum, hit, s, gain); });
      }
    }
    return drum;
  }

  // Glottal buzz for each sung note; the vowel is applied to the whole choir at once afterwards.
  // Vibrato and loudness move slowly, so they are worked out once per block of samples.
  static void singNote(Buffer& dst, size_t start, float midi, double seconds, float amp, Rng& rng) {
    constexpr size_t kBlock = 16;
    const size_t len = samplesFor(seconds);
    const size_t attack = samplesFor(0.4);
    const size_t release = samplesFor(0.7);
    float phase = rng.uniform();
    float vib = rng.uniform();
    const float hz = midiToHz(midi) * rng.range(0.997f, 1.003f);
    const float vibStep = rng.range(4.6f, 5.4f) / kRate * kBlock;
    OnePole tilt(1800);
    const size_t end = std::min(dst.size(), start + len + release);
    for (size_t b = start; b < end; b += kBlock) {
      const size_t k = b - start;
      float env = 1.0f;
      if (k < attack) {
        env = 0.5f - 0.5f * cosTurns(0.5f * static_cast<float>(k) / attack);
      } else if (k >= len) {
        env = 0.5f + 0.5f * cosTurns(0.5f * static_cast<float>(k - len) / release);
      }
      vib = advanceTurns(vib, vibStep);
      const float dt = hz * (1.0f + 0.006f * sinTurns(vib)) / kRate;
      const float gain = env * amp;
      const size_t blockEnd = std::min(end, b + kBlock);
      for (size_t i = b; i < blockEnd; ++i) {
        phase = advanceTurns(phase, dt);
        dst[i] += tilt.lowpass(Oscillator::shape(Wave::Saw, phase, dt)) * gain;
      }
    }
  }

  Buffer renderChoir(Rng rng) const {
    Buffer src(total_, 0.0f);
    // Hold a voice through chord changes that keep its note, so it sings, not stutters.
    for (int v = 0; v < 3; ++v) {
      int half = 0;
      while (half < kBars * 2) {
        const int note = kHarmony[half].choir[v];
        int end = half + 1;
        while (end < kBars * 2 && kHarmony[end].choir[v] == note && end % 8 != 0) ++end;
        const bool firstPhrase = half < 8;
        if (!(firstPhrase && v == 1)) {
          const double t = half * (kBar / 2);
          const double len = (end - half) * (kBar / 2) - 0.15;
          const float amp = (firstPhrase               ? 0.5f
                             : half >= 16 && half < 24 ? 1.0f
                                                       : 0.8f) *
                            (v == 0 ? 1.0f : 0.75f);
          everyPass(t,
                    [&](size_t s) { singNote(src, s, static_cast<float>(note), len, amp, rng); });
          // A second singer on the lowest line, slightly apart, makes it a choir.
          if (v == 0) {
            everyPass(t + 0.03, [&](size_t s) {
              singNote(src, s, static_cast<float>(note - 12), len, amp * 0.6f, rng);
            });
          }
        }
        half = end;
      }
    }
    return shapeChoir(std::move(src));
  }

  // "ooh" in the A phrases, "aah" in B, gliding over a beat at each change.
  Buffer shapeChoir(Buffer src) const {
    const Formants ooh = formantsOf(Vowel::U, VoiceKind::Bass);
    const Formants oh = formantsOf(Vowel::O, VoiceKind::Bass);
    const Formants aah = formantsOf(Vowel::A, VoiceKind::Bass);
    FormantFilter filter(ooh);
    const double bSection0 = 8 * kBar, bSection1 = 12 * kBar;
    for (size_t i = 0; i < src.size(); ++i) {
      if (i % 64 == 0) {
        const double t = std::fmod(static_cast<double>(i) / kSampleRate, kThemeSeconds);
        const auto u = static_cast<float>(
            std::clamp(std::min(t - (bSection0 - kBeat), bSection1 - t) / (2 * kBeat), 0.0, 1.0));
        filter.set(u > 0.5f ? mixFormants(oh, aah, u * 2 - 1) : mixFormants(ooh, oh, u * 2));
      }
      src[i] = filter.process(src[i]) * 3.0f;  // in place: each sample is read once, first
    }
    return src;
  }

  size_t loop_ = 0;
  size_t total_ = 0;
  Rng rng_{0};
};

}  // namespace

Buffer theme(Rng& rng) {
  ThemeRender render(rng);
  return render.render();
}

}  // namespace dusk::sound
