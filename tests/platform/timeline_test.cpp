// Clip timelines: labels, scripts, stops, wrapping, and the children that come and go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_support.h"
#include "platform/stage.h"

namespace dusk {
namespace {

using test::boxMesh;
using test::clipPlacement;
using test::shapePlacement;

// Fixture for the timeline tests, giving each test its own library, stage and script log. Symbols
// live in the library and their recorded scripts append to the log, while the clips are locals of
// the test bodies, so they are destroyed before the symbols they were built from.
class Timeline : public ::testing::Test {
 protected:
  // Records "<symbol>:<frame>" for every script run on the listed frames.
  void recordScripts(const Symbol& s, std::initializer_list<int> frames) {
    // Each lambda copies its frame number but reaches the log through the captured fixture, so an
    // entry tells which frame's script was registered, not which frame the clip says it is on.
    for (int f : frames) {
      s.setFrameScript(
          f, [this, f](Clip& c) { log.push_back(c.symbol().name() + ":" + std::to_string(f)); });
    }
  }

  Library lib;
  Stage stage;
  std::vector<std::string> log;
};

TEST_F(Timeline, CurrentLabelIsTheNearestLabelAtOrBefore) {
  Symbol& s = lib.define("runner", 8);
  s.addLabel("run", 3);
  s.addLabel("jump", 6);
  Clip clip(s);
  // Label lookup includes the label's own frame and carries forward: 3 to 5 give "run", 6 and 8
  // give "jump". Frames 1 and 2 come before the first label and give an empty string.
  const std::vector<std::pair<int, std::string>> cases = {
      {1, ""}, {2, ""}, {3, "run"}, {4, "run"}, {5, "run"}, {6, "jump"}, {8, "jump"}};
  for (const auto& [frame, label] : cases) {
    clip.gotoAndStop(frame);
    EXPECT_EQ(clip.currentFrame(), frame);
    EXPECT_EQ(clip.currentLabel(), label) << "frame " << frame;
  }
  // Unlike currentLabel, which says "run" on frame 4, the exact lookup does not carry a label
  // forward and returns null between labels.
  EXPECT_EQ(s.exactLabelAt(4), nullptr);
  ASSERT_NE(s.exactLabelAt(6), nullptr);
  EXPECT_EQ(*s.exactLabelAt(6), "jump");
}

TEST_F(Timeline, LabelsGotoByNameAndUnknownLabelsAreIgnored) {
  Symbol& s = lib.define("enemy", 10);
  s.addLabel("leper", 2);
  s.addLabel("bird", 5);
  s.addLabel("leper", 7);  // redefined: the later frame wins
  EXPECT_EQ(s.frameOfLabel("leper"), 7);
  // Frames count from 1, so 0 can stand for a label that does not exist.
  EXPECT_EQ(s.frameOfLabel("nothing"), 0);
  Clip clip(s);
  // Stopping here gives the unknown label below something to disturb: had gotoAndPlay("nothing")
  // touched the playing state, the clip would now be playing.
  clip.gotoAndStop("bird");
  EXPECT_EQ(clip.currentFrame(), 5);
  EXPECT_FALSE(clip.isPlaying());
  clip.gotoAndPlay("nothing");
  EXPECT_EQ(clip.currentFrame(), 5);
  EXPECT_FALSE(clip.isPlaying());  // ignored entirely, playing state included
  clip.gotoAndPlay("leper");
  EXPECT_EQ(clip.currentFrame(), 7);
  EXPECT_TRUE(clip.isPlaying());
  EXPECT_EQ(clip.currentLabel(), "leper");
}

TEST_F(Timeline, FrameNumbersAreClampedIntoRange) {
  Symbol& s = lib.define("short", 4);
  Clip clip(s);
  clip.gotoAndStop(99);
  EXPECT_EQ(clip.currentFrame(), 4);
  clip.gotoAndStop(-3);
  EXPECT_EQ(clip.currentFrame(), 1);
  // From frame 1 this goes to 2, then the two steps back give 1 and, held at the lower bound, 1
  // again. Stepping does not restart the stopped clip.
  clip.nextFrame();
  EXPECT_EQ(clip.currentFrame(), 2);
  clip.prevFrame();
  clip.prevFrame();
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
}

TEST_F(Timeline, ScriptsRunOnAdvanceAndOnGotoButNotOnAGotoToTheShownFrame) {
  Symbol& s = lib.define("anim", 5);
  recordScripts(s, {1, 2, 3, 4, 5});
  Clip clip(s);
  stage.addChild(clip);
  EXPECT_TRUE(log.empty()) << "construction runs no script";

  // The clip is built on frame 1, so the first tick already enters frame 2. That is why the log
  // starts with "anim:2" and frame 1's script is absent.
  stage.runFrame();
  stage.runFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"anim:2", "anim:3"}));

  log.clear();
  // A goto enters only its target: jumping from 3 to 5 leaves no entry for frame 4.
  clip.gotoAndStop(5);
  EXPECT_EQ(log, (std::vector<std::string>{"anim:5"}));
  clip.gotoAndStop(5);
  clip.gotoAndPlay(5);
  EXPECT_EQ(log, (std::vector<std::string>{"anim:5"})) << "the frame already shown runs nothing";
  EXPECT_TRUE(clip.isPlaying()) << "but gotoAndPlay still sets the playing state";
  clip.gotoAndStop(5);
  EXPECT_FALSE(clip.isPlaying());
}

