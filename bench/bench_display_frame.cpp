// One displayed frame (Stage::runFrame, then Stage::buildDrawList) of a tree of playing clips,
// with the heap allocations counted per frame. In steady play the count must be 0.
//
// The tree: `tops` clips on the stage, each of 8 frames holding a picture and four "mid"
// placements (two for the whole timeline, two that take turns: frames 1..4 and 5..8); each mid
// of 6 frames holds a picture and three "leaf" placements (one throughout, two taking turns:
// 1..3 and 4..6); each leaf of 4 frames holds a moving picture (a transform track) and a flash
// shown on frames 2..3. At any time a top shows 1 + 3 mids x (1 + 2 leaves) = 10 clips, so
// 20 tops make 200 playing clips, nested three deep, with placements coming and going on most
// frames. A few frame scripts and a frame handler run too, as the game's would.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "platform/stage.h"

using dusk::bench::allocations;

namespace dusk {
namespace {

Mesh boxMesh(float w, float h) {
  Mesh m;
  m.vertices = {{0, 0, {}}, {w, 0, {}}, {w, h, {}}, {0, h, {}}};
  m.indices = {0, 1, 2, 0, 2, 3};
  return m;
}

Placement shape(const Mesh* mesh, int first, int last) {
  Placement p;
  p.kind = PlacementKind::Shape;
  p.mesh = mesh;
  p.firstFrame = first;
  p.lastFrame = last;
  return p;
}

Placement clip(const char* name, const Symbol* s, int first, int last, float x) {
  Placement p;
  p.kind = PlacementKind::Clip;
  p.name = name;
  p.symbol = s;
  p.firstFrame = first;
  p.lastFrame = last;
  p.track = {PlacementPose{x, 4, 0, 1, 1, 1}};
  return p;
}

struct Scene {
  explicit Scene(int tops) {
    const Mesh* body = lib.addMesh(boxMesh(30, 20));
    const Mesh* flash = lib.addMesh(boxMesh(8, 8));

    Symbol& leaf = lib.define("leaf", 4);
    Placement moving = shape(body, 1, 4);
    for (int f = 0; f < 4; ++f) moving.track.push_back(PlacementPose{f * 2.0f, 0, f * 10.0f});
    leaf.place(moving);
    leaf.place(shape(flash, 2, 3));
    leaf.setFrameScript(1, [this](Clip&) { ++scriptRuns; });

    Symbol& mid = lib.define("mid", 6);
    mid.place(shape(body, 1, 6));
    mid.place(clip("l1", &leaf, 1, 6, 0));
    mid.place(clip("l2", &leaf, 1, 3, 10));
    mid.place(clip("l3", &leaf, 4, 6, 20));

    Symbol& top = lib.define("top", 8);
    top.addLabel("loop", 1);
    top.place(shape(body, 1, 8));
    top.place(clip("m1", &mid, 1, 8, 0));
    top.place(clip("m2", &mid, 1, 4, 40));
    top.place(clip("m3", &mid, 5, 8, 40));
    top.place(clip("m4", &mid, 1, 8, 80));
    top.setFrameScript(8, [this](Clip& c) {
      ++scriptRuns;
      c.childByName("m1")->setRotation(c.childByName("m1")->rotation() + 1);
    });

    for (int i = 0; i < tops; ++i) {
      clips.push_back(std::make_unique<Clip>(top));
      clips.back()->setX(float(i % 5) * 150);
      clips.back()->setY(float(i / 5) * 100);
      stage.addChild(*clips.back());
    }
    stage.addFrameHandler("runGameLoop", [this] {
      Clip& first = *clips.front();
      first.setX(first.x() + 1 > 700 ? 0 : first.x() + 1);
    });
    // Warm: two full cycles of every timeline (lcm of 4, 6, 8 is 24) fill every scratch store.
    for (int i = 0; i < 48; ++i) frame();
  }

  void frame() {
    stage.runFrame();
    stage.buildDrawList(drawList);
  }

  int clipsOnStage() const { return countClips(stage); }
  static int countClips(const Container& c) {
    int n = 0;
    for (DisplayObject* child : c.children()) {
      if (child->asClip()) ++n;
      if (const Container* k = child->asContainer()) n += countClips(*k);
    }
    return n;
  }

  Library lib;
  Stage stage;
  DrawList drawList;
  std::vector<std::unique_ptr<Clip>> clips;
  uint64_t scriptRuns = 0;
};

// The counters: heap allocations per frame (the figure that must be 0), the allocations made
// building the scene (proof that the counting hook sees them), frame scripts run per frame
// (children appearing and timelines wrapping), clips on the stage and items drawn.
void reportCounters(benchmark::State& state, const Scene& scene, uint64_t allocs,
                    uint64_t setupAllocs, uint64_t scriptsBefore) {
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(allocs) / frames;
  state.counters["setup_allocs"] = double(setupAllocs);
  state.counters["scripts_per_frame"] = double(scene.scriptRuns - scriptsBefore) / frames;
  state.counters["clips"] = scene.clipsOnStage();
  state.counters["draw_items"] = double(scene.drawList.items.size());
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_DisplayFrame(benchmark::State& state) {
  const uint64_t setup = allocations.load();
  Scene scene(int(state.range(0)));
  const uint64_t before = allocations.load(), scripts = scene.scriptRuns;
  for (auto _ : state) {
    scene.frame();
    benchmark::DoNotOptimize(scene.drawList.items.data());
  }
  reportCounters(state, scene, allocations.load() - before, before - setup, scripts);
}
BENCHMARK(BM_DisplayFrame)->Arg(20)->Arg(100)->ArgName("tops");

// The two halves apart, to see where the time goes.
void BM_RunFrameOnly(benchmark::State& state) {
  const uint64_t setup = allocations.load();
  Scene scene(int(state.range(0)));
  const uint64_t before = allocations.load(), scripts = scene.scriptRuns;
  for (auto _ : state) scene.stage.runFrame();
  reportCounters(state, scene, allocations.load() - before, before - setup, scripts);
}
BENCHMARK(BM_RunFrameOnly)->Arg(20)->ArgName("tops");

void BM_BuildDrawListOnly(benchmark::State& state) {
  const uint64_t setup = allocations.load();
  Scene scene(int(state.range(0)));
  const uint64_t before = allocations.load(), scripts = scene.scriptRuns;
  for (auto _ : state) {
    scene.stage.buildDrawList(scene.drawList);
    benchmark::DoNotOptimize(scene.drawList.items.data());
  }
  reportCounters(state, scene, allocations.load() - before, before - setup, scripts);
}
BENCHMARK(BM_BuildDrawListOnly)->Arg(20)->ArgName("tops");

}  // namespace
}  // namespace dusk

BENCHMARK_MAIN();
