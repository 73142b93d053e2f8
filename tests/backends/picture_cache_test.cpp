#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "backend_test_util.h"
#include "backends/sdl/mesh_raster.h"
#include "backends/sdl/opaque_cover.h"
#include "backends/sdl/software_render.h"
#include "backends/sdl/stage_renderer.h"
#include "platform/display.h"
#include "platform/mesh.h"
#include "platform/runtime.h"

namespace dusk {
namespace {

using testing::Picture;
using testing::TempDir;

Mesh quadMesh(float x0, float y0, float x1, float y1, Color top, Color bottom) {
  Mesh m;
  m.vertices = {{x0, y0, top}, {x1, y0, top}, {x1, y1, bottom}, {x0, y1, bottom}};
  m.indices = {0, 1, 2, 0, 2, 3};
  m.computeBounds();
  return m;
}

uint8_t alphaOf(uint32_t p) { return uint8_t(p >> 24); }

TEST(MeshRaster, SharedEdgesLeaveNoSeamAndEdgesAreCovered) {
  const Color red{255, 0, 0, 255};
  struct Case {
    float offset;        // of the square, in pixels
    uint8_t edgeAlpha;   // of the column its left edge crosses
  };
  for (const Case c : {Case{0, 255}, Case{0.5f, 128}, Case{0.25f, 191}}) {
    SCOPED_TRACE(c.offset);
    const Mesh square = quadMesh(2 + c.offset, 2, 12 + c.offset, 12, red, red);
    std::vector<uint32_t> out, scratch;
    sdl::RasterWindow w;
    w.width = 16;
    w.height = 16;
    ASSERT_TRUE(sdl::rasterizeMesh(square, w, 4, out, scratch));
    for (int y = 2; y < 12; ++y)  // the diagonal the two triangles share is fully covered
      for (int x = 3; x < 12; ++x) ASSERT_EQ(out[size_t(y * 16 + x)], 0xffff0000u) << x << "," << y;
    EXPECT_NEAR(alphaOf(out[2 * 16 + 2]), c.edgeAlpha, 1);
    EXPECT_EQ(alphaOf(out[0]), 0);
    // A clear pixel beside the square takes its colour, so filtering does not darken the edge.
    EXPECT_EQ(out[5 * 16 + 1] & 0xffffffu, 0xff0000u);
  }
}

TEST(MeshRaster, ColoursAreInterpolatedAndAWindowElsewhereIsEmpty) {
  const Mesh ramp = quadMesh(0, 0, 8, 64, Color{0, 0, 0, 255}, Color{0, 0, 255, 255});
  std::vector<uint32_t> out, scratch;
  sdl::RasterWindow w;
  w.width = 8;
  w.height = 64;
  ASSERT_TRUE(sdl::rasterizeMesh(ramp, w, 4, out, scratch));
  EXPECT_NEAR(int(out[32 * 8 + 4] & 0xff), 128, 3);
  EXPECT_LT(out[2 * 8 + 4] & 0xff, out[60 * 8 + 4] & 0xff);
  w.originX = 100;  // the mesh is left of this window
  EXPECT_FALSE(sdl::rasterizeMesh(ramp, w, 4, out, scratch));
}

// The window's way (rasters in an atlas, drawn as quads) against the capture's (every mesh
// supersampled), on the software renderer.
class CachedPictureTest : public ::testing::Test {
 protected:
  CachedPictureTest() : runtime_(options()) {}
  RuntimeOptions options() {
    RuntimeOptions o;
    o.saveFolder = dir_.path() / "save";
    return o;
  }
  Picture cached(int w, int h) {
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr r(SDL_CreateSoftwareRenderer(surface.get()));
    if (!stage_) {
      renderer_ = std::move(r);
      stage_ = std::make_unique<sdl::StageRenderer>(renderer_.get(), fonts_,
                                                    sdl::PictureMode::CachedTextures, workers_);
      stage_->pictures()->setDrawSimpleMeshes(simpleMeshes_);
      surface_ = std::move(surface);
    }
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    const Affine view = Affine::scale(float(w) / kStageWidth, float(h) / kStageHeight);
    stage_->draw(runtime_.buildDrawList(), view, w, h);
    SDL_RenderFlush(renderer_.get());
    return Picture(*surface_);
  }
  Picture meshes(int w, int h) {
    const Affine view = Affine::scale(float(w) / kStageWidth, float(h) / kStageHeight);
    sdl::SurfacePtr s = sdl::renderStageToSurface(runtime_, fonts_, w, h, view);
    return Picture(*s);
  }

