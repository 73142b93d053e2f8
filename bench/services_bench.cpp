// Cost of the services under the game: mixing a full channel pool, starting and stopping sounds,
// one headless step with timers and playing sounds, and a durable store flush. The allocation
// counters must read 0 for everything but the flush.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "platform/runtime.h"

namespace {

using namespace dusk;

// The length is cut to whole samples: 100 ms gives a tenth of kSampleRate.
Sound tone(double hz, double ms) {
  Sound s{"tone", std::vector<float>(size_t(ms * kSampleRate / 1000))};
  for (size_t i = 0; i < s.samples.size(); ++i) {
    s.samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * hz * double(i) / kSampleRate));
  }
  return s;
}

// Gives an average per iteration, so a lone allocation in a long run shows as a small fraction,
// not as 1. Call it after the loop, when the iteration count is final.
void reportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs/iter"] = benchmark::Counter(
      double(bench::allocations.load() - before) / double(state.iterations()));
}

void BM_MixFullPool(benchmark::State& state) {
  Mixer mixer;
  const Sound s = tone(220, 500);
  for (int i = 0; i < Mixer::kChannels; ++i) mixer.play(s, i * 3.0, 1 << 20, 2.5f);
  std::vector<float> out(1024 * 2);
  // Read after the tone, the playing channels and the buffer exist, so their allocations stay out
  // of the count.
  const uint64_t before = bench::allocations.load();
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  reportAllocations(state, before);
  // An item is a frame of two floats: the 2048-float buffer counts as 1024 items.
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixFullPool);

void BM_PlayAndStop(benchmark::State& state) {
  Mixer mixer;
  const Sound s = tone(440, 100);
  const uint64_t before = bench::allocations.load();
  for (auto _ : state) {
    ChannelRef ch = mixer.play(s, 0, 0, 1.5f);
    ch.setVolume(0.5f);
    // Stopping in the same pass keeps sounds from piling up over the iterations.
    ch.stop();
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_PlayAndStop);

// One step of the headless runtime with the timers and sounds a run keeps busy.
void BM_RuntimeStep(benchmark::State& state) {
  RuntimeOptions o;
  o.saveFolder = std::filesystem::temp_directory_path() / "dusk-bench-unused";
  Runtime rt(o);
  // Declared after rt, so the timers are destroyed before the runtime whose clock they were given.
  // Holding them by pointer keeps each timer at a fixed address while the vector grows.
  std::vector<std::unique_ptr<Timer>> timers;
  int ticks = 0;
  for (double period : {10.0, 20.0, 35.0, 100.0, 250.0, 1000.0, 3000.0}) {
    timers.push_back(std::make_unique<Timer>(rt.clock(), period));
    timers.back()->onTick([&ticks] { ++ticks; });
    timers.back()->start();
  }
  const Sound s = tone(330, 80);
  for (int i = 0; i < 8; ++i) rt.mixer().play(s, 0, 1 << 20);
  for (int i = 0; i < 100; ++i) rt.step();  // warm
  const uint64_t before = bench::allocations.load();
  for (auto _ : state) {
    rt.step();
  }
  reportAllocations(state, before);
  benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_RuntimeStep);

void BM_StoreFlush(benchmark::State& state) {
  // mkdtemp overwrites the X's in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "dusk-bench-XXXXXX").string();
  const std::filesystem::path dir = ::mkdtemp(pattern.data());
  {
    // The inner scope ends the store's life before its folder is removed.
    Messages messages;
    KeyValueStore store(dir, "DusklopeApp", messages);
    // With the two settings below and best, 43 keys are set by the first flush.
    for (int i = 0; i < 40; ++i) store.set("key" + std::to_string(i), double(i) * 1.5);
    store.set("name", std::string("Death"));
    store.set("muteSound", false);
    for (auto _ : state) {
      store.set("best", double(state.iterations()));
      benchmark::DoNotOptimize(store.flush());
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
