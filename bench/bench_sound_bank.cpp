// The whole bank is synthesized at start-up, so its construction time is start-up time.

#include <benchmark/benchmark.h>

#include "sound/recipes.h"
#include "sound/sound_bank.h"

namespace {

void BM_SoundBankConstruction(benchmark::State& state) {
  for (auto _ : state) {
    dusk::sound::SoundBank bank;
    benchmark::DoNotOptimize(bank.get("theme").samples.data());
  }
}
BENCHMARK(BM_SoundBankConstruction)->Unit(benchmark::kMillisecond)->UseRealTime();

// The theme alone: the bulk of the work, and the critical path of the bank's workers.
void BM_Theme(benchmark::State& state) {
  for (auto _ : state) {
    dusk::sound::Rng rng(1);
    benchmark::DoNotOptimize(dusk::sound::theme(rng).data());
  }
}
BENCHMARK(BM_Theme)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
