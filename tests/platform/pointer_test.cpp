// Pointer picking and event routing, listener and key lists, and the draw list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display_support.h"
#include "platform/stage.h"

namespace dusk {
namespace {

using test::boxMesh;

struct Named : Container {
  explicit Named(const char* n) { name = n; }
};

std::string typeName(PointerEventType t) {
  switch (t) {
    case PointerEventType::Press:
      return "press";
    case PointerEventType::Release:
      return "release";
    case PointerEventType::Over:
      return "over";
    case PointerEventType::Out:
      return "out";
    case PointerEventType::TouchBegin:
      return "touchBegin";
    case PointerEventType::TouchEnd:
      return "touchEnd";
  }
  // Reached only by a value outside the enumerators. With no default case in the switch, a
  // compiler can warn when a new event type is not handled.
  return "?";
}

// A menu on the stage: `menu` (a 100 x 100 picture at 0,0) holds `button` (a 40 x 20 picture
// at 10,10) which holds `icon` (a 10 x 10 picture at its own 5,5).
class Pointer : public ::testing::Test {
 protected:
  // The pictures start without a mesh and so cannot be hit; each test gives meshes to the ones it
  // needs. In stage coordinates the button picture covers x 10 to 50 and y 10 to 30, and the icon
  // picture covers x 15 to 25 and y 15 to 25.
  void SetUp() override {
    big = lib.addMesh(boxMesh(0, 0, 100, 100));
    wide = lib.addMesh(boxMesh(0, 0, 40, 20));
    small = lib.addMesh(boxMesh(0, 0, 10, 10));
    stage.addChild(menu);
    menu.addChild(menuPicture);
    menu.addChild(button);
    button.setX(10);
    button.setY(10);
    button.addChild(buttonPicture);
    button.addChild(icon);
    icon.setX(5);
    icon.setY(5);
    icon.addChild(iconPicture);
  }

  // Every pointer event reaching `o` is logged as "<type> <current> (target)".
  void listen(DisplayObject& o) {
    for (PointerEventType t :
         {PointerEventType::Press, PointerEventType::Release, PointerEventType::Over,
          PointerEventType::Out, PointerEventType::TouchBegin, PointerEventType::TouchEnd}) {
      // One key serves all six registrations because listeners are keyed by event type as well as
      // by name. Calling listen twice for the same object would add nothing.
      o.addListener(t, "log", [this, t](PointerEvent& e) {
        log.push_back(typeName(t) + " " + e.currentTarget->name + " (" + e.target->name + ")");
      });
    }
  }

