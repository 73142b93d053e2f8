/*
 * Builds symbols into a Library and reads them back. The first test turns a rig and two motions
 * into one symbol, then compares its frames, labels and tracks with poses worked out by hand. The
 * second walks the test card's placements, checking tracks and meshes before following the leg's
 * joint frame by frame.
 */
#include "art/rig_symbol.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/symbol_library.h"
#include "art/test_card.h"

namespace dusk::art {
namespace {

// Two triangles share the diagonal from vertex 0 to 2. Bounds come last, since they are taken from
// the vertices.
Mesh square(float x, float y) {
  Mesh m;
  m.vertices = {{x, y, {}}, {x + 4, y, {}}, {x + 4, y + 4, {}}, {x, y + 4, {}}};
  m.indices = {0, 1, 2, 0, 2, 3};
  m.computeBounds();
  return m;
}

TEST(RigSymbol, MotionsFollowOneAnotherUnderTheirLabels) {
  Rig r("pendulum");
  r.add("mount", Mesh{}, {0, 0});
  r.add("rod", square(-2, 0), {0, 0}, "mount");
  r.add("bob", square(-2, 40), {0, 40}, "rod");
  Motion swing;
  swing.frames = 6;
  swing.keys = {{1, Pose{{"rod", {.angle = 30}}}}, {4, Pose{{"rod", {.angle = -30}}}}};
  Motion still;
  still.frames = 2;
  still.loop = false;

  Library lib;
  const Symbol& s = buildRigSymbol(lib, "pendulum", r, {{"swing", swing}, {"rest", still}});
  // The lengths add up, 6 + 2 = 8, so the second motion starts on frame 7.
  EXPECT_EQ(s.totalFrames(), 8);
  EXPECT_EQ(s.frameOfLabel("swing"), 1);
  EXPECT_EQ(s.frameOfLabel("rest"), 7);
  // Two drawn parts, placed twice; the joint with no mesh places nothing.
  ASSERT_EQ(s.placements().size(), 4u);
  // Placements run motion by motion: rod and bob for frames 1 to 6, then both again from 7, so
  // index 3 is the bob at rest.
  const Placement& bob = s.placements()[1];
  EXPECT_EQ(bob.name, "bob");
  EXPECT_EQ(bob.firstFrame, 1);
  EXPECT_EQ(bob.lastFrame, 6);
  ASSERT_EQ(bob.track.size(), 6u);
  // The bob's pivot hangs 40 below the mount, swung with the rod.
  EXPECT_NEAR(bob.track[0].x, -40 * std::sin(30 * 3.14159265f / 180), 1e-3);
  EXPECT_NEAR(bob.track[0].rotation, 30, 1e-3);
  // Its mesh was moved so the pivot is the origin.
  EXPECT_FLOAT_EQ(bob.mesh->bounds.y, 0);
  EXPECT_EQ(s.placements()[3].firstFrame, 7);
  EXPECT_NEAR(s.placements()[3].track[0].y, 40, 1e-4);

  Symbol& small = lib.define("small", 3);
  // Six frames do not fit in three. The next call's motion would fit, but its mesh list is empty.
  // Neither failure may leave a placement behind.
  EXPECT_THROW(placeRig(small, r, addRigMeshes(lib, r), swing), std::invalid_argument);
  EXPECT_THROW(placeRig(small, r, {}, still), std::invalid_argument);
  EXPECT_TRUE(small.placements().empty());
}

TEST(TestCard, DefinesALoopingCardOfValidPictures) {
  Library lib;
  buildTestCard(lib);
  const Symbol* card = lib.find("testCard");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->totalFrames(), kTestCardFrames);
  int shapes = 0, texts = 0;
  for (const Placement& p : card->placements()) {
    SCOPED_TRACE(p.name);
    EXPECT_TRUE(p.track.size() <= 1 || p.track.size() == size_t(kTestCardFrames));
    for (const PlacementPose& q : p.track) {
      ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.rotation) &&
                  std::isfinite(q.scaleX) && std::isfinite(q.scaleY));
    }
    if (p.kind == PlacementKind::Text) {
      ++texts;
      continue;
    }
    ++shapes;
    ASSERT_NE(p.mesh, nullptr);
    ASSERT_FALSE(p.mesh->indices.empty());
    for (const MeshVertex& v : p.mesh->vertices) ASSERT_TRUE(std::isfinite(v.x + v.y));
    // The cast turns a negative index into a huge one, so this one bound catches both ends.
    for (int i : p.mesh->indices) ASSERT_LT(size_t(i), p.mesh->vertices.size());
  }
  EXPECT_GE(shapes, 8);
  EXPECT_EQ(texts, 2);
  // The sky covers the stage.
  const Placement& sky = card->placements().front();
  EXPECT_LE(sky.mesh->bounds.x, 0);
  EXPECT_GE(sky.mesh->bounds.right(), 800);
  EXPECT_GE(sky.mesh->bounds.bottom(), 480);
  // The leg's parts are jointed: the shin's pivot moves with the thigh's swing.
  const Placement* thigh = nullptr;
  const Placement* shin = nullptr;
  for (const Placement& p : card->placements()) {
    if (p.name == "thigh") thigh = &p;
    if (p.name == "shin") shin = &p;
  }
  ASSERT_TRUE(thigh && shin);
  for (size_t f = 0; f < shin->track.size(); ++f) {
    const PlacementPose &t = thigh->track[f], &s = shin->track[f];
    // The knee lies 58 along the thigh from its pivot; with no rotation that is (t.x, t.y + 58).
    const Vec2 knee = Affine::fromParts(t.x, t.y, t.rotation, 1, 1).apply(Vec2{0, 58});
    EXPECT_NEAR(s.x, knee.x, 1e-3);
    EXPECT_NEAR(s.y, knee.y, 1e-3);
  }
  // And the loop closes: the last frame leads smoothly into the first.
  EXPECT_LT(std::abs(thigh->track.back().rotation - thigh->track.front().rotation), 8);
}

}  // namespace
}  // namespace dusk::art
