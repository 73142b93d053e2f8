#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "backend_test_util.h"
#include "backends/sdl/mesh_raster.h"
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
                                                    sdl::PictureMode::CachedTextures, 0);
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

  bool simpleMeshes_ = false;  // these meshes are simple: rasterize them all the same
  TempDir dir_{"pictures"};
  Runtime runtime_;
  sdl::TtfLibrary ttf_;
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
  const Picture want = meshes(w, h), got = cached(w, h);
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
  EXPECT_LE(worst, 12);  // a hair of difference in where an edge's partial pixel falls
  EXPECT_LT(double(total) / (w * h), 1.0);  // rounding only, no shift or seam
  EXPECT_GT(stage_->pictures()->tilesMade(), 8u);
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

}  // namespace
}  // namespace dusk
