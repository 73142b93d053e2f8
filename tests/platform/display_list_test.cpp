// Display list operations, ownership on destruction, and the plain properties.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display_support.h"
#include "platform/stage.h"

namespace dusk {
namespace {

using test::boxMesh;

// Concatenates the child names from index 0, the bottom, upwards. With the one-letter names used
// below, a single string comparison checks the whole order.
std::string order(const Container& c) {
  std::string out;
  for (DisplayObject* child : c.children()) out += child->name;
  return out;
}

struct Named : Container {
  explicit Named(const char* n) { name = n; }
};

TEST(DisplayList, AddInsertMoveAndRemove) {
  Named root("root"), other("other"), a("a"), b("b"), c("c"), d("d");
  root.addChild(a);
  root.addChild(b);
  root.addChildAt(c, 1);
  EXPECT_EQ(order(root), "acb");
  root.addChildAt(d, 99);  // clamped
  EXPECT_EQ(order(root), "acbd");
  EXPECT_EQ(root.numChildren(), 4);
  EXPECT_EQ(root.getChildIndex(b), 2);

  root.addChild(a);  // already here: moves to the top
  EXPECT_EQ(order(root), "cbda");
  root.setChildIndex(a, 0);
  EXPECT_EQ(order(root), "acbd");
  // The index is where the child stands once the move is done: c leaves acbd, which gives abd, and
  // goes back in at 3, after d.
  root.setChildIndex(c, 3);
  EXPECT_EQ(order(root), "abdc");

  other.addChild(b);  // moves from its previous parent
  EXPECT_EQ(order(root), "adc");
  EXPECT_EQ(b.parent(), &other);
  EXPECT_EQ(root.getChildIndex(b), -1);

  root.removeChild(b);  // not a child: nothing
  EXPECT_EQ(b.parent(), &other);
  root.removeChildAt(1);
  EXPECT_EQ(order(root), "ac");
  EXPECT_EQ(d.parent(), nullptr);
  // No child stands at 7, so the removal changes nothing and the lookup gives null.
  root.removeChildAt(7);
  EXPECT_EQ(root.childAt(7), nullptr);
  EXPECT_EQ(root.childAt(1), &c);
}

TEST(DisplayList, ContainsNamesAndPaths) {
  Named menu("menu"), panel("panel"), button("cancelButton"), twin("panel"), stray("stray");
  menu.addChild(panel);
  menu.addChild(twin);
  panel.addChild(button);
  EXPECT_TRUE(menu.contains(menu));
  EXPECT_TRUE(menu.contains(button));
  EXPECT_FALSE(panel.contains(menu));
  EXPECT_FALSE(menu.contains(stray));
  EXPECT_EQ(menu.childByName("panel"), &panel) << "first match";
  EXPECT_EQ(menu.childByName("cancelButton"), nullptr) << "children only";
  // A path goes down one child per dot: panel is looked up in menu, then cancelButton in panel. A
  // step that finds no child gives null, and so does an empty path.
  EXPECT_EQ(menu.findByPath("panel.cancelButton"), &button);
  EXPECT_EQ(menu.findByPath("panel"), &panel);
  EXPECT_EQ(menu.findByPath("panel.nothing"), nullptr);
  EXPECT_EQ(menu.findByPath("panel.cancelButton.deeper"), nullptr);
  EXPECT_EQ(menu.findByPath(""), nullptr);
}

TEST(DisplayList, AContainerCannotHoldItselfOrAnAncestor) {
  Named outer("outer"), inner("inner");
  outer.addChild(inner);
  // Both adds would close a loop in the tree, so they are refused and leave parents and children
  // as they were.
  inner.addChild(outer);
  inner.addChild(inner);
  EXPECT_EQ(inner.numChildren(), 0);
  EXPECT_EQ(outer.parent(), nullptr);
}

TEST(DisplayList, DestroyingAnObjectTakesItOffItsParent) {
  Named root("root");
  auto child = std::make_unique<Named>("child");
  root.addChild(*child);
  // The child dies while root lives on, so it has to unlink itself; otherwise root would keep a
  // pointer to freed memory.
  child.reset();
  EXPECT_EQ(root.numChildren(), 0);
}

TEST(DisplayList, DestroyingAContainerDetachesWhatCodeAddedAndDestroysItsTimelineChildren) {
  Library lib;
  const Mesh* box = lib.addMesh(boxMesh(0, 0, 5, 5));
  Symbol& s = lib.define("s", 1);
  s.place(test::shapePlacement(box, 1, 1, "own"));
  Stage stage;
  Named loose("loose");
  ObjectRef own;
  {
    // Only the clip lives in this block. The stage, loose and own are declared outside it so that
    // they can be inspected after its destructor has run.
    Clip clip(s);
    stage.addChild(clip);
    clip.addChild(loose);
    own.reset(clip.childByName("own"));
    // Without a live object here, the later check that own is empty would pass for the wrong
    // reason.
    ASSERT_TRUE(own);
  }
  EXPECT_EQ(stage.numChildren(), 0);
  EXPECT_EQ(loose.parent(), nullptr) << "detached, not destroyed";
  EXPECT_FALSE(own) << "the timeline's own child went with its clip";

  auto box2 = std::make_unique<Named>("box");
  {
    Named temp("temp");
    temp.addChild(*box2);
  }
  EXPECT_EQ(box2->parent(), nullptr);
}

TEST(DisplayList, ObjectRefsFollowMovesAndClearOnDestruction) {
  auto obj = std::make_unique<Named>("obj");
  ObjectRef a(obj.get());
  ObjectRef b = a;
  std::vector<ObjectRef> many;
  for (int i = 0; i < 50; ++i) many.emplace_back(obj.get());  // reallocations move them
  ObjectRef moved = std::move(b);
  EXPECT_FALSE(b);
  EXPECT_EQ(moved.get(), obj.get());
  // Erasing from the middle assigns the thirty refs behind the gap downwards and destroys the last
  // ten, so forty must still follow the object.
  many.erase(many.begin() + 10, many.begin() + 20);
  obj.reset();
  EXPECT_FALSE(a);
  EXPECT_FALSE(moved);
  for (const ObjectRef& r : many) EXPECT_FALSE(r);
}

TEST(DisplayList, ObjectsOffTheDisplayKeepTheirState) {
  Library lib;
  Symbol& s = lib.define("s", 5);
  Stage stage;
  Clip clip(s);
  stage.addChild(clip);
  clip.gotoAndStop(4);
  clip.setX(12);
  clip.setAlpha(0.25f);
  stage.removeChild(clip);
  EXPECT_FALSE(clip.onStage());
  stage.addChild(clip);
  EXPECT_TRUE(clip.onStage());
  EXPECT_EQ(clip.stage(), &stage);
  EXPECT_EQ(clip.currentFrame(), 4);
  EXPECT_FLOAT_EQ(clip.x(), 12);
  EXPECT_FLOAT_EQ(clip.alpha(), 0.25f);
}

TEST(DisplayList, RotationIsNormalised) {
  // Both ends of the range are kept: 180 stays 180, while -540 plus one turn is -180. Other angles
  // lose or gain whole turns, as in 190 - 360 = -170 and 725 - 720 = 5.
  const std::pair<float, float> cases[] = {{0, 0},      {90, 90},     {180, 180},
                                           {190, -170}, {-190, 170},  {360, 0},
                                           {725, 5},    {-540, -180}, {-30, -30}};
  Named o("o");
  for (auto [in, out] : cases) {
    o.setRotation(in);
    EXPECT_NEAR(o.rotation(), out, 1e-4) << in;
  }
}

TEST(DisplayList, WidthAndHeightSetTheScale) {
  Library lib;
  Shape s(lib.addMesh(boxMesh(0, 0, 20, 10)));
  EXPECT_FLOAT_EQ(s.width(), 20);
  s.setWidth(50);
  EXPECT_FLOAT_EQ(s.scaleX(), 2.5f);
  EXPECT_FLOAT_EQ(s.width(), 50);
  s.setHeight(5);
  EXPECT_FLOAT_EQ(s.scaleY(), 0.5f);
  EXPECT_TRUE(s.transformOwnedByCode());

  s.setScaleX(-1);  // the classic runtime unmirrors on a width assignment
  s.setWidth(40);
  EXPECT_FLOAT_EQ(s.scaleX(), 2);

  Shape r(lib.addMesh(boxMesh(0, 0, 20, 10)));
  r.setRotation(30);
  // At 30 degrees both sides of the box add to its width: 20 * cos 30 + 10 * sin 30 is about 22.3.
  // The checks therefore look at the resulting size, not at a scale factor.
  r.setWidth(60);
  EXPECT_NEAR(r.width(), 60, 1e-3);
  r.setHeight(40);
  EXPECT_NEAR(r.height(), 40, 1e-3);

  Named empty("empty");
  // The natural width is 0, so no factor can reach 10; the scale stays at 1 instead of coming from
  // a division by zero.
  empty.setWidth(10);
  EXPECT_FLOAT_EQ(empty.scaleX(), 1) << "nothing to scale";
}

}  // namespace
}  // namespace dusk