  // Members are destroyed in reverse order, so the pictures, containers and stage are gone before
  // the library that owns their meshes.
  Library lib;
  const Mesh* big = nullptr;
  const Mesh* wide = nullptr;
  const Mesh* small = nullptr;
  Stage stage;
  Named menu{"menu"}, button{"button"}, icon{"icon"};
  Shape menuPicture, buttonPicture, iconPicture;
  std::vector<std::string> log;
};

TEST_F(Pointer, TheDeepestVisibleContainerOfAHitPictureIsTheTarget) {
  menuPicture.setMesh(big);
  buttonPicture.setMesh(wide);
  iconPicture.setMesh(small);
  // The point lies in all three pictures and the topmost one wins. The target is the container
  // that holds the picture, not the shape itself.
  EXPECT_EQ(stage.hitTarget(16, 16), &icon);
  EXPECT_EQ(stage.hitTarget(45, 25), &button);
  EXPECT_EQ(stage.hitTarget(80, 80), &menu);
  EXPECT_EQ(stage.hitTarget(300, 300), nullptr) << "the stage";

  icon.setVisible(false);
  EXPECT_EQ(stage.hitTarget(16, 16), &button) << "hidden subtrees are skipped";
  // Hiding the button also takes away its own picture and the icon below it, so the menu's picture
  // is what remains under the point.
  button.setVisible(false);
  EXPECT_EQ(stage.hitTarget(16, 16), &menu);
}

TEST_F(Pointer, AMeshStillToComeIsMadeByTheGateBeforeItIsPicked) {
  // Known by its bounds alone, as a picture is before its vertices are made.
  Mesh later;
  // With bounds but no vertices, the mesh has no triangles yet that could be hit.
  later.bounds = boxMesh(0, 0, 100, 100).bounds;
  menuPicture.setMesh(&later);
  std::vector<const Mesh*> seen;
  stage.setMeshGate([&](const Mesh& m) {
    seen.push_back(&m);
    // The mesh is filled in place, so the pointer held by the shape stays good. The gate has to
    // run before the triangles are tested, or this first pick would miss.
    if (&m == &later && later.vertices.empty()) later = boxMesh(0, 0, 100, 100);
  });
  EXPECT_EQ(stage.hitTarget(80, 80), &menu);
  EXPECT_EQ(seen, std::vector<const Mesh*>{&later});
}

TEST_F(Pointer, PicturesAreHitByTheirTrianglesNotTheirBox) {
  // The right angle is at the origin and the long edge is the line x + y = 100. Local (50, 50)
  // lies exactly on it and counts as a hit, while (90, 90) is inside the bounds but beyond the
  // edge.
  const Mesh* tri = lib.addMesh(test::triangleMesh({0, 0}, {100, 0}, {0, 100}));
  Named corner("corner");
  Shape pic(tri);
  corner.addChild(pic);
  corner.setX(200);
  stage.addChild(corner);
  EXPECT_EQ(stage.hitTarget(210, 10), &corner);
  EXPECT_EQ(stage.hitTarget(250, 50), &corner) << "on the long edge";
  EXPECT_EQ(stage.hitTarget(290, 90), nullptr) << "inside the box, outside the triangle";

  corner.setRotation(90);  // now covering x 100..200, y 0..100 with the corner at (200, 0)
  // The quarter turn sends local (x, y) to (200 - y, x). So (190, 10) is local (10, 10), inside
  // the triangle, and (110, 90) is local (90, 90), outside it.
  EXPECT_EQ(stage.hitTarget(190, 10), &corner);
  EXPECT_EQ(stage.hitTarget(110, 90), nullptr);
}

TEST_F(Pointer, TextFieldsAreHitByTheirBox) {
  TextField label("Play", TextStyle{}, 60, 20);
  label.name = "label";
  label.setX(300);
  stage.addChild(label);
  // The field is its own target, where a shape hands the hit to its container. Its box covers x
  // 300 to 360 and y 0 to 20, so a point at y 30 misses.
  EXPECT_EQ(stage.hitTarget(330, 10), &label);
  EXPECT_EQ(stage.hitTarget(330, 30), nullptr);
}

TEST_F(Pointer, MouseEnabledFalseLetsThePointerThroughButNotPastItsChildren) {
  menuPicture.setMesh(big);
  buttonPicture.setMesh(wide);
  iconPicture.setMesh(small);
  Named overlay("overlay");
  Shape cover(big);
  overlay.addChild(cover);
  stage.addChild(overlay);
  EXPECT_EQ(stage.hitTarget(45, 25), &overlay);
  // The flag does not just make the hit fail: the search goes on to what is painted below the
  // overlay.
  overlay.mouseEnabled = false;
  EXPECT_EQ(stage.hitTarget(45, 25), &button) << "through the overlay to what lies beneath";

  // The button's own picture now lets the pointer through to the menu, but the icon is a container
  // of its own and still answers for its picture.
  button.mouseEnabled = false;
  EXPECT_EQ(stage.hitTarget(45, 25), &menu);
  EXPECT_EQ(stage.hitTarget(16, 16), &icon) << "its children still take the pointer";
}

TEST_F(Pointer, MouseChildrenFalseMakesTheContainerTheTarget) {
  buttonPicture.setMesh(wide);
  iconPicture.setMesh(small);
  button.mouseChildren = false;
  EXPECT_EQ(stage.hitTarget(16, 16), &button);
  // With mouseChildren off, the flags of the children no longer count: the hit on the icon's
  // picture is still credited to the button.
  icon.mouseEnabled = false;
  EXPECT_EQ(stage.hitTarget(16, 16), &button);
  button.mouseEnabled = false;  // and neither it nor its children: through to the menu
  // The menu gets its picture only now, because this is the first check that needs something to
  // hit beneath the button.
  menuPicture.setMesh(big);
  EXPECT_EQ(stage.hitTarget(16, 16), &menu);
}

TEST_F(Pointer, EventsGoToTheTargetAndBubbleUpToTheStage) {
  iconPicture.setMesh(small);
  listen(icon);
  listen(button);
  listen(stage);
  stage.pointerDown(16, 16);
  stage.pointerUp(16, 16);
  EXPECT_EQ(log, (std::vector<std::string>{"press icon (icon)", "press button (icon)",
                                           "press stage (icon)", "release icon (icon)",
                                           "release button (icon)", "release stage (icon)"}));
  log.clear();
  // Nothing is hit here and hitTarget would give null, but the event is still sent, with the stage
  // itself as its target.
  stage.pointerDown(500, 400);
  EXPECT_EQ(log, (std::vector<std::string>{"press stage (stage)"}));

  log.clear();
  int touchId = -1;
  float stageX = 0;
  icon.addListener(PointerEventType::TouchEnd, "id", [&](PointerEvent& e) {
    touchId = e.touchId;
    stageX = e.stageX;
  });
  stage.touchBegin(3, 16, 16);
  // The end comes one unit to the right of the beginning, so reading 17 shows that the event
  // carries its own position and not that of touchBegin.
  stage.touchEnd(3, 17, 16);
  EXPECT_EQ(touchId, 3);
  EXPECT_FLOAT_EQ(stageX, 17);
  // Begin and end each reach icon, button and stage, which makes 2 * 3 entries. The extra listener
  // on the icon has its own key, so the logging one still runs.
  EXPECT_EQ(log.size(), 6u);
}

TEST_F(Pointer, StopPropagationEndsTheBubbleAfterTheCurrentObject) {
  iconPicture.setMesh(small);
  listen(icon);
  // Registered before the logging listener on the same object, which still logs the press.
  // Stopping ends the climb to the parents but does not cut off the remaining listeners of the
  // current object.
  button.addListener(PointerEventType::Press, "stop", [](PointerEvent& e) { e.stopPropagation(); });
  listen(button);
  listen(stage);
  stage.pointerDown(16, 16);
  EXPECT_EQ(log, (std::vector<std::string>{"press icon (icon)", "press button (icon)"}));
}

TEST_F(Pointer, MovesSendOutToTheOldAndOverToTheNewAndShowTheHand) {
  buttonPicture.setMesh(wide);
  iconPicture.setMesh(small);
  listen(icon);
  listen(button);
  button.buttonMode = true;
  stage.pointerMove(45, 25);
  EXPECT_EQ(log, (std::vector<std::string>{"over button (button)"}));
  EXPECT_TRUE(stage.handCursor());
  log.clear();
  stage.pointerMove(16, 16);
  // Out goes to the old target first, then Over to the new one. Because Over bubbles, the button
  // hears both although the pointer never left its area, so a handler on a container must expect
  // such pairs when the pointer moves onto a child.
  EXPECT_EQ(log, (std::vector<std::string>{"out button (button)", "over icon (icon)",
                                           "over button (icon)"}));
  EXPECT_TRUE(stage.handCursor()) << "an ancestor is a button";
  log.clear();
  stage.pointerMove(17, 16);
  EXPECT_TRUE(log.empty()) << "still over the same object";
  stage.pointerMove(600, 400);
  // Out bubbles too, so the button learns that the pointer has left even though the icon was the
  // target.
  EXPECT_EQ(log, (std::vector<std::string>{"out icon (icon)", "out button (icon)"}));
  EXPECT_FALSE(stage.handCursor());
  EXPECT_EQ(stage.pointerOver(), nullptr);
}

TEST_F(Pointer, TheObjectUnderThePointerMayBeDestroyed) {
  auto popup = std::make_unique<Named>("popup");
  Shape pic(big);
  popup->addChild(pic);
  popup->setX(300);
  stage.addChild(*popup);
  stage.pointerMove(350, 50);
  EXPECT_EQ(stage.pointerOver(), popup.get());
  // The stage remembers the object under the pointer between moves. That memory must clear itself
  // when the object dies, or the next move would send Out to freed memory.
  popup.reset();
  EXPECT_EQ(stage.pointerOver(), nullptr);
  stage.pointerMove(360, 50);  // nothing to send Out to, and no crash
  EXPECT_EQ(stage.pointerOver(), nullptr);
}

TEST_F(Pointer, ListenersMayChangeTheListOrDestroyTheirObjectDuringADispatch) {
  iconPicture.setMesh(small);
  std::vector<std::string> ran;
  button.addListener(PointerEventType::Press, "a", [&](PointerEvent&) {
    ran.push_back("a");
    button.removeListener(PointerEventType::Press, "b");
    button.addListener(PointerEventType::Press, "c", [&](PointerEvent&) { ran.push_back("c"); });
  });
  button.addListener(PointerEventType::Press, "b", [&](PointerEvent&) { ran.push_back("b"); });
  button.addListener(PointerEventType::Press, "a", [&](PointerEvent&) { ran.push_back("dup"); });
  stage.pointerDown(16, 16);
  // Removing b takes effect at once, before its turn, while c waits for the next dispatch. The
  // second a is ignored because the name is taken for this event type.
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(button.hasListener(PointerEventType::Press, "c"));
  EXPECT_FALSE(button.hasListener(PointerEventType::Release, "c")) << "keyed per event type";
  ran.clear();
  stage.pointerDown(16, 16);
  // The listener a runs again here: removing b finds nothing, and adding c does nothing because c
  // is already registered. So c runs once, not twice.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));

  // A listener that destroys its own object: the rest of the path still hears the event.
  auto doomed = std::make_unique<Named>("doomed");
  Shape pic(big);
  doomed->addChild(pic);
  doomed->setX(300);
  stage.addChild(*doomed);
  bool stageHeard = false;
  // Resetting the pointer destroys the object that holds this very listener. The dispatch must
  // keep the callable alive until it returns, skip the object's other listeners and go on to the
  // stage without touching the dead object.
  doomed->addListener(PointerEventType::Press, "die", [&](PointerEvent&) { doomed.reset(); });
  doomed->addListener(PointerEventType::Press, "after", [&](PointerEvent&) { ran.push_back("x"); });
  stage.addListener(PointerEventType::Press, "heard", [&](PointerEvent&) { stageHeard = true; });
  stage.pointerDown(350, 50);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_TRUE(stageHeard);
  // The last entry is still the c of the earlier press, so the listener registered after the
  // destroying one did not add its x.
  EXPECT_EQ(ran.back(), "c");
}

TEST(KeyListeners, AreKeyedByNameAndTypeAndSafeToChangeDuringDispatch) {
  Stage stage;
  std::vector<std::string> ran;
  stage.addKeyListener(KeyEventType::Down, "jump", [&](const KeyEvent& e) {
    ran.push_back("jump " + std::to_string(e.keyCode));
    stage.removeKeyListener(KeyEventType::Down, "attack");
    stage.addKeyListener(KeyEventType::Down, "late",
                         [&](const KeyEvent&) { ran.push_back("late"); });
  });
  stage.addKeyListener(KeyEventType::Down, "attack", [&](const KeyEvent&) { ran.push_back("x"); });
  stage.addKeyListener(KeyEventType::Down, "jump", [&](const KeyEvent&) { ran.push_back("dup"); });
  stage.addKeyListener(KeyEventType::Up, "jump", [&](const KeyEvent&) { ran.push_back("up"); });
  stage.key(KeyEventType::Down, keys::Space);
  EXPECT_EQ(ran, (std::vector<std::string>{"jump 32"}));
  stage.key(KeyEventType::Up, keys::Space);
  stage.key(KeyEventType::Down, keys::X);
  // The late listener was added during the first Down. It neither joins that dispatch nor answers
  // the Up in between, but runs on the next Down, after jump.
  EXPECT_EQ(ran, (std::vector<std::string>{"jump 32", "up", "jump 88", "late"}));
  EXPECT_TRUE(stage.hasKeyListener(KeyEventType::Up, "jump"));
  EXPECT_FALSE(stage.hasKeyListener(KeyEventType::Down, "attack"));
}

TEST(DrawList, VisibleMeshesAndTextInPaintOrderWithStageMatricesAndAlpha) {
  Library lib;
  const Mesh* m = lib.addMesh(boxMesh(0, 0, 10, 10));
  Stage stage;
  Named layer("layer"), faded("faded");
  Shape back(m), front(m), hidden(m), invisible(m), empty(nullptr);
  TextField label("hi", TextStyle{}, 50, 20);
  stage.addChild(layer);
  layer.setX(100);
  layer.setAlpha(0.5f);
  layer.addChild(back);
  layer.addChild(label);
  layer.addChild(hidden);
  hidden.setVisible(false);
  layer.addChild(empty);
  front.setX(5);
  front.setAlpha(0.5f);
  layer.addChild(front);
  stage.addChild(faded);
  faded.setAlpha(0);
  faded.addChild(invisible);

  DrawList list;
  stage.buildDrawList(list);
  // Three of the six remain, from bottom to top: back, label and front. The others drop out
  // because one is hidden, one has no mesh and one is inside a container with alpha 0.
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].mesh, m);
  EXPECT_FLOAT_EQ(list.items[0].matrix.tx, 100);
  EXPECT_FLOAT_EQ(list.items[0].alpha, 0.5f);
  EXPECT_EQ(list.items[1].text, &label);
  EXPECT_EQ(list.items[1].mesh, nullptr);
  // Position and alpha combine down the tree: 100 + 5 = 105 for the offset and 0.5 * 0.5 = 0.25
  // for the alpha.
  EXPECT_FLOAT_EQ(list.items[2].matrix.tx, 105);
  EXPECT_FLOAT_EQ(list.items[2].alpha, 0.25f);

  const auto* storage = list.items.data();
  // Building again must replace the old items and not append to them. The unchanged address shows
  // that the second build did not move the list to a new allocation.
  stage.buildDrawList(list);
  EXPECT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items.data(), storage) << "the storage is reused";
}

}  // namespace
}  // namespace dusk
