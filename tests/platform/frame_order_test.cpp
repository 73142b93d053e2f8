// The order of one displayed frame: clips advance parents first, newborn children wait, then the
// frame handlers run in order; scripts and handlers may rearrange everything meanwhile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display_support.h"
#include "platform/stage.h"

namespace dusk {
namespace {

using test::clipPlacement;

// The library and the stage are fixture members, so they outlive the clips that each test declares
// locally. Frame scripts belong to the symbol, not to a clip: every clip of that symbol runs them,
// and a script tells the clips apart by the argument it gets.
class FrameOrder : public ::testing::Test {
 protected:
  // Every frame of `s` logs "<name>:<frame>" of the clip entering it.
  void logEveryFrame(const Symbol& s) {
    for (int f = 1; f <= s.totalFrames(); ++f) {
      // The name is read when the script runs, so a clip may be named after this call. The frame
      // number is copied into the script because the loop variable changes.
      s.setFrameScript(f, [this, f](Clip& c) { log.push_back(c.name + ":" + std::to_string(f)); });
    }
  }

  Library lib;
  Stage stage;
  std::vector<std::string> log;
};

TEST_F(FrameOrder, ParentsAdvanceBeforeChildrenAndHandlersRunAfterTheClips) {
  Symbol& child = lib.define("child", 4);
  Symbol& parent = lib.define("parent", 4);
  parent.place(clipPlacement("c", &child, 1, 4));
  logEveryFrame(child);
  logEveryFrame(parent);
  Clip p(parent);
  p.name = "p";
  stage.addChild(p);
  stage.addFrameHandler(
      "first", [&] { log.push_back("first sees p on " + std::to_string(p.currentFrame())); });
  stage.addFrameHandler("second", [&] { log.push_back("second"); });
  stage.addFrameHandler("first", [&] { log.push_back("a second 'first' is ignored"); });
  stage.runFrame();
  // Neither p:1 nor c:1 is logged: a new clip stands on frame 1 without running that frame's
  // script.
  EXPECT_EQ(log, (std::vector<std::string>{"p:2", "c:2", "first sees p on 2", "second"}));
  EXPECT_EQ(stage.frameCount(), 1u);
}

TEST_F(FrameOrder, AChildThatAppearedDuringTheStepWaitsForTheNextFrame) {
  Symbol& child = lib.define("child", 5);
  Symbol& parent = lib.define("parent", 3);
  parent.place(clipPlacement("c", &child, 2, 3));
  Clip p(parent);
  stage.addChild(p);
  stage.runFrame();  // p enters 2, c appears on its frame 1
  // The parent's timeline owns this child, which is placed on frames 2 to 3 only. The pointer is
  // therefore not used once p has wrapped back to frame 1.
  Clip* c = p.childByName("c")->asClip();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->currentFrame(), 1);
  stage.runFrame();
  EXPECT_EQ(c->currentFrame(), 2);