TEST_F(Timeline, AuthoredStopsApplyBeforeTheFrameScript) {
  Symbol& s = lib.define("door", 6);
  s.addStop(3);
  s.addStop(5);
  s.setFrameScript(5, [](Clip& c) { c.play(); });  // the script has the last word
  Clip clip(s);
  stage.addChild(clip);
  // Two ticks take the clip from 1 to 3, where the authored stop holds it. The other two ticks
  // must leave it there.
  for (int i = 0; i < 4; ++i) stage.runFrame();
  EXPECT_EQ(clip.currentFrame(), 3);
  EXPECT_FALSE(clip.isPlaying());

  clip.gotoAndPlay(1);  // a stop also applies when a goto enters the frame
  // Coming from frame 1 makes this a real entry into frame 3, not a goto to the frame already
  // shown. The stop then beats the playing state that gotoAndPlay asked for.
  clip.gotoAndPlay(3);
  EXPECT_FALSE(clip.isPlaying());

  // The script's play() runs after both the authored stop and the goto's own stop, so even
  // gotoAndStop leaves the clip playing here.
  clip.gotoAndStop(5);
  EXPECT_TRUE(clip.isPlaying());
  stage.runFrame();
  EXPECT_EQ(clip.currentFrame(), 6);
}

TEST_F(Timeline, APlayingClipWrapsToFrameOneAndRunsItsScript) {
  Symbol& s = lib.define("loop", 3);
  recordScripts(s, {1});
  Clip clip(s);
  stage.addChild(clip);
  std::vector<int> frames;
  // Five ticks from frame 1 wrap once, on the third, so frame 1's script is logged once. The
  // clip's initial stay on frame 1 logs nothing.
  for (int i = 0; i < 5; ++i) {
    stage.runFrame();
    frames.push_back(clip.currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2, 3}));
  EXPECT_EQ(log, (std::vector<std::string>{"loop:1"}));
}

TEST_F(Timeline, AOneFrameTimelineDoesNotReenterItsFrame) {
  Symbol& s = lib.define("still", 1);
  recordScripts(s, {1});
  Clip clip(s);
  stage.addChild(clip);
  // The next frame of a one-frame timeline is the frame already shown, so a tick is no entry and
  // runs no script, though the clip still counts as playing.
  stage.runFrame();
  stage.runFrame();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(clip.isPlaying());
}

