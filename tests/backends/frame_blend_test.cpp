/*
 * Checks the drawing of moments between two steps of the game. Draw lists go in through stepped(),
 * and at(t) returns the later list with its matrices and alphas blended from the earlier one,
 * except for objects that are new, jumped or changed their picture.
 */
#include "backends/sdl/frame_blend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display.h"
#include "platform/mesh.h"

namespace dusk::sdl {
namespace {

// Positions get ten times the tolerance of the other terms, as their values are far larger.
void expectNear(const Affine& m, const Affine& want) {
  EXPECT_NEAR(m.a, want.a, 1e-4f);
  EXPECT_NEAR(m.b, want.b, 1e-4f);
  EXPECT_NEAR(m.c, want.c, 1e-4f);
  EXPECT_NEAR(m.d, want.d, 1e-4f);
  EXPECT_NEAR(m.tx, want.tx, 1e-3f);
  EXPECT_NEAR(m.ty, want.ty, 1e-3f);
}

TEST(FrameBlend, TransformsBlendByPositionRotationAndScale) {
  const Affine from = Affine::fromParts(10, 20, 170, 1, 2);
  const Affine to = Affine::fromParts(30, 40, -170, 2, 2);  // 20 degrees on, the short way
  expectNear(FrameBlend::blend(from, to, 0), from);
  expectNear(FrameBlend::blend(from, to, 1), to);
  // Halfway from 170 to -170 is 180, through the 20 degrees between them; averaging the plain
  // numbers would give 0 and spin the picture round.
  expectNear(FrameBlend::blend(from, to, 0.5f), Affine::fromParts(20, 30, 180, 1.5f, 2));
  // A mirrored picture keeps its mirror.
  const Affine mirrored = Affine::fromParts(0, 0, 0, -1, 1);
  // The mirror flips the shift of -10 into +10 on the stage, so halfway is 5.
  expectNear(FrameBlend::blend(mirrored, mirrored * Affine::translate(-10, 0), 0.5f),
             Affine::fromParts(5, 0, 0, -1, 1));
}

TEST(FrameBlend, ObjectsThatJumpOrAreNewAreDrawnWhereTheyAre) {
  // The shapes serve only as identities. In the second list fresh takes the place reframed had in
  // the first, so pairing items by index instead of by object would blend the wrong two.
  Shape moving, recycled, turned, fresh, reframed;
  const Mesh a, b;
  DrawList first, second;
  const auto item = [](const Mesh* m, Affine at, float alpha, const DisplayObject* s) {
    return DrawItem{m, nullptr, at, alpha, s};
  };
  first.items = {item(&a, Affine::translate(100, 50), 1, &moving),
                 item(&a, Affine::translate(-50, 300), 1, &recycled),
                 item(&a, Affine::fromParts(0, 0, 0, 1, 1), 1, &turned),
                 item(&a, Affine::translate(0, 0), 1, &reframed)};
  second.items = {item(&a, Affine::translate(110, 40), 0.5f, &moving),
                  item(&a, Affine::translate(950, 300), 1, &recycled),  // to the far right
                  item(&a, Affine::fromParts(0, 0, 120, 1, 1), 1, &turned),
                  item(&a, Affine::translate(20, 0), 1, &fresh),
                  item(&b, Affine::translate(4, 0), 1, &reframed)};  // another picture now
  FrameBlend blend;
  blend.stepped(first);
  EXPECT_EQ(blend.at(0.3f).items.size(), first.items.size());  // one frame: that frame
  blend.stepped(second);
  const DrawList& mid = blend.at(0.5f);
  ASSERT_EQ(mid.items.size(), second.items.size());
  // Halfway from (100, 50) to (110, 40), with alpha (1 + 0.5) / 2 = 0.75.
  expectNear(mid.items[0].matrix, Affine::translate(105, 45));
  EXPECT_FLOAT_EQ(mid.items[0].alpha, 0.75f);
  // The others stay as in the second list: one moved 1000, one turned 120 degrees, one has no
  // earlier item, and one has another mesh though it moved only 4.
  for (size_t i = 1; i < second.items.size(); ++i) {
    expectNear(mid.items[i].matrix, second.items[i].matrix);
    EXPECT_EQ(mid.items[i].mesh, second.items[i].mesh);
  }
  expectNear(blend.at(0).items[0].matrix, first.items[0].matrix);
  expectNear(blend.at(1).items[0].matrix, second.items[0].matrix);
}

// Turns are measured the short way, so 175 to -175 is 10 degrees and blends, as does a turn of 50,
// while 100 jumps. Doubling the scale blends; shrinking to a tenth or flipping into a mirror
// jumps.
TEST(FrameBlend, WhatCountsAsAJump) {
  const struct {
    Affine from, to;
    bool jumped;
  } cases[] = {
      {Affine::translate(0, 0), Affine::translate(60, 60), false},
      {Affine::translate(0, 0), Affine::translate(FrameBlend::kTeleport + 1, 0), true},
      {Affine::fromParts(0, 0, 10, 1, 1), Affine::fromParts(0, 0, 60, 1, 1), false},
      {Affine::fromParts(0, 0, 175, 1, 1), Affine::fromParts(0, 0, -175, 1, 1), false},
      {Affine::fromParts(0, 0, 0, 1, 1), Affine::fromParts(0, 0, 100, 1, 1), true},
      {Affine::fromParts(0, 0, 0, 1, 1), Affine::fromParts(0, 0, 0, 2, 2), false},
      {Affine::fromParts(0, 0, 0, 1, 1), Affine::fromParts(0, 0, 0, 0.1f, 1), true},
      {Affine::fromParts(0, 0, 0, 1, 1), Affine::fromParts(0, 0, 0, -1, 1), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FrameBlend::jumped(c.from, c.to), c.jumped) << c.to.tx << " " << c.to.a;
}

}  // namespace
}  // namespace dusk::sdl
