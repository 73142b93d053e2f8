#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/sound.h"

namespace dusk {
namespace {

// Samples are stored in 16 bits: a level comes back within half a step of it.
constexpr float kHalfStep = 0.5f / Samples::kScale;

Sound constant(float value, size_t frames) { return Sound{"constant", std::vector<float>(frames, value)}; }

Sound sine(double hz, double ms) {
  Sound s{"sine", std::vector<float>(size_t(ms * kSampleRate / 1000))};
  for (size_t i = 0; i < s.samples.size(); ++i) {
    s.samples[i] = float(std::sin(2 * std::numbers::pi * hz * double(i) / kSampleRate));
  }
  return s;
}

// Mixes `frames` frames into a zeroed buffer, as the audio device does.
std::vector<float> mixFrames(Mixer& m, int frames) {
  std::vector<float> out(size_t(frames) * 2, 0.0f);
  m.mix(out.data(), frames);
  return out;
}

// A mixer that keeps the program clock's time, as the runtime sets it up.
struct Timed {
  Timed() { mixer.useClock(clock); }
  void advanceTo(double ms) {
    clock.advanceTo(ms);
    mixer.advanceTo(clock.now());
  }
  Clock clock;
  Mixer mixer;
};

TEST(Mixer, LimiterKeepsFourLoudChannelsInsideTheRangeAndStaysLoud) {
  Mixer m;
  const Sound low = sine(110, 2000);
  const Sound high = sine(523, 2000);
  const Sound dc = constant(1.0f, kSampleRate * 2);
  m.play(low, 0, 0, 2.5f);
  m.play(high, 0, 0, 2.5f);
  m.play(dc, 0, 0, 2.5f);
  m.play(low, 3, 0, 2.5f);
  float peak = 0;
  float lateMin = 1;  // the loudest sample of each late buffer: still near full scale
  for (int buffer = 0; buffer < 40; ++buffer) {
    const std::vector<float> out = mixFrames(m, 1024);
    float bufferPeak = 0;
    for (const float x : out) {
      ASSERT_TRUE(std::isfinite(x));
      bufferPeak = std::max(bufferPeak, std::fabs(x));
    }
    peak = std::max(peak, bufferPeak);
    if (buffer >= 10) lateMin = std::min(lateMin, bufferPeak);
  }
  EXPECT_LE(peak, Mixer::kCeiling);  // below full scale, however loud the sum
  EXPECT_GT(lateMin, 0.7f);
}

TEST(Mixer, QuietSumsPassUnchangedAndVolumesAboveOneAmplify) {
  Mixer m;
  const Sound s = constant(0.2f, 4000);
  m.play(s, 0, 0, 2.5f);
  const std::vector<float> out = mixFrames(m, 3000);
  EXPECT_GT(out[2], 0.0f);
  EXPECT_LT(out[2], 0.05f);  // the start is ramped
  for (int f = Mixer::kRampFrames * 3; f < 3000; ++f) {
    ASSERT_NEAR(out[2 * f], 0.5f, 2.5f * kHalfStep) << f;
    ASSERT_EQ(out[2 * f], out[2 * f + 1]);
  }
}

struct EndCase {
  const char* label;
  size_t frames;
  double startMs;
  int loops;
  double endsAtMs;  // the first whole millisecond at which it has ended
};

class MixerEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(MixerEnds, CompletionArrivesOnDeliveryAtTheClockTimeOfTheEnd) {
  const EndCase c = GetParam();
  Timed t;
  t.advanceTo(1000);  // not at zero: ends count from the start of play
  const Sound s = constant(0.1f, c.frames);
  ChannelRef ch = t.mixer.play(s, c.startMs, c.loops);
  double deliveredAt = -1;
  ch.onComplete([&] { deliveredAt = t.clock.now() - 1000; });
  for (int ms = 1; ms <= 1000 && deliveredAt < 0; ++ms) {
    t.advanceTo(1000 + ms);
    EXPECT_LT(deliveredAt, 0);  // not before deliverCompletions
    EXPECT_EQ(ch.valid(), ms < c.endsAtMs);
    t.mixer.deliverCompletions();
  }
  EXPECT_EQ(deliveredAt, c.endsAtMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerEnds,
    ::testing::Values(EndCase{"once", 4410, 0, 0, 100}, EndCase{"loopsOneIsOnce", 4410, 0, 1, 100},
                      EndCase{"threeLoops", 4410, 0, 3, 300},
                      EndCase{"fromAnOffset", 4410, 40, 2, 120},
                      EndCase{"empty", 0, 0, 5, 1}, EndCase{"offsetPastTheEnd", 4410, 500, 2, 1}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Mixer, PositionFollowsTheClockWithinEachLoop) {
  Timed t;
  const Sound s = constant(0.1f, 4410);  // 100 ms
  ChannelRef ch = t.mixer.play(s, 20, 3);
  EXPECT_EQ(ch.positionMs(), 20);
  t.advanceTo(50);
  EXPECT_DOUBLE_EQ(ch.positionMs(), 70);
  t.advanceTo(130);
  EXPECT_DOUBLE_EQ(ch.positionMs(), 70);  // 50 ms into the second loop, which starts at 20
  EXPECT_TRUE(ch.valid());
  t.advanceTo(240);
  EXPECT_FALSE(ch.valid());
  EXPECT_EQ(ch.positionMs(), 0);
}

TEST(Mixer, ASoundStartedInsideATimerTickStartsAtThatTick) {
  Timed t;
  const Sound s = constant(0.1f, 441);  // 10 ms
  Timer timer(t.clock, 5, 1);
  ChannelRef ch;
  double endedAt = -1;
  timer.onTick([&] {
    ch = t.mixer.play(s);
    ch.onComplete([&] { endedAt = t.clock.now(); });
  });
  timer.start();
  t.advanceTo(14);  // tick at 5; the sound runs 5..15
  t.mixer.deliverCompletions();
  EXPECT_LT(endedAt, 0);
  EXPECT_DOUBLE_EQ(ch.positionMs(), 9);
  t.advanceTo(15);
  t.mixer.deliverCompletions();
  EXPECT_EQ(endedAt, 15);
}

TEST(Mixer, StaleRefsDoNothingAndStoppedSoundsDoNotReport) {
  Timed t;
  const Sound s = constant(0.1f, 4410);
  ChannelRef first = t.mixer.play(s);
  int reports = 0;
  first.onComplete([&] { ++reports; });
  first.stop();
  EXPECT_FALSE(first.valid());
  ChannelRef second = t.mixer.play(s, 0, 0, 0.5f);  // takes the same slot
  first.stop();
  first.setVolume(2);
  first.onComplete([&] { reports += 100; });
  EXPECT_TRUE(second.valid());
  EXPECT_EQ(second.volume(), 0.5f);
  EXPECT_EQ(first.volume(), 0);
  EXPECT_EQ(first.positionMs(), 0);
  t.advanceTo(200);
  t.mixer.deliverCompletions();
  EXPECT_EQ(reports, 0);

  ChannelRef none;
  none.stop();
  none.setVolume(1);
  EXPECT_FALSE(none);
}

TEST(Mixer, CompletionsRunInChannelOrderAndMayPlayAgain) {
  Timed t;
  const Sound s = constant(0.1f, 441);
  std::vector<int> order;
  std::vector<ChannelRef> refs;
  for (int i = 0; i < 3; ++i) refs.push_back(t.mixer.play(s));
  for (int i : {2, 0, 1}) {
    refs[size_t(i)].onComplete([&, i] {
      order.push_back(i);
      if (i == 0) refs[0] = t.mixer.play(s);  // a follow-up from the handler
    });
  }
  t.advanceTo(10);
  t.mixer.deliverCompletions();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(refs[0].valid());
  EXPECT_EQ(t.mixer.activeChannels(), 1);
}

TEST(Mixer, PoolIsFixedAndAnUndeliveredReportHoldsItsSlot) {
  Timed t;
  const Sound s = constant(0.1f, 441);
  int reports = 0;
  for (int i = 0; i < Mixer::kChannels; ++i) t.mixer.play(s).onComplete([&] { ++reports; });
  EXPECT_FALSE(t.mixer.play(s).valid());  // all busy
  t.advanceTo(10);
  EXPECT_EQ(t.mixer.activeChannels(), 0);
  EXPECT_FALSE(t.mixer.play(s).valid());  // reports still waiting
  t.mixer.deliverCompletions();
  EXPECT_EQ(reports, Mixer::kChannels);
  EXPECT_TRUE(t.mixer.play(s).valid());
}

TEST(Mixer, RenderingFollowsItsOwnCursorThroughLoopsAndStopsAtTheEnd) {
  Mixer m;  // no clock moves at all: rendering does not wait for it
  const Sound s = constant(0.5f, 1000);
  ChannelRef ch = m.play(s, 0, 2);
  const std::vector<float> out = mixFrames(m, 2500);
  for (int f = Mixer::kRampFrames + 1; f < 2000; ++f) ASSERT_NEAR(out[2 * f], 0.5f, kHalfStep) << f;
  for (int f = 2000; f < 2500; ++f) ASSERT_EQ(out[2 * f], 0.0f) << f;
  EXPECT_TRUE(ch.valid());  // the logical end is the clock's to decide
}

TEST(Mixer, StopFadesInsteadOfCutting) {
  Mixer m;
  const Sound s = constant(0.5f, 10000);
  ChannelRef ch = m.play(s);
  mixFrames(m, 1000);
  ch.stop();
  const std::vector<float> out = mixFrames(m, 1000);
  EXPECT_GT(out[0], 0.45f);
  for (int f = 1; f < Mixer::kRampFrames; ++f) ASSERT_LE(out[2 * f], out[2 * f - 2]);
  for (int f = Mixer::kRampFrames + 1; f < 1000; ++f) ASSERT_EQ(out[2 * f], 0.0f);
}

// A looping sound that its own completion handler starts again (the theme's way) sounds as one
// unbroken loop, whether the audio is rendered behind the game's frames (a file) or ahead of
// them (a device's buffers); the restart is dated at the exact end, so it never drifts. A
// sound that is not made to loop, or a handler that plays something else, ends as before.
// The game's frames at 28 a second for as long as `wanted` samples take, the audio rendered in
// pieces of `framesPerMix` ahead of each frame (as a device pulls it) or behind it.
std::vector<float> alongTheFrames(Timed& t, int framesPerMix, bool ahead, size_t wanted) {
  std::vector<float> out;
  for (int frame = 1; out.size() < 2 * wanted; ++frame) {
    const double now = frame * 1000.0 / 28;
    const auto due = size_t(std::llround(now * kSampleRate / 1000.0));
    auto render = [&] {
      while (out.size() < 2 * due) {
        const std::vector<float> part = mixFrames(t.mixer, framesPerMix);
        out.insert(out.end(), part.begin(), part.end());
      }
    };
    if (ahead) render();
    t.advanceTo(now);
    t.mixer.deliverCompletions();
    if (!ahead) render();
  }
  return out;
}

TEST(Mixer, ALoopRestartedByItsCompletionGoesOnWithoutAGap) {
  struct Case {
    const char* name;
    int framesPerMix;  // audio rendered between two frames of the game
    bool aheadOfTheGame;
  };
  for (const Case& k : {Case{"behind", 1575, false}, Case{"ahead", 1024, true},
                        Case{"ahead in small buffers", 256, true}}) {
    SCOPED_TRACE(k.name);
    Timed t;
    Sound loop = sine(441, 250);  // whole cycles: its end leads into its start
    for (size_t i = 0; i < loop.samples.size(); ++i) loop.samples[i] = 0.5f * loop.samples[i];
    loop.loops = true;
    std::function<void()> restart = [&] { t.mixer.play(loop).onComplete(restart); };
    t.mixer.play(loop).onComplete(restart);
    const size_t wanted = size_t(kSampleRate);  // four passes
    const std::vector<float> out = alongTheFrames(t, k.framesPerMix, k.aheadOfTheGame, wanted);
    float worst = 0;
    size_t at = 0;
    for (size_t i = size_t(Mixer::kRampFrames); i < wanted; ++i) {
      const float d = std::fabs(out[2 * i] - loop.samples[i % loop.samples.size()]);
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    EXPECT_LT(worst, 4 * kHalfStep) << "at frame " << at;
  }
}

// A loop resumed from its middle (a pause's hold) and restarted by its completion goes on into
// its beginning, not back to the place it was resumed from, and without a gap: whether the audio
// is rendered behind the game's frames or ahead of them.
TEST(Mixer, ALoopResumedFromItsMiddleGoesOnIntoItsStart) {
  struct Case {
    int framesPerMix;
    bool aheadOfTheGame;
  };
  for (const Case& k : {Case{1575, false}, Case{1024, true}, Case{256, true}}) {
    SCOPED_TRACE(::testing::Message() << k.framesPerMix << (k.aheadOfTheGame ? " ahead" : " behind"));
    Timed t;
    Sound loop{"ramp", std::vector<float>(11025)};
    for (size_t i = 0; i < loop.samples.size(); ++i)
      loop.samples[i] = 0.8f * float(i) / float(loop.samples.size()) - 0.4f;
    loop.loops = true;
    std::function<void()> restart = [&] { t.mixer.play(loop).onComplete(restart); };
    const size_t first = 4410;  // from 100 ms in
    t.mixer.play(loop, 100).onComplete(restart);
    const size_t wanted = 3 * loop.samples.size();
    const std::vector<float> out = alongTheFrames(t, k.framesPerMix, k.aheadOfTheGame, wanted);
    float worst = 0;
    size_t at = 0;
    for (size_t i = size_t(Mixer::kRampFrames); i < wanted; ++i) {
      const float d = std::fabs(out[2 * i] - loop.samples[(first + i) % loop.samples.size()]);
      if (d > worst) {
        worst = d;
        at = i;
      }
    }
    EXPECT_LT(worst, 4 * kHalfStep) << "at frame " << at;
  }
}

TEST(Mixer, AnEndThatNothingContinuesStillEnds) {
  Timed t;
  Sound loop = sine(441, 100);
  for (size_t i = 0; i < loop.samples.size(); ++i) loop.samples[i] = 0.5f * loop.samples[i];
  loop.loops = true;
  const Sound other = constant(0.25f, 4410);
  t.mixer.play(loop).onComplete([&] { t.mixer.play(other); });
  std::vector<float> out = mixFrames(t.mixer, 4410 + 441);  // the audio runs past the end
  t.advanceTo(100);
  t.mixer.deliverCompletions();
  const std::vector<float> more = mixFrames(t.mixer, 4410);
  // What was carried on past the end fades within a few milliseconds: only the other sound is
  // left.
  for (size_t i = 2 * size_t(Mixer::kRampFrames) + 2; i < 2 * 4000; ++i)
    ASSERT_NEAR(more[i], 0.25f, 4 * kHalfStep) << "frame " << i / 2;
  EXPECT_EQ(t.mixer.activeChannels(), 1);
}

TEST(Mixer, AudioThreadMixesWhileTheGameThreadPlays) {
  Timed t;
  const Sound s = sine(220, 30);
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> out(512 * 2);
    while (!done.load()) {
      std::fill(out.begin(), out.end(), 0.0f);
      t.mixer.mix(out.data(), 512);
      for (const float x : out) ASSERT_LE(std::fabs(x), 1.0f);
    }
  });
  int reports = 0;
  for (int step = 1; step <= 2000; ++step) {
    ChannelRef ch = t.mixer.play(s, 0, step % 3, 2.0f);
    ch.onComplete([&] { ++reports; });
    if (step % 5 == 0) ch.stop();
    if (step % 7 == 0) ch.setVolume(0.3f);
    t.advanceTo(step * 1000.0 / 28);
    t.mixer.deliverCompletions();
  }
  done = true;
  audio.join();
  EXPECT_GT(reports, 1000);
}

}  // namespace
}  // namespace dusk