// A parent whose frames 2..3 hold "kid"; the kid's own frames hold "grandkid" on 1..4.
class ComingAndGoing : public Timeline {
 protected:
  // Builds the symbols from the inside out, since a placement points at the symbol it shows. Only
  // kid's frame 1 and parent's frame 2 are recorded, which lets the tests read the order of child
  // and parent scripts straight from the log.
  void SetUp() override {
    box = lib.addMesh(boxMesh(0, 0, 10, 10));
    Symbol& grand = lib.define("grand", 3);
    grand.place(shapePlacement(box, 1, 3));
    Symbol& kid = lib.define("kid", 5);
    kid.place(shapePlacement(box, 1, 5, "picture"));
    kid.place(clipPlacement("grandkid", &grand, 1, 4));
    Symbol& parent = lib.define("parent", 4);
    Placement p = clipPlacement("kid", &kid, 2, 3);
    // The single key holds for the whole span, so the kid has x 30, y 40 and alpha 0.5 on both
    // frame 2 and frame 3.
    p.track = {test::poseAt(30, 40)};
    p.track[0].alpha = 0.5f;
    parent.place(p);
    recordScripts(kid, {1});
    recordScripts(parent, {2});
  }
  const Mesh* box = nullptr;
};

TEST_F(ComingAndGoing, AChildAppearsFreshOnEveryEntryIntoItsSpanAndKeepsCodeChangesWithinIt) {
  Clip parent(*lib.find("parent"));
  parent.stop();
  // placementInstance finds the child even while its span is not shown, whereas childByName sees
  // only current children. The tests use the first to hold on to an instance across its absences.
  DisplayObject* kidObj = parent.placementInstance("kid");
  ASSERT_NE(kidObj, nullptr);
  Clip& kid = *kidObj->asClip();
  EXPECT_EQ(parent.childByName("kid"), nullptr) << "not on frame 1";

  parent.gotoAndStop(2);
  ASSERT_EQ(parent.childByName("kid"), &kid);
  EXPECT_EQ(kid.currentFrame(), 1);
  EXPECT_TRUE(kid.isPlaying());
  EXPECT_FLOAT_EQ(kid.x(), 30);
  EXPECT_FLOAT_EQ(kid.alpha(), 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"kid:1", "parent:2"}))
      << "the appearing child's entering script runs before the parent's";

  // What code does to it lasts while the parent stays inside the span.
  kid.setX(99);
  // Frame 4 is the last one that holds the grandkid, so the lookup below still finds it. Its own
  // move to frame 3 gives the later fresh start something to undo.
  kid.gotoAndStop(4);
  kid.setVisible(false);
  kid.mouseEnabled = false;
  DisplayObject* grandkid = kid.childByName("grandkid");
  ASSERT_NE(grandkid, nullptr);
  grandkid->asClip()->gotoAndStop(3);
  // Frames 2 and 3 lie in the same span, so this is no new appearance and nothing is reset. The x
  // of 99 stays because setX took the transform over from the track.
  parent.gotoAndStop(3);
  EXPECT_EQ(parent.childByName("kid"), &kid);
  EXPECT_FLOAT_EQ(kid.x(), 99);
  EXPECT_EQ(kid.currentFrame(), 4);
  EXPECT_FALSE(kid.visible());

  // Leaving the span takes it off; coming back brings it fresh, children and all.
  parent.gotoAndStop(4);
  EXPECT_EQ(parent.childByName("kid"), nullptr);
  EXPECT_EQ(kid.parent(), nullptr);
  log.clear();
  parent.gotoAndStop(2);
  ASSERT_EQ(parent.childByName("kid"), &kid) << "the same instance, reused";
  EXPECT_EQ(kid.currentFrame(), 1);
  EXPECT_TRUE(kid.isPlaying());
  EXPECT_TRUE(kid.visible());
  EXPECT_TRUE(kid.mouseEnabled);
  EXPECT_FLOAT_EQ(kid.x(), 30);
  // A fresh appearance also hands the transform back to the timeline; otherwise the x of 99 would
  // outlast the return.
  EXPECT_FALSE(kid.transformOwnedByCode());
  // The reset reaches down the tree: the nested instance is reused as well, and put back from
  // frame 3 to frame 1.
  EXPECT_EQ(kid.childByName("grandkid"), grandkid);
  EXPECT_EQ(grandkid->asClip()->currentFrame(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"kid:1", "parent:2"}));
}

