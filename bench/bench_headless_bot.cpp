// Headless play speed: the bot plays the real game for 100,000 frames, as fast as it goes.
// "x_realtime" is how many times faster than 28 frames per second that is.

#include <benchmark/benchmark.h>
#include "alloc_counter.h"
#include "app/bot.h"
#include "app/game_host.h"
#include "art/symbol_library.h"
#include "backends/headless/headless_backend.h"
#include "sound/sound_bank.h"
#include "app/temp_folder.h"

namespace {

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

  const uint64_t before = dusk::bench::allocations.load();
  uint64_t runs = 0;
  bool wasInRun = false;
  for (auto _ : state) {
    dusk::botStep(bot, rt, *host);
    backend.step();
    const bool inRun = host->runInProgress();
    if (inRun && !wasInRun) ++runs;
    wasInRun = inRun;
  }
  const double frames = double(state.iterations());
  state.counters["runs"] = double(runs);
  state.counters["allocs_per_frame"] =
      double(dusk::bench::allocations.load() - before) / frames;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["x_realtime"] =
      benchmark::Counter(frames / 28.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessBotFrames)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
