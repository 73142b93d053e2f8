// One frame of a run on the headless backend, after a warm-up of a started run, with the heap
// allocations it makes (none are allowed in steady play).

#include <benchmark/benchmark.h>
#include "alloc_counter.h"
#include "art/symbol_library.h"
#include "backends/headless/headless_backend.h"
#include "game/core/game.h"
#include "app/temp_folder.h"

namespace {

void BM_RunFrame(benchmark::State& state) {
  const dusk::TempFolder dir("run-bench");
  if (!dir.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    dusk::RuntimeOptions ro;
    ro.saveFolder = dir.path();
    ro.seed = 3;
    dusk::Runtime rt(ro);
    rt.messages().setSink([](const std::string&) {});
    dusk::art::buildSymbolLibrary(rt.library());
    dusk::Game game(rt, {dusk::BuildConfig::Variant::Desktop, true});
    dusk::HeadlessBackend backend(rt);
    game.boot();
    for (int i = 0; i < 200 && !game.startupFrameDone[2]; ++i) backend.step();
    auto startRun = [&] {
      game.gameOver = false;
      game.beginFreshRun();
      for (int i = 0; i < 300; ++i) backend.step();
    };
    startRun();

    uint64_t frames = 0;
    uint64_t allocs = 0;
    for (auto _ : state) {
      if (game.gameOver) {
        // A run that has ended is started again outside the measurement.
        state.PauseTiming();
        startRun();
        state.ResumeTiming();
      }
      const uint64_t before = dusk::bench::allocations.load();
      backend.step();
      allocs += dusk::bench::allocations.load() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
  }
}
BENCHMARK(BM_RunFrame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