TEST_F(ComingAndGoing, AChildStartsOnItsAuthoredFrameAndPlayingState) {
  Symbol& kid = *lib.findMutable("kid");
  Symbol& host = lib.define("host", 2);
  Placement p = clipPlacement("late", &kid, 2, 2);
  p.startFrame = 3;
  p.startPlaying = false;
  p.visible = false;
  host.place(p);
  recordScripts(kid, {3});
  Clip clip(host);
  log.clear();
  clip.gotoAndStop(2);
  Clip* late = clip.childByName("late")->asClip();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->currentFrame(), 3);
  EXPECT_FALSE(late->isPlaying());
  EXPECT_FALSE(late->visible());
  // The child enters its start frame directly. Frame 1 also has a recorded script, so passing
  // through it would have added "kid:1" to the log.
  EXPECT_EQ(log, (std::vector<std::string>{"kid:3"}));
}

TEST_F(ComingAndGoing, ChildrenAddedByCodeSurviveTheTimeline) {
  Clip parent(*lib.find("parent"));
  Shape mine(box);
  mine.name = "mine";
  parent.addChild(mine);
  // The sequence takes the parent into and out of the kid's span twice, including a jump back to
  // frame 1. It ends on 4, where the kid is off, so the next step adds to a kid that is not shown.
  for (int f : {2, 3, 4, 1, 2, 4}) {
    parent.gotoAndStop(f);
    EXPECT_EQ(mine.parent(), &parent) << "frame " << f;
  }
  Clip& kid = *parent.placementInstance("kid")->asClip();
  Shape inKid(box);
  kid.addChild(inKid);
  parent.gotoAndStop(2);  // kid appears fresh; what code put inside it stays
  EXPECT_EQ(inKid.parent(), &kid);
  // The authored children go below what code added: with the picture and the grandkid restored on
  // frame 1, the added shape keeps the last index.
  EXPECT_EQ(kid.getChildIndex(inKid), kid.numChildren() - 1);
}

TEST_F(ComingAndGoing, AppearingChildrenTakeTheirPlacementsDepth) {
  Symbol& layered = lib.define("layered", 3);
  layered.place(shapePlacement(box, 1, 3, "back"));
  layered.place(shapePlacement(box, 2, 3, "middle"));
  layered.place(shapePlacement(box, 1, 3, "front"));
  layered.place(shapePlacement(box, 3, 3, "top"));
  Clip clip(layered);
  Shape mine(box);
  mine.name = "mine";
  clip.addChild(mine);
  // Joins the child names in drawing order from the bottom up, each followed by a space, which is
  // why the expected strings end in one.
  auto names = [&] {
    std::string out;
    for (DisplayObject* c : clip.children()) out += c->name + " ";
    return out;
  };
  EXPECT_EQ(names(), "back front mine ");
  // The new child goes right above the nearest shown child placed before it, here "back", and not
  // at the end of the list. So "front" stays above it, and "mine", added by code, stays on top.
  clip.gotoAndStop(2);
  EXPECT_EQ(names(), "back middle front mine ");
  clip.gotoAndStop(3);
  EXPECT_EQ(names(), "back middle front top mine ");

  // With no lower timeline child shown, an appearing one goes to the bottom.
  clip.gotoAndStop(1);
  // Frame 2 is still inside the span of "back", so the timeline does not bring the removed child
  // back. "middle" then has no lower neighbour to sit on and takes index 0.
  clip.removeChild(*clip.childByName("back"));
  clip.gotoAndStop(2);
  EXPECT_EQ(names(), "middle front mine ");
}

TEST_F(ComingAndGoing, TransformTracksApplyUntilCodeTakesTheTransformOver) {
  Symbol& moving = lib.define("moving", 4);
  Placement p = shapePlacement(box, 1, 4, "dot");
  // Three keys serve four frames, counted from the placement's first frame: x is 0, 10, 20, and
  // frame 4 repeats the third key.
  p.track = {test::poseAt(0, 0), test::poseAt(10, 0), test::poseAt(20, 5)};
  moving.place(p);
  Clip clip(moving);
  DisplayObject& dot = *clip.childByName("dot");
  std::vector<float> xs;
  for (int f = 1; f <= 4; ++f) {
    clip.gotoAndStop(f);
    xs.push_back(dot.x());
  }
  EXPECT_EQ(xs, (std::vector<float>{0, 10, 20, 20})) << "the last key holds";
  clip.gotoAndStop(2);
  // Setting only the rotation takes over the whole transform. On frame 3 the track would give x
  // 20, but the x of 10 from frame 2 stays.
  dot.setRotation(45);
  EXPECT_TRUE(dot.transformOwnedByCode());
  clip.gotoAndStop(3);
  EXPECT_FLOAT_EQ(dot.x(), 10) << "code owns it now";
  EXPECT_FLOAT_EQ(dot.rotation(), 45);
}