  // The same look but for a hair of difference in where an edge's partial pixel falls, with no
  // shift, seam or hole.
  static void expectAlike(const Picture& want, const Picture& got, int w, int h) {
    int worst = 0;
    long total = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const Color p = want.at(x, y), q = got.at(x, y);
        const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        worst = std::max(worst, d);
        total += d;
      }
    }
    EXPECT_LE(worst, 12);
    EXPECT_LT(double(total) / (w * h), 1.0);
  }

  bool simpleMeshes_ = false;  // these meshes are simple: rasterize them all the same
  int workers_ = 0;
  TempDir dir_{"pictures"};
  Runtime runtime_;
  sdl::FontSet fonts_{DUSK_FONT_DIR, runtime_.messages()};
  sdl::SurfacePtr surface_;
  sdl::RendererPtr renderer_;
  std::unique_ptr<sdl::StageRenderer> stage_;
};

TEST_F(CachedPictureTest, MatchesTheMeshesAcrossTilesAtAStretchedSize) {
  // Larger than a tile each way, with a sloping edge, a gradient and a see-through layer.
  Mesh big;
  big.vertices = {{20, 30, Color{200, 40, 60, 255}},
                  {700, 60, Color{200, 40, 60, 255}},
                  {380, 450, Color{20, 40, 220, 255}}};
  big.indices = {0, 1, 2};
  big.computeBounds();
  const Mesh veil = quadMesh(0, 200, 800, 480, Color{240, 230, 200, 90}, Color{240, 230, 200, 90});
  Shape a(&big), b(&veil);
  b.setAlpha(0.7f);
  runtime_.stage().addChild(a);
  runtime_.stage().addChild(b);
  const int w = 1000, h = 720;  // 1.25 x 1.5: not the stage's proportions
  expectAlike(meshes(w, h), cached(w, h), w, h);
  EXPECT_GT(stage_->pictures()->tilesMade(), 8u);
}

TEST_F(CachedPictureTest, TilesUnderABroadOpaquePictureDrawnLaterAreLeftOut) {
  // Hills of many tiles each way, and ground drawn after them over their lower half.
  Mesh hills;
  hills.vertices = {{0, 40, Color{120, 60, 90, 255}}, {400, 0, Color{150, 70, 80, 255}},
                    {800, 60, Color{120, 60, 90, 255}}, {800, 480, Color{40, 20, 60, 255}},
                    {0, 480, Color{40, 20, 60, 255}}};
  hills.indices = {0, 1, 4, 1, 3, 4, 1, 2, 3};
  hills.computeBounds();
  const Color soil{30, 24, 36, 255};
  const Mesh ground = quadMesh(-200, 150, 1000, 700, soil, soil);  // well past the edges
  Shape back(&hills), front(&ground);
  runtime_.stage().addChild(back);
  runtime_.stage().addChild(front);
  const int w = 1200, h = 720;  // hills of 10 x 6 tiles
  const struct {
    const char* what;
    float alpha;
    bool hides;
  } cases[] = {{"opaque", 1, true}, {"faded", 0.95f, false}};
  uint64_t hillTiles[2] = {};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    stage_.reset();
    front.setX(0);
    front.setAlpha(c.alpha);
    back.setVisible(false);
    cached(w, h);  // the ground's tiles are in: it is a cover from the next frame
    const uint64_t groundTiles = stage_->pictures()->tilesMade();
    back.setVisible(true);
    expectAlike(meshes(w, h), cached(w, h), w, h);
    hillTiles[c.hides] = stage_->pictures()->tilesMade() - groundTiles;
    // The ground moves off the hills' left half: the tiles it uncovers show.
    front.setX(600);
    expectAlike(meshes(w, h), cached(w, h), w, h);
  }
  // Those more than a tile deep under the ground and within the window, 6 of one row, are not
  // made.
  EXPECT_EQ(hillTiles[true] + 6, hillTiles[false]);
}

