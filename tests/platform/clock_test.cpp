/*
 * Moves a Clock by hand and checks when its Timers fire, so no test waits for real time. One
 * advanceTo call runs every tick that has come due, in order of due time, and during each tick
 * now() shows the moment that tick was due. Handlers run inside that call and may start, stop,
 * reset or even destroy timers, which affects the ticks still to come in the same call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace dusk {
namespace {

constexpr double kFrameMs = 1000.0 / 28;

// Step k of a 28 fps run ends at k * 1000 / 28 ms, as the runtime computes it.
void stepTo(Clock& clock, int step) { clock.advanceTo(step * 1000.0 / 28); }

// The expected count is the elapsed time divided by the period, cut to a whole number. Two steps
// end at 71.4 ms, which gives 7 ticks of 10 ms and 3 of 20 ms.
struct TickCase {
  double periodMs;
  int steps;
  int expectedTicks;
};

class TicksAt28Fps : public ::testing::TestWithParam<TickCase> {};

TEST_P(TicksAt28Fps, FiresOncePerElapsedPeriod) {
  const TickCase c = GetParam();
  Clock clock;
  Timer t(clock, c.periodMs);
  int ticks = 0;
  t.onTick([&] { ++ticks; });
  t.start();
  // Time left over after a step counts towards the next tick. If each step began a new period, two
  // steps would give 3 + 3 ticks instead of 7.
  for (int s = 1; s <= c.steps; ++s) stepTo(clock, s);
  EXPECT_EQ(ticks, c.expectedTicks);
  EXPECT_EQ(t.currentCount(), c.expectedTicks);
}

INSTANTIATE_TEST_SUITE_P(Periods, TicksAt28Fps,
                         ::testing::Values(TickCase{10, 1, 3}, TickCase{10, 2, 7},
                                           TickCase{10, 28, 100}, TickCase{10, 84, 300},
                                           TickCase{20, 1, 1}, TickCase{20, 2, 3},
                                           TickCase{20, 28, 50}, TickCase{20, 84, 150}));

TEST(Clock, TenMillisecondTimerTicksThreeOrFourTimesAFrame) {
  Clock clock;
  Timer t(clock, 10);
  int ticks = 0;
  t.onTick([&] { ++ticks; });
  t.start();
  for (int s = 1; s <= 280; ++s) {
    const int before = ticks;
    stepTo(clock, s);
    EXPECT_TRUE(ticks - before == 3 || ticks - before == 4) << "step " << s;
  }
  // 280 steps are exactly 10000 ms, so ticks of 10 ms come to 1000 with none lost between steps.
  EXPECT_EQ(ticks, 1000);
}

TEST(Clock, OnceOnlyTimerFiresOnTheFirstStepAtOrPastItsPeriod) {
  Clock clock;
  Timer t(clock, 3000, 1);
  int ticks = 0;
  int firedAtStep = -1;
  // Declared outside the loop because the tick handler reads it to note the step in progress.
  int step = 0;
  bool completeSawStopped = false;
  t.onTick([&] {
    ++ticks;
    firedAtStep = step;
  });
  // The timer must already count as stopped when completion is reported, or a handler asking
  // running() would get the wrong answer.
  t.onComplete([&] { completeSawStopped = !t.running(); });
  t.start();
  for (step = 1; step <= 200; ++step) stepTo(clock, step);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(firedAtStep, 84);  // 84 * 1000 / 28 is exactly 3000
  EXPECT_TRUE(completeSawStopped);
  EXPECT_FALSE(t.running());
}

TEST(Clock, TicksOfAllTimersRunInDueOrderTiesByStartOrder) {
  Clock clock;
  std::vector<std::string> log;
  Timer c(clock, 30);
  Timer a(clock, 10);
  Timer b(clock, 15);
  auto logger = [&](const char* name) {
    return [&log, &clock, name] { log.push_back(std::string(name) + "@" + std::to_string(int(clock.now()))); };
  };
  a.onTick(logger("a"));
  b.onTick(logger("b"));
  c.onTick(logger("c"));
  c.start();  // started first: wins the tie at 30
  a.start();
  b.start();
  clock.advanceTo(31);  // one call; the order is still by due time
  EXPECT_EQ(log, (std::vector<std::string>{"a@10", "b@15", "a@20", "c@30", "a@30", "b@30"}));
  EXPECT_EQ(clock.now(), 31);
}

TEST(Clock, HandlerStoppingATimerDueAtTheSameMomentPreventsItsTick) {
  Clock clock;
  Timer first(clock, 10);
  Timer second(clock, 10);
  int secondTicks = 0;
  first.onTick([&] { second.stop(); });
  second.onTick([&] { ++secondTicks; });
  first.start();
  second.start();
  clock.advanceTo(50);
  EXPECT_EQ(secondTicks, 0);
  // The ticks fall at 10, 20, 30, 40 and 50; one due exactly at the target time still runs.
  EXPECT_EQ(first.currentCount(), 5);
}

TEST(Clock, HandlersMayStartResetAndDestroyTimersWhileTimeMoves) {
  Clock clock;
  Timer starter(clock, 10, 1);
  Timer started(clock, 7);
  std::vector<double> startedTicks;
  started.onTick([&] { startedTicks.push_back(clock.now()); });
  // Started from a tick at 10, it first fires one period later, within the same advance.
  starter.onTick([&] { started.start(); });
  starter.start();

  auto doomed = std::make_unique<Timer>(clock, 5);
  int doomedTicks = 0;
  doomed->onTick([&] {
    ++doomedTicks;
    // The clock must not touch the timer after this handler returns. Counting comes before the
    // reset because the handler itself may be gone afterwards.
    doomed.reset();  // destroys the timer whose handler is running
  });
  doomed->start();

  Timer selfReset(clock, 4, 2);
  int completes = 0;
  selfReset.onTick([&] {
    // The first run ticks at 4 and 8 and is restarted at 8, before it can complete. The time limit
    // lets the second run finish; without it the timer would restart at every second tick.
    if (selfReset.currentCount() == 2 && clock.now() < 10) {
      selfReset.reset();  // count cleared: no completion this time
      selfReset.start();
    }
  });
  selfReset.onComplete([&] { ++completes; });
  selfReset.start();

  clock.advanceTo(30);
  // The start at 10 is followed by ticks at 17 and 24; the next, at 31, lies past the target.
  EXPECT_EQ(startedTicks, (std::vector<double>{17, 24}));
  EXPECT_EQ(doomedTicks, 1);
  EXPECT_EQ(completes, 1);  // the second run (ticks at 12 and 16) completes
  EXPECT_FALSE(selfReset.running());
}

TEST(Clock, StartOnARunningTimerKeepsItsPhaseAndStopStartRestartsIt) {
  Clock clock;
  Timer t(clock, 10);
  std::vector<double> at;
  t.onTick([&] { at.push_back(clock.now()); });
  t.start();
  clock.advanceTo(5);
  t.start();  // nothing: still due at 10
  clock.advanceTo(12);
  t.stop();
  t.start();  // a fresh period from 12
  clock.advanceTo(30);
  EXPECT_EQ(at, (std::vector<double>{10, 22}));
}

TEST(Clock, CompletionMayRestartTheTimer) {
  Clock clock;
  Timer t(clock, 10, 2);
  int completes = 0;
  t.onComplete([&] {
    // Each run lasts 20 ms, so completions come at 20, 40 and 60. The third does not restart the
    // timer, which keeps its count of 2.
    if (++completes < 3) {
      t.reset();
      t.start();
    }
  });
  t.start();
  clock.advanceTo(1000);
  EXPECT_EQ(completes, 3);
  EXPECT_EQ(t.currentCount(), 2);
}

TEST(Clock, TimeNeverGoesBackAndTimersOutliveTheirClockSafely) {
  auto clock = std::make_unique<Clock>();
  Timer t(*clock, 10);
  t.start();
  clock->advanceTo(25);
  clock->advanceTo(5);
  EXPECT_EQ(clock->now(), 25);
  // Destroying the clock has to stop its timers and cut their link to it, since t lives on and is
  // used again below.
  clock.reset();
  EXPECT_FALSE(t.running());
  t.start();  // no clock: stays stopped
  EXPECT_FALSE(t.running());
}

TEST(Clock, LongRunsDoNotDrift) {
  Clock clock;
  Timer t(clock, kFrameMs);  // a period that binary fractions cannot hold exactly
  t.start();
  clock.advanceTo(1000.0 * 3600);
  // An hour holds 100800 periods, and the last one ends exactly at the target. Adding up a rounded
  // period that many times could put that tick just past the end and lose it.
  EXPECT_EQ(t.currentCount(), 28 * 3600);
}

}  // namespace
}  // namespace dusk