TEST_F(ComingAndGoing, TextFieldsComeBackWithTheirAuthoredText) {
  Symbol& panel = lib.define("panel", 2);
  Placement p;
  p.kind = PlacementKind::Text;
  p.name = "caption";
  p.text = "hello";
  p.textWidth = 80;
  // The field is on frame 1 only, so going to 2 and back makes it appear anew. The pointer taken
  // before stays usable because the instance is reused.
  p.firstFrame = p.lastFrame = 1;
  panel.place(p);
  Clip clip(panel);
  TextField* caption = clip.childByName("caption")->asText();
  ASSERT_NE(caption, nullptr);
  caption->text = "changed";
  clip.gotoAndStop(2);
  clip.gotoAndStop(1);
  EXPECT_EQ(caption->text, "hello");
  EXPECT_FLOAT_EQ(caption->boxWidth, 80);
}

TEST_F(ComingAndGoing, AScriptThatGoesElsewhereWinsOverTheFrameItInterrupted) {
  Symbol& jumpy = lib.define("jumpy", 6);
  jumpy.setFrameScript(2, [](Clip& c) { c.gotoAndStop(5); });
  recordScripts(jumpy, {5});
  Clip clip(jumpy);
  // Entering frame 2 runs a script that goes on to 5 and stops there, all before the outer call
  // returns. That call must not then restore frame 2 or its playing state.
  clip.gotoAndPlay(2);
  EXPECT_EQ(clip.currentFrame(), 5);
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_EQ(log, (std::vector<std::string>{"jumpy:5"}));

  // A child's entering script that moves its parent: the parent's new frame is the one shown.
  Symbol& kid = lib.define("pushy", 1);
  Symbol& host = lib.define("pushed", 4);
  host.place(clipPlacement("pushy", &kid, 2, 2));
  // This script takes its own clip off the display list: frame 4 is outside the child's span, so
  // the child is removed while its script is still running. The host has to notice the move and
  // drop frame 2's script, which would otherwise log "pushed:2".
  kid.setFrameScript(1, [](Clip& c) { c.parent()->asClip()->gotoAndStop(4); });
  recordScripts(host, {2, 4});
  Clip h(host);
  log.clear();
  h.gotoAndStop(2);
  EXPECT_EQ(h.currentFrame(), 4);
  EXPECT_EQ(h.childByName("pushy"), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"pushed:4"}));
}

TEST_F(ComingAndGoing, ResetToAuthoredRestoresATimelineChild) {
  Clip parent(*lib.find("parent"));
  parent.gotoAndStop(2);
  log.clear();
  Clip& kid = *parent.childByName("kid")->asClip();
  kid.setX(5);
  kid.gotoAndStop(5);
  // The arguments decide frame and playing state, while the transform comes from the placement, so
  // x returns from 5 to 30. Frame 5 had no grandkid and frame 2 does, so the children are brought
  // in line too.
  kid.resetToAuthored(2, false);
  EXPECT_EQ(kid.currentFrame(), 2);
  EXPECT_FALSE(kid.isPlaying());
  EXPECT_FLOAT_EQ(kid.x(), 30);
  EXPECT_NE(kid.childByName("grandkid"), nullptr);
  EXPECT_TRUE(log.empty()) << "resetToAuthored runs no script";
}

TEST_F(ComingAndGoing, RunCurrentFrameScriptsStartsARootTimeline) {
  Clip parent(*lib.find("parent"));
  parent.gotoAndStop(2);
  log.clear();
  // Construction runs no script and a goto to the shown frame runs none either, so a root clip
  // needs this call for its first frame. It goes through the shown children first, as an entry
  // does.
  parent.runCurrentFrameScripts();
  EXPECT_EQ(log, (std::vector<std::string>{"kid:1", "parent:2"}));
}

