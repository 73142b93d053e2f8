#include "art/pose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace dusk::art {
namespace {

TEST(Ease, EndsFixedAndShapedBetween) {
  const struct {
    Ease ease;
    float quarter, half;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.5f},
      {Ease::InSine, 1 - std::cos(0.25f * 1.5707964f), 1 - std::cos(0.5f * 1.5707964f)},
      {Ease::OutSine, std::sin(0.25f * 1.5707964f), std::sin(0.5f * 1.5707964f)},
      {Ease::InOutSine, (1 - std::cos(0.25f * 3.1415927f)) / 2, 0.5f},
      {Ease::InCubic, 0.015625f, 0.125f},
      {Ease::OutCubic, 1 - 0.421875f, 0.875f},
      {Ease::InOutCubic, 0.0625f, 0.5f},
      {Ease::Hold, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(ease(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(ease(c.ease, 1), 1);
    EXPECT_NEAR(ease(c.ease, 0.25f), c.quarter, 1e-6);
    EXPECT_NEAR(ease(c.ease, 0.5f), c.half, 1e-6);
    EXPECT_FLOAT_EQ(ease(c.ease, -3), 0);  // clamped
    EXPECT_FLOAT_EQ(ease(c.ease, 7), 1);
  }
}

PlacementPose atX(float x) {
  PlacementPose p;
  p.x = x;
  return p;
}

TEST(Track, SamplesKeysAndEasesBetween) {
  const std::vector<PlacementPose> t =
      sampleTrack({{9, atX(100), Ease::Linear}, {1, atX(0), Ease::InCubic}, {13, atX(40)}}, 16,
                  false);
  ASSERT_EQ(t.size(), 16u);
  EXPECT_FLOAT_EQ(t[0].x, 0);                     // frame 1: a key
  EXPECT_FLOAT_EQ(t[4].x, 100 * 0.125f);          // frame 5: half way, cubic-in
  EXPECT_FLOAT_EQ(t[8].x, 100);                   // frame 9
  EXPECT_FLOAT_EQ(t[10].x, 70);                   // frame 11: linear from the key at 9
  EXPECT_FLOAT_EQ(t[15].x, 40);                   // after the last key it holds
  EXPECT_FLOAT_EQ(t[3].scaleX, 1);                // untouched fields keep their defaults
}

TEST(Track, LoopsRunBackRoundToTheFirstKey) {
  // Keys at 3 and 7 in an 8-frame loop: from 7 the way runs on to 3 + 8 = 11.
  const std::vector<PlacementPose> t =
      sampleTrack({{3, atX(0), Ease::Linear}, {7, atX(80), Ease::Linear}}, 8, true);
  const float expected[8] = {40, 20, 0, 20, 40, 60, 80, 60};
  for (int f = 0; f < 8; ++f) EXPECT_FLOAT_EQ(t[f].x, expected[f]) << "frame " << f + 1;

  // A key just past the end says where the loop arrives: one whole turn, no jump back.
  PlacementPose full;
  full.rotation = 360;
  const std::vector<PlacementPose> spin = sampleTrack({{1, {}, Ease::Linear}, {9, full}}, 8, true);
  for (int f = 0; f < 8; ++f) EXPECT_FLOAT_EQ(spin[f].rotation, 45.f * f);
}

TEST(Track, BadKeysAreNamed) {
  const struct {
    std::vector<TrackKey> keys;
    int frames;
    bool loop;
    const char* mentions;
  } cases[] = {
      {{{0, atX(0)}}, 8, false, "frame 0"},
      {{{9, atX(0)}}, 8, false, "frame 9"},
      {{{10, atX(0)}}, 8, true, "frame 10"},
      {{{4, atX(0)}, {4, atX(1)}}, 8, false, "two keys at frame 4"},
      {{{3, atX(0)}, {9, atX(1)}}, 8, true, "needs a key at frame 1"},
      {{}, 0, false, "at least one frame"},
  };
  for (const auto& c : cases) {
    try {
      sampleTrack(c.keys, c.frames, c.loop);
      ADD_FAILURE() << "accepted: " << c.mentions;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

// A two-bone arm: upper from the shoulder (0, 0) to the elbow (0, 50), fore from the elbow to
// the hand (0, 90). Placing the pivoted meshes by the sampled poses must put the hand where
// the composed joints put it.
Mesh marker(Vec2 p) {
  Mesh m;
  m.vertices = {{p.x, p.y, {}}, {p.x + 1, p.y, {}}, {p.x, p.y + 1, {}}};
  m.indices = {0, 1, 2};
  m.computeBounds();
  return m;
}

TEST(Rig, ChildFollowsItsTurningParent) {
  Rig arm("arm");
  arm.add("upper", marker({0, 25}), {0, 0});
  arm.add("fore", marker({0, 90}), {0, 50}, "upper");
  Motion m;
  m.frames = 4;
  m.loop = false;
  m.keys = {{1, Pose{}, Ease::Linear},
            {3, Pose{{"upper", {.angle = -90}}, {"fore", {.angle = 90, .alpha = 0.5f}}},
             Ease::Linear}};
  const Affine root = Affine::translate(200, 100);
  const auto tracks = arm.sample(m, root);
  ASSERT_EQ(tracks.size(), 2u);
  ASSERT_EQ(tracks[1].size(), 4u);

  auto handAt = [&](int frame) {
    const PlacementPose& p = tracks[1][frame - 1];
    const Mesh pivoted = arm.pivotedMesh(1);
    return Affine::fromParts(p.x, p.y, p.rotation, p.scaleX, p.scaleY)
        .apply(Vec2{pivoted.vertices[0].x, pivoted.vertices[0].y});
  };
  // At rest the hand hangs below the shoulder.
  EXPECT_NEAR(handAt(1).x, 200, 1e-4);
  EXPECT_NEAR(handAt(1).y, 190, 1e-4);
  // Upper arm turned -90 (anticlockwise on screen): the elbow swings to (50, 0) from the
  // shoulder; the forearm turned back +90 relative to it points down again.
  EXPECT_NEAR(handAt(3).x, 250, 1e-3);
  EXPECT_NEAR(handAt(3).y, 140, 1e-3);
  EXPECT_NEAR(tracks[1][2].rotation, 0, 1e-3);
  EXPECT_NEAR(tracks[0][2].rotation, -90, 1e-3);
  EXPECT_NEAR(tracks[1][2].alpha, 0.5f, 1e-6);
  // Half way (frame 2): each joint at half its angle; the elbow on a circle about the shoulder.
  const Vec2 half = handAt(2);
  const float a = -45 * 3.14159265f / 180;
  const float ex = 200 - 50 * std::sin(a), ey = 100 + 50 * std::cos(a);
  EXPECT_NEAR(half.x, ex, 1e-3);
  EXPECT_NEAR(half.y, ey + 40, 1e-3);  // -45 then +45: the forearm points straight down
  // The world transforms agree with the sampled placements.
  const std::vector<Affine> world =
      arm.worldTransforms(Pose{{"upper", {.angle = -90}}, {"fore", {.angle = 90}}});
  const Vec2 hand = (root * world[1]).apply(Vec2{0, 90});
  EXPECT_NEAR(hand.x, handAt(3).x, 1e-3);
  EXPECT_NEAR(hand.y, handAt(3).y, 1e-3);
}

TEST(Rig, ScaledParentsAndLoopsCompose) {
  Rig r("r");
  r.add("body", Mesh{}, {10, 10});
  r.add("tail", marker({30, 10}), {20, 10}, "body");
  Motion m;
  m.frames = 8;
  m.keys = {{1, Pose{{"body", {.scaleX = 2, .scaleY = 2}}}},
            {5, Pose{{"body", {.angle = 180, .scaleX = 2, .scaleY = 2}}}}};
  const auto tracks = r.sample(m);
  // Frame 1: scaled 2x about (10, 10): the tail's pivot (20, 10) lands at (30, 10).
  EXPECT_NEAR(tracks[1][0].x, 30, 1e-4);
  EXPECT_NEAR(tracks[1][0].scaleX, 2, 1e-5);
  EXPECT_NEAR(tracks[1][0].scaleY, 2, 1e-5);
  // Frame 5: turned half round about (10, 10): the pivot lands at (-10, 10).
  EXPECT_NEAR(tracks[1][4].x, -10, 1e-3);
  EXPECT_NEAR(std::abs(tracks[1][4].rotation), 180, 1e-3);
  // Looping: frame 8 is on the way back from 180 to 0, as far as frame 2 is from 0.
  EXPECT_NEAR(std::abs(tracks[1][7].rotation), std::abs(tracks[1][1].rotation), 1e-3);
  EXPECT_NEAR(tracks[1][7].y, tracks[1][1].y, 1e-3);
  EXPECT_GT(tracks[1][1].y, 10.5f);
}

TEST(Rig, MistakesAreReported) {
  Rig r("horse");
  r.add("body", Mesh{}, {});
  EXPECT_THROW(r.add("body", Mesh{}, {}), std::invalid_argument);
  EXPECT_THROW(r.add("leg", Mesh{}, {}, "hip"), std::invalid_argument);
  EXPECT_EQ(r.parts().size(), 1u);
  Motion m;
  m.frames = 4;
  m.keys = {{2, Pose{{"tial", {.angle = 3}}}}};
  try {
    r.sample(m);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'tial'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("frame 2"), std::string::npos);
  }
}

TEST(Decompose, RoundTripsDisplayTransforms) {
  const PlacementPose cases[] = {{10, -4, 30, 1, 1, 1}, {0, 0, -120, 2, 0.5f, 1},
                                 {5, 5, 0, -1, 1, 1}, {1, 2, 170, 1.5f, -2, 1}};
  for (const PlacementPose& c : cases) {
    const Affine m = Affine::fromParts(c.x, c.y, c.rotation, c.scaleX, c.scaleY);
    const PlacementPose d = decompose(m);
    const Affine back = Affine::fromParts(d.x, d.y, d.rotation, d.scaleX, d.scaleY);
    for (Vec2 p : {Vec2{0, 0}, Vec2{10, 0}, Vec2{0, 10}}) {
      EXPECT_NEAR(back.apply(p).x, m.apply(p).x, 1e-4);
      EXPECT_NEAR(back.apply(p).y, m.apply(p).y, 1e-4);
    }
  }
}

}  // namespace
}  // namespace dusk::art
