/*
 * Drives a Runtime by hand, one step() at a time, and checks what has happened after a known
 * number of steps. At a positive rate the clock gains 1000 / rate ms a step, so expected times,
 * timer ticks and frame counts are worked out from step counts, not from a wall clock. Each test
 * builds its own Runtime, mostly from testOptions, so no clock, listener or store carries over
 * from one test to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/temp_folder.h"
#include "platform/runtime.h"

namespace dusk {
namespace {

RuntimeOptions testOptions(double fps = 28) {
  RuntimeOptions o;
  o.saveFolder = std::filesystem::temp_directory_path() / "dusk-runtime-test-unused";
  o.frameRate = fps;
  return o;
}

TEST(Runtime, ClockStaysExactAt28FpsOver28000Steps) {
  Runtime rt(testOptions());
  Timer fast(rt.clock(), 10);
  Timer once(rt.clock(), 3000, 1);
  int fastTicks = 0;
  uint64_t onceAtStep = 0;
  fast.onTick([&] { ++fastTicks; });
  // The callback runs while stepCount() still holds the number of finished steps, 83 here, so one
  // is added to name the step in progress.
  once.onTick([&] { onceAtStep = rt.stepCount() + 1; });  // during step n+1
  fast.start();
  once.start();
  for (uint64_t k = 1; k <= 28000; ++k) {
    rt.step();
    // Equality is exact on purpose. 1000 / 28 has no exact double, so a clock that added a rounded
    // step each time would drift; one division from the step number rounds just once.
    ASSERT_EQ(rt.clock().now(), double(k) * 1000.0 / 28) << "step " << k;
  }
  EXPECT_EQ(rt.clock().now(), 1000000.0);
  EXPECT_EQ(fastTicks, 100000);
  // 84 * 1000 / 28 is exactly 3000 ms, so the timer is due right at the end of step 84 and must
  // not slip to step 85.
  EXPECT_EQ(onceAtStep, 84u);
  EXPECT_EQ(rt.stepCount(), 28000u);
  EXPECT_EQ(rt.stage().frameCount(), 28000u);
}

TEST(Runtime, RateChangesStartTheirPaceWhereTheLastStepEnded) {
  Runtime rt(testOptions());
  for (int i = 0; i < 10; ++i) rt.step();
  const double at28 = 10 * 1000.0 / 28;
  rt.setFrameRate(15);
  for (int i = 0; i < 15; ++i) rt.step();
  // Fifteen steps at 15 fps add exactly 1000 ms to the 357.14 ms already reached; the ten earlier
  // steps are not counted again at the new rate.
  EXPECT_EQ(rt.clock().now(), at28 + 1000.0);

  // Frozen frames: time still moves at the idle pace, timers fire, nothing is displayed.
  rt.setFrameRate(0);
  Timer t(rt.clock(), 100);
  int ticks = 0;
  t.onTick([&] { ++ticks; });
  t.start();
  const uint64_t frames = rt.stage().frameCount();
  for (int i = 0; i < 28; ++i) rt.step();
  EXPECT_EQ(rt.clock().now(), (at28 + 1000.0) + 1000.0);
  // The idle pace is 28 steps a second, so these 28 steps cover 1000 ms: ten ticks of 100 ms.
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(rt.stage().frameCount(), frames);
  // 10 + 15 + 28: steps taken at rate 0 count as steps though they display no frame.
  EXPECT_EQ(rt.stepCount(), 53u);

  rt.setFrameRate(-4);
  EXPECT_EQ(rt.frameRate(), 0);
}

TEST(Runtime, TimersThenSoundReportsThenTheFrameWithinAStep) {
  Runtime rt(testOptions());
  std::vector<std::string> log;
  const Sound s{"s", std::vector<float>(kSampleRate / 100, 0.1f)};  // 10 ms
  // The sound ends at 10 ms and the timer is due at 20 ms, both inside the first step of about
  // 35.7 ms. The sound is still reported second, so the order is by kind of work, not by time.
  rt.mixer().play(s).onComplete([&] { log.push_back("sound"); });
  Timer t(rt.clock(), 20, 1);
  t.onTick([&] { log.push_back("timer"); });
  t.start();
  rt.stage().addFrameHandler("frame", [&] { log.push_back("frame"); });
  rt.step();
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "sound", "frame"}));
}

TEST(Runtime, DeliverTellsTheRecorderThenRoutesTheEvent) {
  Runtime rt(testOptions());
  std::vector<std::string> log;
  rt.setInputRecorder([&](uint64_t step, const InputEvent& e) {
    log.push_back("record " + std::to_string(step) + " " + std::to_string(e.code));
  });
  rt.stage().addKeyListener(KeyEventType::Down, "down", [&](const KeyEvent& e) {
    log.push_back("down " + std::to_string(e.keyCode));
  });
  rt.stage().addKeyListener(KeyEventType::Up, "up", [&](const KeyEvent& e) {
    log.push_back("up " + std::to_string(e.keyCode));
  });
  rt.accelerometer().addListener("tilt", [&](const AccelerometerReading& r) {
    // Two steps at 28 fps put the clock at 71.43 ms, which the cast cuts to 71.
    log.push_back("tilt " + std::to_string(int(r.x * 10)) + " at " + std::to_string(int(r.timestampMs)));
  });
  rt.deliver(InputEvent{InputEvent::Kind::KeyDown, keys::Space});
  rt.step();
  rt.step();
  rt.deliver(InputEvent{InputEvent::Kind::KeyUp, keys::X});
  rt.deliver(InputEvent{InputEvent::Kind::Tilt, 0, 0.5, 0, -1});
  EXPECT_EQ(log, (std::vector<std::string>{"record 0 32", "down 32", "record 2 88", "up 88",
                                           "record 2 0", "tilt 5 at 71"}));
  EXPECT_EQ(rt.accelerometer().last().z, -1);
}

TEST(Runtime, StoresAreSharedByNameAndAdvertsFollowTheVariant) {
  // A folder of this run's own that does not exist yet: another run's leftovers must not count.
  const TempFolder scratch("runtime-stores");
  ASSERT_TRUE(scratch.ok());
  const std::filesystem::path folder = scratch.path() / "stores";
  RuntimeOptions o = testOptions();
  o.saveFolder = folder;
  o.phoneAdverts = true;
  Runtime phone(o);
  KeyValueStore& a = phone.openStore("DusklopeApp");
  EXPECT_EQ(&a, &phone.openStore("DusklopeApp"));
  EXPECT_NE(&a, &phone.openStore("Other"));
  EXPECT_EQ(a.path(), folder / "DusklopeApp.json");
  EXPECT_TRUE(phone.adverts().isSupported());
  // The temporary Runtime lives until the end of this statement, so the reference from adverts()
  // is still good when it is asked.
  EXPECT_FALSE(Runtime(testOptions()).adverts().isSupported());
  EXPECT_FALSE(std::filesystem::exists(folder));  // nothing is written until a flush
}

}  // namespace
}  // namespace dusk
