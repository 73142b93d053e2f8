// Bounds: every shape and child, shown or hidden, after every transform; and hitTestObject.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "display_support.h"
#include "platform/stage.h"

namespace dusk {
namespace {

using test::boxMesh;

void expectRect(const Rect& r, float x, float y, float w, float h) {
  ASSERT_FALSE(r.empty);
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.w, w, 1e-3);
  EXPECT_NEAR(r.h, h, 1e-3);
}

class Bounds : public ::testing::Test {
 protected:
  Library lib;
  const Mesh* box = lib.addMesh(boxMesh(0, 0, 20, 10));  // 20 x 10 at the origin
  Stage stage;
  Container holder;
};

TEST_F(Bounds, AShapeInsideMovedContainers) {
  Shape s(box);
  s.setX(5);
  s.setY(7);
  holder.addChild(s);
  holder.setX(100);
  holder.setY(50);
  holder.setScaleX(2);
  stage.addChild(holder);
  expectRect(s.localBounds(), 0, 0, 20, 10);
  expectRect(holder.localBounds(), 5, 7, 20, 10);
  expectRect(s.boundsIn(&holder), 5, 7, 20, 10);
  expectRect(s.boundsIn(), 110, 57, 40, 10);
  expectRect(holder.boundsIn(nullptr), 110, 57, 40, 10);
  EXPECT_FLOAT_EQ(holder.width(), 40);
}

TEST_F(Bounds, HiddenChildrenCountInBoundsAndWidth) {
  Shape shown(box), hidden(box);
  hidden.setX(80);
  hidden.setVisible(false);
  holder.addChild(shown);
  holder.addChild(hidden);
  stage.addChild(holder);
  expectRect(holder.boundsIn(), 0, 0, 100, 10);
  EXPECT_FLOAT_EQ(holder.width(), 100);
  holder.setVisible(false);
  expectRect(holder.boundsIn(), 0, 0, 100, 10);  // a hidden object still has its box
}

TEST_F(Bounds, RotatedAndMirroredChildren) {
  Shape turned(box), mirrored(box);
  turned.setRotation(90);  // 20 x 10 turned a quarter: x from -10 to 0, y from 0 to 20
  mirrored.setScaleX(-1);  // x from -20 to 0
  mirrored.setY(30);
  holder.addChild(turned);
  expectRect(holder.localBounds(), -10, 0, 10, 20);
  holder.addChild(mirrored);
  expectRect(holder.localBounds(), -20, 0, 20, 40);
  EXPECT_FLOAT_EQ(holder.width(), 20);

  Shape tilted(box);
  tilted.setRotation(45);
  Container solo;
  solo.addChild(tilted);
  const float c = 0.70710678f;
  expectRect(solo.localBounds(), -10 * c, 0, 20 * c + 10 * c, 20 * c + 10 * c);
}

TEST_F(Bounds, TurnsThatCancelOutGiveTheTightBox) {
  // A child turned +30 inside a parent turned -30: each leaf's corners go through the whole
  // matrix, so the box is the picture's own box, not the box of a turned box.
  Shape s(box);
  s.setRotation(30);
  holder.addChild(s);
  holder.setRotation(-30);
  holder.setX(200);
  stage.addChild(holder);
  expectRect(holder.boundsIn(), 200, 0, 20, 10);
}

TEST_F(Bounds, BoundsInAnUnrelatedSpace) {
  Shape s(box);
  s.setX(10);
  stage.addChild(s);
  Container other;
  other.setX(50);
  other.setScaleY(2);
  stage.addChild(other);
  expectRect(s.boundsIn(&other), -40, 0, 20, 5);
  expectRect(s.boundsIn(&s), 0, 0, 20, 10);
}

TEST_F(Bounds, EmptyThingsHaveNoBox) {
  EXPECT_TRUE(holder.localBounds().empty);
  EXPECT_FLOAT_EQ(holder.width(), 0);
  Shape none(nullptr);
  holder.addChild(none);
  EXPECT_TRUE(holder.boundsIn().empty);
}

TEST_F(Bounds, TimelineChildrenShownOrHiddenAreInTheBox) {
  Symbol& s = lib.define("enemy", 2);
  Placement hitBox = test::shapePlacement(box, 1, 2, "mortalityBoundingBox");
  hitBox.visible = false;
  hitBox.track = {test::poseAt(-30, 0)};
  s.place(test::shapePlacement(box, 1, 2, "picture"));
  s.place(hitBox);
  Clip enemy(s);
  expectRect(enemy.localBounds(), -30, 0, 50, 10);
}

// Width and height are kept between changes: each change below must show in the next answer.
TEST_F(Bounds, WidthFollowsEveryChangeBelow) {
  const Mesh* wide = lib.addMesh(boxMesh(0, 0, 50, 10));
  Shape s(box);
  Container inner;
  inner.addChild(s);
  holder.addChild(inner);
  TextField label("x", TextStyle{}, 10, 5);
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"grandchild moved", [&] { s.setX(30); }},
      {"child scaled", [&] { inner.setScaleX(2); }},
      {"picture swapped", [&] { s.setMesh(wide); }},
      {"text added", [&] { holder.addChild(label); }},
      {"text box grown", [&] { label.boxWidth = 400; }},
      {"text taken off", [&] { holder.removeChild(label); }},
      {"child taken off", [&] { holder.removeChild(inner); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    Rect fresh;
    for (const DisplayObject* c : holder.children()) fresh.include(c->boundsIn(&holder));
    EXPECT_FLOAT_EQ(holder.width(), fresh.empty ? 0 : fresh.w) << what;
  }
}

TEST_F(Bounds, HitTestObjectComparesStageBoxesAndTouchingEdgesCount) {
  Shape a(box), b(box), far(box);
  Container deep;
  deep.setX(20);  // b's box starts where a's ends
  deep.addChild(b);
  stage.addChild(a);
  stage.addChild(deep);
  far.setX(21);
  stage.addChild(far);
  EXPECT_TRUE(hitTestObject(a, b));
  EXPECT_TRUE(hitTestObject(b, a));
  EXPECT_FALSE(hitTestObject(a, far));
  b.setVisible(false);
  EXPECT_TRUE(hitTestObject(a, b)) << "hidden parts count";
  deep.setY(10.5f);
  EXPECT_FALSE(hitTestObject(a, b));
  Shape empty(nullptr);
  stage.addChild(empty);
  EXPECT_FALSE(hitTestObject(a, empty));
}

}  // namespace
}  // namespace dusk
