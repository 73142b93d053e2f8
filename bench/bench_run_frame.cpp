// One frame of a run on the headless backend, after a warm-up of a started run, with the heap
// allocations it makes (none are allowed in steady play): an ordinary run, a crowded one on
// the third stage with all fifteen foes in play, frames inside a cave, and one in dragon form
// with its wing beats.

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "app/temp_folder.h"
#include "art/symbol_library.h"
#include "backends/headless/headless_backend.h"
#include "game/core/game.h"
#include "sound/sound_bank.h"

namespace {

// A game booted headless to its shell, its saves in a temporary folder.
struct HeadlessGame {
  dusk::Runtime rt;
  std::unique_ptr<dusk::Game> game;
  std::unique_ptr<dusk::HeadlessBackend> backend;

  static dusk::RuntimeOptions options(const dusk::TempFolder& dir, uint64_t seed) {
    dusk::RuntimeOptions ro;
    ro.saveFolder = dir.path();
    ro.seed = seed;
    return ro;
  }
  HeadlessGame(const dusk::TempFolder& dir, uint64_t seed,
               const dusk::sound::SoundBank* sounds = nullptr)
      : rt(options(dir, seed)) {
    rt.messages().setSink([](const std::string&) {});
    dusk::art::buildSymbolLibrary(rt.library());
    game = std::make_unique<dusk::Game>(
        rt, dusk::BuildConfig{dusk::BuildConfig::Variant::Desktop, true}, dusk::GameSettings{},
        sounds);
    backend = std::make_unique<dusk::HeadlessBackend>(rt);
    game->boot();
    for (int i = 0; i < 200 && !game->startupFrameDone[2]; ++i) backend->step();
  }
};

void BM_RunFrame(benchmark::State& state) {
  const dusk::TempFolder dir("run-bench");
  if (!dir.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    HeadlessGame h(dir, 3);
    dusk::Game& game = *h.game;
    dusk::HeadlessBackend& backend = *h.backend;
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

// Runs `body` on a game of the third stage booted headless, its saves in a temporary folder
// named after `folder`; without such a folder the benchmark is skipped.
template <class Body>
void withStage3Game(benchmark::State& state, const char* folder, uint64_t seed, Body body) {
  const dusk::TempFolder dir(folder);
  if (!dir.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  HeadlessGame h(dir, seed);  // made after the folder, so gone before it
  h.game->DuskSaveState->set("stageSelected", std::string("stage3"));
  body(*h.game, *h.backend);
}

// Every resting foe is put back in play ahead of the horse, as one of the third stage's kinds
// in turn, so each measured frame walks, steps and sweeps fifteen foes.
void crowd(dusk::Game& game, uint32_t& turn) {
  // clang-format off
  static constexpr const char* kKinds[] = {
      "leper", "bird", "treeEnemy", "roundRockEnemy", "bouncyRock", "peasant", "Archer",
      "straightArrow", "flyingKnight", "lightning", "dualWieldMercenary", "lancerMercenary", "goat"};
  // clang-format on
  for (dusk::EnemyRecord& e : game.deathEnemiesArray) {
    if (e.enemyActive) continue;
    const char* kind = kKinds[turn++ % std::size(kKinds)];
    e.clip->gotoAndStop(kind);
    e.clip->setX(static_cast<float>(250 + (turn * 37) % 560));
    e.clip->setY(static_cast<float>(120 + (turn * 23) % 120));
    game.activateEnemy(e, 0);
  }
}

void BM_CrowdedStage3Frame(benchmark::State& state) {
  withStage3Game(state, "crowd-bench", 5, [&](dusk::Game& game, dusk::HeadlessBackend& backend) {
    uint32_t turn = 0;
    auto startRun = [&] {
      game.gameOver = false;
      game.beginFreshRun();
      // Two rounds of the crowd first, so every kind has been shown once.
      for (int i = 0; i < 300; ++i) {
        crowd(game, turn);
        backend.step();
      }
    };
    startRun();

    uint64_t frames = 0, allocs = 0, crowded = 0;
    for (auto _ : state) {
      if (game.gameOver || game.activeDeathEnemies.size() < game.deathEnemiesArray.size()) {
        state.PauseTiming();
        if (game.gameOver) startRun();
        crowd(game, turn);
        state.ResumeTiming();
      }
      crowded += game.activeDeathEnemies.size();  // in play as the frame starts
      const uint64_t before = dusk::bench::allocations.load();
      backend.step();
      allocs += dusk::bench::allocations.load() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
    state.counters["foes_per_frame"] = frames ? double(crowded) / double(frames) : 0;
  });
}
BENCHMARK(BM_CrowdedStage3Frame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Frames inside a cave of the third stage: the rider held in dragon form at the height of the
// mouths' gap, the road above ground cleared so the run reaches the cave. Frames that start
// inside (past the entrance, before the exit) are measured; a frame that ends the run (its save
// and results are not steady play) is left out of the count, and a cave that ends or a run that
// dies is followed, outside the measurement, by the next cave.
void BM_CaveFrame(benchmark::State& state) {
  withStage3Game(state, "cave-bench", 11, [&](dusk::Game& game, dusk::HeadlessBackend& backend) {
    auto hold = [&] {
      game.deathIsFlying = true;
      game.deathHorse->setY(175);
      for (dusk::PlatformSegment& seg : game.landScapeArray) seg.clip->setY(1500);
      for (dusk::EnemyRecord* e : game.activeDeathEnemies) {
        const std::string& label = e->clip->currentLabel();
        if (game.caveIsComingStatus == "nothing" && label != "caveEntrance") {
          e->enemyHit = true;
          e->clip->setX(-10000);
        }
      }
    };
    auto inCave = [&] { return !game.gameOver && game.caveIsComingStatus == "pastFirstCaveEntrance"; };
    auto toCave = [&] {
      for (int tries = 0; !inCave() && tries < 20000; ++tries) {
        if (game.gameOver || game.caveIsComingStatus == "lastCaveIsGone") {
          game.gameOver = false;
          game.beginFreshRun();
          game.platformsAfterCave = 9;
        }
        hold();
        backend.step();
      }
    };
    toCave();
    uint64_t frames = 0, allocs = 0;
    for (auto _ : state) {
      if (!inCave()) {
        state.PauseTiming();
        toCave();
        state.ResumeTiming();
      }
      hold();
      const uint64_t before = dusk::bench::allocations.load();
      backend.step();
      if (game.gameOver) continue;
      allocs += dusk::bench::allocations.load() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
    state.counters["cave_frames"] = double(frames);
  });
}
BENCHMARK(BM_CaveFrame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The rider in dragon form the whole time, steered up and down by the keys about the middle of
// the view, with the real sound bank, so the wing beats follow each other as in play.
void BM_FlightFrame(benchmark::State& state) {
  const dusk::TempFolder dir("flight-bench");
  if (!dir.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  {
    static const dusk::sound::SoundBank kBank;
    HeadlessGame h(dir, 7, &kBank);
    dusk::Game& game = *h.game;
    dusk::HeadlessBackend& backend = *h.backend;
    game.DuskSaveState->set("powerUp1", std::string("bought"));
    game.DuskSaveState->set("powerUp2", std::string("bought"));
    auto key = [&](int code, bool down) {
      dusk::InputEvent e;
      e.kind = down ? dusk::InputEvent::Kind::KeyDown : dusk::InputEvent::Kind::KeyUp;
      e.code = code;
      h.rt.deliver(e);
    };
    auto startRun = [&] {
      game.gameOver = false;
      game.beginFreshRun();
      for (int i = 0; i < 100 && !game.deathIsGrounded; ++i) backend.step();
      key(dusk::keys::Space, true);
      key(dusk::keys::Space, false);
      for (int i = 0; i < 4; ++i) backend.step();
      key(dusk::keys::Space, true);
      key(dusk::keys::Space, false);
      for (int i = 0; i < 100; ++i) backend.step();
    };
    startRun();
    int held = 0;  // the steering key held: W, S or none
    uint64_t frames = 0, allocs = 0, flying = 0;
    for (auto _ : state) {
      if (game.gameOver || !game.deathIsFlying) {
        state.PauseTiming();
        if (held) key(held, false);
        held = 0;
        startRun();
        state.ResumeTiming();
      }
      const int want = game.deathHorse->y() > 140 ? dusk::keys::W : dusk::keys::S;
      if (want != held) {
        if (held) key(held, false);
        key(want, true);
        held = want;
      }
      flying += game.deathIsFlying;
      const uint64_t before = dusk::bench::allocations.load();
      backend.step();
      allocs += dusk::bench::allocations.load() - before;
      ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
    state.counters["flying"] = frames ? double(flying) / double(frames) : 0;
  }
}
BENCHMARK(BM_FlightFrame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