TEST_F(CachedPictureTest, RastersAgainOnlyWhenTheScaleMovesEnoughToShow) {
  const Mesh square = quadMesh(100, 100, 300, 300, Color{255, 255, 255, 255},
                               Color{255, 255, 255, 255});
  Shape shape(&square);
  runtime_.stage().addChild(shape);
  cached(800, 480);
  const uint64_t first = stage_->pictures()->tilesMade();
  EXPECT_GT(first, 0u);
  const struct {
    float scale;
    bool again;
  } steps[] = {{1, false}, {1.05f, false}, {0.97f, false}, {2, true}, {2.03f, false}};
  uint64_t made = first;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.scale);
    shape.setScaleX(s.scale);
    shape.setScaleY(s.scale);
    cached(800, 480);
    const uint64_t now = stage_->pictures()->tilesMade();
    EXPECT_EQ(now > made, s.again);
    made = now;
  }
}

TEST_F(CachedPictureTest, TilesJustOutsideTheTargetAreMadeBeforeTheyShow) {
  workers_ = 1;
  const Color white{255, 255, 255, 255};
  const Mesh near = quadMesh(0, 0, 60, 60, white, white), far = quadMesh(0, 0, 60, 60, white, white);
  Shape a(&near), b(&far);
  a.setX(820);  // just past the right edge
  b.setX(2000);
  runtime_.stage().addChild(a);
  runtime_.stage().addChild(b);
  cached(800, 480);
  for (int i = 0; i < 2000 && stage_->pictures()->tilesMade() == 0; ++i) {
    SDL_Delay(1);
    cached(800, 480);
  }
  EXPECT_EQ(stage_->pictures()->tilesMade(), 1u) << "the near picture's one tile, not the far one's";
  // In view, it is drawn from its tile at once.
  a.setX(700);
  const Picture shown = cached(800, 480);
  EXPECT_EQ(stage_->pictures()->tilesMade(), 1u);
  EXPECT_EQ(shown.at(730, 30).r, 255);
}

TEST_F(CachedPictureTest, BroadMeshesAreDrawnAsTrianglesAndThinOnesRasterized) {
  // A sky-like gradient: two triangles over many tiles, drawn as they are, from the page's white.
  const Mesh sky = quadMesh(0, 0, 800, 480, Color{20, 30, 90, 255}, Color{180, 60, 40, 255});
  // A hairline across the stage: few triangles too, but thin, so it is rasterized.
  const Mesh line = quadMesh(0, 200, 800, 200.6f, Color{250, 240, 200, 255},
                             Color{250, 240, 200, 255});
  // A small picture with tiles to make, so that there is a page to draw the sky from.
  Mesh blob;
  blob.vertices = {{400, 100, Color{0, 200, 0, 255}}};
  for (int i = 0; i <= 40; ++i) {
    const float a = 6.2831853f * float(i) / 40;
    blob.vertices.push_back({400 + 30 * std::cos(a), 100 + 30 * std::sin(a), Color{0, 200, 0, 255}});
  }
  for (int i = 1; i <= 40; ++i) blob.indices.insert(blob.indices.end(), {0, i, i + 1});
  blob.computeBounds();
  Shape a(&sky), b(&line), c(&blob);
  for (Shape* shape : {&a, &b, &c}) runtime_.stage().addChild(*shape);
  simpleMeshes_ = true;
  const Picture got = cached(800, 480);
  const uint64_t made = stage_->pictures()->tilesMade();
  EXPECT_GT(made, 0u);
  EXPECT_LE(made, 9u);  // the line's and the blob's tiles only, none of the sky's
  const Picture want = meshes(800, 480);
  for (const auto& [x, y] : {std::pair{10, 10}, {400, 240}, {790, 470}, {100, 300}}) {
    const Color p = want.at(x, y), q = got.at(x, y);
    EXPECT_NEAR(p.r, q.r, 3) << x << "," << y;
    EXPECT_NEAR(p.b, q.b, 3) << x << "," << y;
  }
}

