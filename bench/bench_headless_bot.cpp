// Headless play speed: the bot plays the real game for 100,000 frames, as fast as it goes.
// "x_realtime" is how many times faster than 28 frames per second that is.
//
// Frames are told apart by what was going on when they began: "run_" frames of a run (the one
// that ends it, with the save, among them) and "shell_" frames of the menus and the return to
// them. For each: how many there were, heap allocations per frame (0 in steady play) and
// microseconds per frame. The measurement starts after a warm-up of two whole runs and their
// returns to the menu, so what is counted is steady play.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "alloc_counter.h"
#include "app/bot.h"
#include "app/game_host.h"
#include "app/temp_folder.h"
#include "art/symbol_library.h"
#include "backends/headless/headless_backend.h"
#include "sound/sound_bank.h"

namespace {

using Clock = std::chrono::steady_clock;

struct FrameKind {
  uint64_t frames = 0;
  uint64_t allocations = 0;
  Clock::duration time{};

  void report(benchmark::State& state, const std::string& prefix) const {
    const double n = frames ? double(frames) : 1;
    state.counters[prefix + "frames"] = double(frames);
    state.counters[prefix + "allocs_per_frame"] = double(allocations) / n;
    state.counters[prefix + "us_per_frame"] =
        std::chrono::duration<double, std::micro>(time).count() / n;
  }
};

void BM_HeadlessBotFrames(benchmark::State& state) {
  const dusk::TempFolder dir("bot-bench");
  if (!dir.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  dusk::RuntimeOptions ro;
  ro.saveFolder = dir.path();
  ro.seed = 7;
  dusk::Runtime rt(ro);
  rt.messages().setSink([](const std::string&) {});
  dusk::art::buildSymbolLibrary(rt.library());
  dusk::Options o;
  const dusk::sound::SoundBank sounds;
  auto host = dusk::makeGameHost(rt, o, &sounds);
  host->boot();
  dusk::HeadlessBackend backend(rt);
  dusk::Bot bot(11, false);

  uint64_t runs = 0;
  bool wasInRun = false;
  auto frame = [&] {
    dusk::botStep(bot, rt, *host);
    backend.step();
    const bool inRun = host->runInProgress();
    if (inRun && !wasInRun) ++runs;
    wasInRun = inRun;
  };
  // Warm-up: two runs, each with its end, its save and the return to the menu.
  for (int i = 0; i < 40000 && runs < 3; ++i) frame();
  runs = 0;

  FrameKind inRun, inShell;
  const uint64_t before = dusk::bench::allocations.load();
  for (auto _ : state) {
    FrameKind& kind = host->runInProgress() ? inRun : inShell;
    const uint64_t allocsBefore = dusk::bench::allocations.load();
    const Clock::time_point start = Clock::now();
    frame();
    kind.time += Clock::now() - start;
    kind.allocations += dusk::bench::allocations.load() - allocsBefore;
    ++kind.frames;
  }
  // Read before the counters below are filled in: their map allocates.
  const uint64_t allocations = dusk::bench::allocations.load() - before;
  const double frames = double(state.iterations());
  state.counters["runs"] = double(runs);
  state.counters["allocs_per_frame"] = double(allocations) / frames;
  inRun.report(state, "run_");
  inShell.report(state, "shell_");
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["x_realtime"] =
      benchmark::Counter(frames / 28.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBotFrames)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
