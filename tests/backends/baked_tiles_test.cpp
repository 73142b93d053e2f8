/*
 * Bakes tiles and opaque boxes into an in-memory pack, then hands the pack to the picture cache
 * and the opaque covers as if it came from a build. Entries are found by a mesh's content, so a
 * separately built equal mesh must hit and a slightly different one must miss.
 */
#include "backends/sdl/baked_tiles.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "backend_test_util.h"
#include "backends/sdl/opaque_cover.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/sdl_handles.h"
#include "platform/asset_pack.h"
#include "platform/mesh.h"

namespace dusk {
namespace {

// A card of many fine triangles (too many to draw as triangles), opaque but for its margin.
Mesh card(Color c) {
  // The grid has 41 x 41 vertices and 40 x 40 cells of two triangles, 3200 in all, spanning x 20
  // to 420 and y 10 to 330. A row is kSteps + 1 indices long, so cell 0 gives 0, 1, 42 and 0, 42,
  // 41.
  Mesh m;
  constexpr int kSteps = 40;
  for (int y = 0; y <= kSteps; ++y)
    for (int x = 0; x <= kSteps; ++x)
      m.vertices.push_back({20 + 10.0f * float(x), 10 + 8.0f * float(y), c});
  for (int y = 0; y < kSteps; ++y) {
    for (int x = 0; x < kSteps; ++x) {
      const int i = y * (kSteps + 1) + x;
      m.indices.insert(m.indices.end(),
                       {i, i + 1, i + kSteps + 2, i, i + kSteps + 2, i + kSteps + 1});
    }
  }
  m.computeBounds();
  return m;
}

class BakedTest : public ::testing::Test {
 protected:
  // Each pack's bytes are kept for the whole test (a moved vector keeps its buffer).
  std::shared_ptr<const AssetPack> pack(const AssetPackWriter& writer) {
    bytes_.push_back(writer.bytes());
    return AssetPack::fromMemory(bytes_.back());
  }
  const testing::SoftwareRenderer renderer_;
  // The fixture outlives the packs, which are locals of the test bodies, so their bytes are still
  // there when they go.
  std::vector<std::vector<std::byte>> bytes_;
};

TEST_F(BakedTest, TheFirstFrameIsDrawnFromTheBuildsTilesOfTheSameMeshOnly) {
  const Mesh baked = card(Color{200, 180, 150, 255});
  const Affine view = Affine::scale(1.5f, 1.5f);
  AssetPackWriter writer;
  std::string problem;
  ASSERT_TRUE(sdl::bakeTiles(baked, view, Affine{}, 1200, 720, writer, &problem)) << problem;
  const std::shared_ptr<const AssetPack> tiles = pack(writer);
  ASSERT_TRUE(tiles->problem().empty()) << tiles->problem();
  EXPECT_GT(tiles->size(), 4u);

  const struct {
    const char* what;
    Color colour;
    bool fromPack;
  } cases[] = {{"the same mesh", Color{200, 180, 150, 255}, true},
               {"another colour", Color{200, 180, 151, 255}, false}};
  // The second colour differs by one step of blue, 150 against 151, which is enough to miss the
  // pack. With nothing made in the first frame, any quad must come from the baked tiles.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Mesh shown = card(c.colour);
    sdl::PictureCache cache(renderer_.get(), 1);  // a worker: nothing is made in the first frame
    cache.setBakedTiles(tiles);
    testing::QuadCounter sink;
    cache.beginFrame(view, 1200, 720, size_t(64) << 20);
    const auto drawn = cache.draw(shown, view, 1, sink);
    cache.endFrame();
    EXPECT_EQ(drawn == sdl::PictureCache::Drawn::Quads, c.fromPack);
    EXPECT_EQ(sink.quads > 0, c.fromPack);
  }
}

TEST_F(BakedTest, OpaqueBoxesOfBroadPicturesAreKeptAndTaken) {
  const Mesh broad = card(Color{40, 30, 50, 255});
  Mesh narrow = card(Color{40, 30, 50, 255});
  for (MeshVertex& v : narrow.vertices) v.x = 20 + (v.x - 20) / 40;  // 10 across
  // The vertices moved after card() took the bounds, so they have to be computed again.
  narrow.computeBounds();
  AssetPackWriter writer;
  sdl::bakeOpaqueBoxes({&broad, &narrow}, 28, writer);
  const std::shared_ptr<const AssetPack> boxes = pack(writer);
  EXPECT_FALSE(sdl::findBakedBox(*boxes, sdl::meshContentHash(narrow)));
  const std::optional<Rect> box = sdl::findBakedBox(*boxes, sdl::meshContentHash(broad));
  ASSERT_TRUE(box);
  const Rect made = sdl::OpaqueCovers::opaqueBox(broad);
  EXPECT_EQ(box->x, made.x);
  EXPECT_EQ(box->w, made.w);
  EXPECT_EQ(box->h, made.h);
  EXPECT_FALSE(box->empty);
  // The covers take a kept box as it is, and find one the pack lacks.
  AssetPackWriter kept;
  // A deliberately wrong box: the card is 400 wide, so a width of 3 can only have come from the
  // pack and not from the mesh.
  sdl::addBakedBox(kept, broad, Rect::of(1, 2, 3, 4));
  sdl::OpaqueCovers covers;
  covers.setBaked(pack(kept));
  EXPECT_EQ(covers.boxOf(broad).w, 3);
  EXPECT_EQ(covers.boxOf(narrow).w, sdl::OpaqueCovers::opaqueBox(narrow).w);
}

}  // namespace
}  // namespace dusk