// While its tiles are being made a picture is drawn as its triangles only when the frame can
// afford them or it was drawn so the frame before; else the tiles made so far are drawn, once
// it has been shown whole.
TEST(PictureCacheFallback, MeshWhenAffordableOrAlreadySoElseTheTilesMadeSoFar) {
  testing::QuadCounter sink;
  const testing::SoftwareRenderer renderer;
  const Color grey{120, 120, 120, 255};
  // Twice the target's width, and more tiles in view than are made at once: some are not even
  // asked for in the first frame. Made before the cache, so they outlive its workers' last jobs.
  const Mesh wide = quadMesh(0, 0, 2048, 1024, grey, grey);
  const Mesh small = quadMesh(10, 10, 40, 40, grey, grey);
  const Mesh other = quadMesh(0, 0, 2048, 1024, Color{90, 20, 20, 255}, Color{90, 20, 20, 255});
  sdl::PictureCache cache(renderer.get(), 1);
  cache.setDrawSimpleMeshes(false);
  using Drawn = sdl::PictureCache::Drawn;
  const auto frame = [&] { cache.beginFrame(Affine{}, 1024, 1024, size_t(64) << 20); };
  frame();
  EXPECT_EQ(cache.draw(wide, Affine{}, 1, sink, true), Drawn::Pending);
  EXPECT_EQ(cache.draw(small, Affine{}, 1, sink, false), Drawn::Partly);
  EXPECT_EQ(sink.quads, 0);
  cache.endFrame();
  frame();
  EXPECT_EQ(cache.draw(wide, Affine{}, 1, sink, false), Drawn::Pending) << "as the frame before";
  cache.endFrame();
  Drawn got = Drawn::Pending;
  for (int i = 0; i < 5000 && got != Drawn::Quads; ++i) {
    SDL_Delay(1);
    frame();
    got = cache.draw(wide, Affine{}, 1, sink, false);
    cache.endFrame();
  }
  ASSERT_EQ(got, Drawn::Quads);
  // A picture not yet shown whole shows no tiles, so no holes, until all of those in view are in.
  for (int i = 0; i < 2; ++i) {
    frame();
    sink.quads = 0;
    EXPECT_EQ(cache.draw(other, Affine{}, 1, sink, false), Drawn::Partly);
    EXPECT_EQ(sink.quads, 0);
    cache.endFrame();
    SDL_Delay(50);  // some of its tiles come in, not all: more are in view than are made at once
  }
  // Moved half its width: the tiles coming into view are not made yet, those made are drawn.
  frame();
  sink.quads = 0;
  EXPECT_EQ(cache.draw(wide, Affine::translate(-1024, 0), 1, sink, false), Drawn::Partly);
  EXPECT_GT(sink.quads, 0);
  EXPECT_LT(sink.quads, 8 * 9);
}

// A picture under a cover leaves out the tiles deep under it and makes, without showing, those
// near its edge; a cover counts only once its own tiles are in.
TEST(PictureCacheCovers, TilesUnderACoverAreLeftOutOnceTheCoverIsWhole) {
  testing::QuadCounter sink;
  const testing::SoftwareRenderer renderer;
  const Color grey{120, 120, 120, 255}, dark{20, 20, 20, 255};
  const Mesh ground = quadMesh(0, 0, 1024, 1024, dark, dark);  // 8 x 8 tiles
  const Mesh behind = quadMesh(0, 0, 1024, 1024, grey, grey);
  sdl::PictureCache cache(renderer.get(), 1);
  cache.setDrawSimpleMeshes(false);
  const auto frame = [&] { cache.beginFrame(Affine{}, 1024, 1024, size_t(64) << 20); };
  const auto settle = [&](const Mesh& mesh) {
    bool whole = false;
    for (int i = 0; i < 5000 && !whole; ++i) {
      SDL_Delay(1);
      frame();
      cache.draw(mesh, Affine{}, 1, sink);
      cache.endFrame();
      whole = cache.drawsWhole(mesh, Affine{}, {});
    }
    return whole;
  };
  frame();
  EXPECT_FALSE(cache.drawsWhole(ground, Affine{}, {})) << "none of its tiles made yet";
  ASSERT_TRUE(settle(ground));
  const uint64_t before = cache.tilesMade();
  // The ground's box: its tiles reach a pixel beyond its edges, where its edge is smoothed.
  const Rect cover = Rect::of(-1, -1, 1026, 1026);
  // Those within a tile of its edge or of the target's (9 x 9 less the middle 5 x 5) are made,
  // to wait for the cover to move off them or for tiles of its own to come in; then, however
  // long it stays, none more.
  const uint64_t ring = 81 - 25;
  const auto drawBehind = [&] {
    SDL_Delay(1);
    frame();
    sink.quads = 0;
    EXPECT_EQ(cache.draw(behind, Affine{}, 1, sink, false, {&cover, 1}),
              sdl::PictureCache::Drawn::Quads);
    EXPECT_EQ(sink.quads, 0);
    cache.endFrame();
  };
  for (int i = 0; i < 20000 && cache.tilesMade() < before + ring; ++i) drawBehind();
  for (int i = 0; i < 50; ++i) drawBehind();
  frame();
  EXPECT_EQ(cache.tilesMade(), before + ring);
}