  // The same for a clip a script adds to the stage.
  Symbol& loose = lib.define("loose", 5);
  Clip added(loose);
  Symbol& adder = lib.define("adder", 2);
  // A new clip does not run its frame 1 script, so this one first runs when the two-frame clip
  // wraps, in its second frame on the stage.
  adder.setFrameScript(1, [&](Clip&) { stage.addChild(added); });
  Clip a(adder);
  // Being below p, this clip takes its turn early, and what it adds lands on top, still ahead in
  // the order. The new clip would advance at once if newcomers were not held back.
  stage.addChildAt(a, 0);  // below p
  stage.runFrame();        // p wraps from 3 to 1; a enters 2
  stage.runFrame();        // a wraps to 1 and adds `added`
  EXPECT_EQ(added.parent(), &stage);
  EXPECT_EQ(added.currentFrame(), 1);
  stage.runFrame();
  EXPECT_EQ(added.currentFrame(), 2);
}

TEST_F(FrameOrder, ClipsOffTheStageWaitAndHiddenClipsAdvance) {
  Symbol& s = lib.define("s", 5);
  Clip off(s), hidden(s);
  hidden.setVisible(false);
  stage.addChild(hidden);
  stage.runFrame();
  stage.runFrame();
  EXPECT_EQ(off.currentFrame(), 1);
  EXPECT_EQ(hidden.currentFrame(), 3);
}

TEST_F(FrameOrder, NoClipAdvancesTwiceWhateverScriptsDoToTheOrder) {
  Symbol& s = lib.define("s", 6);
  Clip first(s), second(s), third(s);
  first.name = "first";
  second.name = "second";
  third.name = "third";
  stage.addChild(first);
  stage.addChild(second);
  stage.addChild(third);
  // first's script moves itself to the top; second's moves third to the bottom.
  s.setFrameScript(2, [&](Clip& c) {
    log.push_back(c.name);
    // After this the children are second, third, first. A walk by live index would go on at index
    // 1 with third, skip second and then meet first again.
    if (&c == &first) stage.addChild(first);
    if (&c == &second) stage.setChildIndex(third, 0);
  });
  stage.runFrame();
  EXPECT_EQ(first.currentFrame(), 2);
  EXPECT_EQ(second.currentFrame(), 2);
  EXPECT_EQ(third.currentFrame(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(FrameOrder, ScriptsMayDestroyClipsThatHaveYetToAdvance) {
  Symbol& s = lib.define("s", 3);
  auto victim = std::make_unique<Clip>(s);
  auto selfDestroyer = std::make_unique<Clip>(s);
  Clip killer(s);
  Symbol& host = lib.define("host", 3);
  Clip container(host);
  container.addChild(*victim);
  stage.addChild(killer);
  stage.addChild(*selfDestroyer);
  stage.addChild(container);
  s.setFrameScript(2, [&](Clip& c) {
    // The victim sits in a container later in the order, so it dies before its turn comes. The
    // step must notice this and not follow a stale pointer.
    if (&c == &killer) victim.reset();
    // The clip is destroyed while its own script is running. Nothing may touch c after this line,
    // and the caller must not touch the clip once the script returns.
    if (&c == selfDestroyer.get()) selfDestroyer.reset();
  });
  stage.runFrame();
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(selfDestroyer, nullptr);
  EXPECT_EQ(killer.currentFrame(), 2);
  EXPECT_EQ(container.numChildren(), 0);
  stage.runFrame();
  EXPECT_EQ(killer.currentFrame(), 3);
}

TEST_F(FrameOrder, TheOrderFollowsTheLayoutAndAClipStartedBeforeItsTurnAdvances) {
  Symbol& s = lib.define("s", 6);
  Clip early(s), late(s), moved(s);
  early.name = "early";
  late.name = "late";
  moved.name = "moved";
  late.stop();
  stage.addChild(early);
  Container box;
  stage.addChild(box);
  box.addChild(late);
  stage.runFrame();
  EXPECT_EQ(late.currentFrame(), 1);
  // A stopped clip that a script earlier in the order starts moves on in the same frame.
  s.setFrameScript(3, [&](Clip& c) {
    // The early clip reaches frame 3 in the second step, ahead of late in the order. So late is
    // already playing when its turn comes and goes from 1 to 2.
    if (&c == &early) late.play();
  });
  stage.runFrame();
  EXPECT_EQ(late.currentFrame(), 2);
  // Between frames code moves clips about: the next frame takes the order anew.
  Container deeper;
  box.addChild(deeper);
  deeper.addChild(moved);
  stage.runFrame();
  EXPECT_EQ(moved.currentFrame(), 2);
  box.removeChild(deeper);
  stage.runFrame();
  EXPECT_EQ(moved.currentFrame(), 2) << "off the stage with its container";
  EXPECT_FALSE(moved.onStage());
  box.addChild(deeper);
  EXPECT_TRUE(moved.onStage());
  {
    Container gone;
    stage.addChild(gone);
    // Adding deeper here takes it out of box. When gone is destroyed, deeper survives without a
    // parent, and the clip inside it must learn that it has left the stage too.
    gone.addChild(deeper);
  }
  EXPECT_EQ(deeper.parent(), nullptr);
  EXPECT_FALSE(moved.onStage()) << "its container's container was destroyed";
}

TEST_F(FrameOrder, HandlersRemovedDuringAFrameStopAndHandlersAddedStartNextFrame) {
  std::vector<std::string> ran;
  stage.addFrameHandler("a", [&] {
    ran.push_back("a");
    stage.removeFrameHandler("b");
    stage.addFrameHandler("c", [&] { ran.push_back("c"); });
    // The handler removes itself while it is running, so its callable must stay alive until it
    // returns. The next frame runs d before c, because c was registered last.
    stage.removeFrameHandler("a");
  });
  stage.addFrameHandler("b", [&] { ran.push_back("b"); });
  stage.addFrameHandler("d", [&] { ran.push_back("d"); });
  EXPECT_TRUE(stage.hasFrameHandler("b"));
  stage.runFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "d"}));
  EXPECT_FALSE(stage.hasFrameHandler("a"));
  EXPECT_FALSE(stage.hasFrameHandler("b"));
  EXPECT_TRUE(stage.hasFrameHandler("c"));
  ran.clear();
  stage.runFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"d", "c"})) << "registration order";
}

TEST_F(FrameOrder, AHandlerRemovedAndAddedAgainRunsLast) {
  std::vector<std::string> ran;
  for (const char* n : {"a", "b", "c"}) stage.addFrameHandler(n, [&ran, n] { ran.push_back(n); });
  // The second round replaces the a2 of the first, which shows that repeated removing and adding
  // leaves neither duplicates nor the old place in the order.
  for (int i = 0; i < 2; ++i) {
    stage.removeFrameHandler("a");
    stage.addFrameHandler("a", [&ran] { ran.push_back("a2"); });
  }
  stage.runFrame();
  EXPECT_EQ(ran, (std::vector<std::string>{"b", "c", "a2"}));
}

TEST_F(FrameOrder, AHandlerMayRemoveAndAddItselfBackUnderTheSameName) {
  int runs = 0;
  // Declared before it is assigned because the lambda refers to the variable itself in order to
  // register again.
  std::function<void()> handler;
  handler = [&] {
    ++runs;
    stage.removeFrameHandler("h");
    stage.addFrameHandler("h", handler);
  };
  stage.addFrameHandler("h", handler);
  stage.runFrame();
  // The handler added back under the same name waits for the next frame. If it joined the current
  // one, it would add itself again and again and the frame would not end.
  EXPECT_EQ(runs, 1);
  stage.runFrame();
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(stage.hasFrameHandler("h"));
}

}  // namespace
}  // namespace dusk