// Whatever way a clip gets to a frame (advancing, wrapping, going back or far ahead, after a
// script interrupted an entry), exactly the placements whose span holds it are shown, each in
// its pose on that frame unless code took the transform over.
TEST_F(ComingAndGoing, EveryWayToAFrameShowsItsPlacementsInTheirPoses) {
  Symbol& s = lib.define("busy", 9);
  const int spans[][2] = {{1, 9}, {2, 4}, {3, 3}, {1, 5}, {5, 9}, {7, 9}, {4, 8}};
  for (const auto& span : spans) {
    // The name is built before the placement is added, so the current count gives p0, p1 and so
    // on, in step with the placement's index.
    Placement p = test::shapePlacement(box, span[0], span[1], "p" + std::to_string(s.placements().size()));
    // Moving on some frames, holding still on others: x steps every second frame.
    for (int f = span[0]; f <= span[1]; ++f) p.track.push_back(test::poseAt(float((f / 2) * 10), 0));
    s.place(p);
  }
  Placement still = test::shapePlacement(box, 1, 9, "still");
  still.track = {test::poseAt(5, 5)};
  s.place(still);
  Clip clip(s);
  stage.addChild(clip);
  clip.placementInstance("still")->setY(50);  // code's, from now on
  // Works out the expected state from the placements alone, whatever path led to the frame. Hidden
  // instances are checked too, through their parent, so a child left behind is caught as well as a
  // missing one.
  auto check = [&](const std::string& how) {
    const int f = clip.currentFrame();
    const auto& ps = s.placements();
    for (size_t i = 0; i < ps.size(); ++i) {
      const DisplayObject& o = *clip.placementInstance(ps[i].name);
      const bool in = f >= ps[i].firstFrame && f <= ps[i].lastFrame;
      EXPECT_EQ(o.parent() == &clip, in) << how << " frame " << f << " " << ps[i].name;
      if (in && !o.transformOwnedByCode()) {
        EXPECT_EQ(o.x(), ps[i].poseAt(f).x) << how << " frame " << f << " " << ps[i].name;
      }
    }
    EXPECT_FLOAT_EQ(clip.placementInstance("still")->y(), 50) << how;
  };
  // Twelve ticks on nine frames reach 9, wrap to 1 on the ninth tick and end on 4, so children are
  // also checked across the wrap.
  for (int i = 0; i < 12; ++i) {
    stage.runFrame();
    check("advance");
  }
  // Mixes long jumps both ways, single steps, a repeat of the shown frame (2, 2) and a landing on
  // the one-frame span at 3.
  for (int f : {9, 1, 5, 4, 8, 2, 2, 7, 3, 9}) {
    clip.gotoAndStop(f);
    check("goto");
  }
  s.setFrameScript(6, [](Clip& c) { c.gotoAndStop(2); });
  clip.gotoAndPlay(5);
  stage.runFrame();  // enters 6, whose script sends it to 2
  EXPECT_EQ(clip.currentFrame(), 2);
  check("interrupted");
  // The script's gotoAndStop left the clip stopped, so without play() the next tick would not move
  // it from 2 to 3, and the state after an interruption would go untested.
  clip.play();
  stage.runFrame();
  check("after the interruption");
}

TEST_F(ComingAndGoing, ASymbolThatContainsItselfDoesNotRecurseForever) {
  Symbol& self = lib.define("ouroboros", 1);
  self.place(clipPlacement("inner", &self, 1, 1));
  Clip clip(self);
  int depth = 0;
  // Follows the first child down until a container is empty or the object is no container. The
  // loop ends only if nesting is cut off somewhere, and the bounds accept any limit that gives 11
  // to 199 levels.
  for (const DisplayObject* o = &clip; o && o->asContainer(); ++depth) {
    const Container* c = o->asContainer();
    o = c->numChildren() ? c->childAt(0) : nullptr;
  }
  EXPECT_GT(depth, 10);
  EXPECT_LT(depth, 200);
}

}  // namespace
}  // namespace dusk
