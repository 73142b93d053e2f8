// Cost of drawing one frame through the SDL backend's stage renderer, on the software renderer:
// a busy scene of meshes and a few text fields, drawn the window's way (pictures from their
// cached rasters) and the captures' way (every mesh, supersampled), with the heap allocations of
// a warm frame counted (they must be 0).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "backends/sdl/font_set.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/software_render.h"
#include "backends/sdl/stage_renderer.h"
#include "platform/display.h"
#include "platform/runtime.h"

namespace {

using namespace dusk;

// The build copies the fonts into fonts/ beside the programs.
std::filesystem::path fontDir() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return base ? std::filesystem::path(base.get()) / "fonts" : std::filesystem::path("fonts");
}

// A fan of `triangles` triangles, like a tessellated silhouette.
Mesh blob(int triangles, Color c) {
  Mesh m;
  m.vertices.push_back({0, 0, c});
  for (int i = 0; i <= triangles; ++i) {
    const float a = 6.2831853f * float(i) / float(triangles);
    const float r = 30 + 8 * std::sin(5 * a);
    m.vertices.push_back({r * std::cos(a), r * std::sin(a), c});
  }
  for (int i = 1; i <= triangles; ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
  m.computeBounds();
  return m;
}

struct Scene {
  explicit Scene(Runtime& rt, int shapes) {
    for (int i = 0; i < 4; ++i) meshes.push_back(blob(60, Color::hex(0x2a1a30 + i * 0x101010)));
    for (int i = 0; i < shapes; ++i) {
      auto s = std::make_unique<Shape>(&meshes[size_t(i % 4)]);
      s->setX(float((i * 37) % 800));
      s->setY(float((i * 53) % 480));
      s->setRotation(float(i * 13));
      rt.stage().addChild(*s);
      owned.push_back(std::move(s));
    }
    TextStyle style;
    style.size = 22;
    for (int i = 0; i < 6; ++i) {
      auto t = std::make_unique<TextField>("Score 12345  Distance 678 m", style, 300, 30);
      t->setX(20);
      t->setY(float(20 + 40 * i));
      rt.stage().addChild(*t);
      texts.push_back(std::move(t));
    }
  }
  std::vector<Mesh> meshes;
  std::vector<std::unique_ptr<Shape>> owned;
  std::vector<std::unique_ptr<TextField>> texts;
};

// One frame of the scene on the software renderer, drawn as `mode` says.
void windowFrame(benchmark::State& state, sdl::PictureMode mode, int width, int height) {
  Runtime rt;
  Scene scene(rt, int(state.range(0)));
  const sdl::FontSet fonts(fontDir(), rt.messages());
  const sdl::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  const sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  sdl::StageRenderer stage(renderer.get(), fonts, mode, 0);
  const Affine view = Affine::scale(float(width) / 800, float(height) / 480);
  const auto frame = [&] {
    SDL_RenderClear(renderer.get());
    stage.draw(rt.buildDrawList(), view, width, height);
    SDL_RenderFlush(renderer.get());
  };
  frame();  // warms the glyph atlas, the pictures and the buffers
  const uint64_t before = bench::allocations.load();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] =
      double(bench::allocations.load() - before) / double(state.iterations());
  state.counters["triangles"] = double(state.range(0) * 60);
}

void BM_WindowFramePictures(benchmark::State& state) {
  windowFrame(state, sdl::PictureMode::CachedTextures, 1200, 720);
}
BENCHMARK(BM_WindowFramePictures)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

// The same frame as the old window drew it: every mesh, twice the size each way.
void BM_WindowFrameMeshes(benchmark::State& state) {
  windowFrame(state, sdl::PictureMode::Meshes, 2400, 1440);
}
BENCHMARK(BM_WindowFrameMeshes)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

// An F12 capture: 800 x 480 at 4 x 4 samples, filtered down.
void BM_Capture(benchmark::State& state) {
  Runtime rt;
  Scene scene(rt, 300);
  const sdl::FontSet fonts(fontDir(), rt.messages());
  for (auto _ : state) {
    sdl::SurfacePtr pic = sdl::renderStageToSurface(rt, fonts, 800, 480, Affine{});
    benchmark::DoNotOptimize(pic.get());
  }
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