Mesh ringMesh(float cx, float cy, float inner, float outer, Color c) {
  Mesh m;
  constexpr int kSteps = 48;
  for (int i = 0; i < kSteps; ++i) {
    const float a = 6.2831853f * float(i) / kSteps;
    m.vertices.push_back({cx + inner * std::cos(a), cy + inner * std::sin(a), c});
    m.vertices.push_back({cx + outer * std::cos(a), cy + outer * std::sin(a), c});
  }
  for (int i = 0; i < kSteps; ++i) {
    const int j = (i + 1) % kSteps;
    m.indices.insert(m.indices.end(), {2 * i, 2 * i + 1, 2 * j + 1, 2 * i, 2 * j + 1, 2 * j});
  }
  m.computeBounds();
  return m;
}

TEST(OpaqueCovers, FindTheBoxAPictureFillsAndSkipWhatLiesUnderIt) {
  const Color solid{10, 10, 30, 255}, seeThrough{10, 10, 30, 200};
  const Mesh card = quadMesh(-10, -10, 810, 490, solid, solid);
  const Rect box = sdl::OpaqueCovers::opaqueBox(card);
  EXPECT_NEAR(box.x, -10, 8);
  EXPECT_NEAR(box.right(), 810, 8);
  // A hole is never inside the box; a see-through picture has none.
  const Rect ring = sdl::OpaqueCovers::opaqueBox(ringMesh(400, 240, 100, 400, solid));
  EXPECT_TRUE(ring.right() <= 300 || ring.x >= 500 || ring.bottom() <= 140 || ring.y >= 340);
  EXPECT_TRUE(sdl::OpaqueCovers::opaqueBox(quadMesh(0, 0, 800, 480, seeThrough, seeThrough)).empty);

  const Mesh below = quadMesh(100, 100, 200, 200, solid, solid);
  const struct {
    const char* what;
    float alpha, rotation;
    size_t first;
  } cases[] = {{"opaque", 1, 0, 1}, {"faded", 0.9f, 0, 0}, {"turned", 1, 3, 0}};
  sdl::OpaqueCovers covers;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList list;
    list.items.push_back(DrawItem{&below, nullptr, Affine{}, 1});
    const Affine turn = Affine::translate(400, 240) * Affine::rotate(c.rotation) *
                        Affine::translate(-400, -240);
    // A backdrop exactly the stage's size covers it, at a stretched window's scale too.
    const Mesh backdrop = quadMesh(0, 0, 800, 480, solid, solid);
    list.items.push_back(DrawItem{&backdrop, nullptr, turn, c.alpha});
    EXPECT_EQ(covers.firstShown(list, Affine::scale(2.4f, 2.25f), 1920, 1080), c.first);
    list.items.pop_back();
    list.items.push_back(DrawItem{&card, nullptr, turn, c.alpha});
    EXPECT_EQ(covers.firstShown(list, Affine::scale(1.5f, 1.5f), 1200, 720), c.first);
  }
}

}  // namespace
}  // namespace dusk
