// The lance's aim and thrust, the shield and its countdown, and the keys and taps that reach
// them in each build.

#include <cmath>

#include "foe_fixture.h"

namespace dusk::testing {
namespace {

class Fight : public RiderRunFixture {
 protected:
  void toRun(BuildConfig config, bool shieldPower = false) { riderRun(config, shieldPower); }
  Clip& lance() { return *game->deathLance; }
  Clip& shield() { return *game->deathHorse->findByPath("deathShield")->asClip(); }
  // Down and up go out with no frame between them, so a test sees what the key handlers do at
  // once; frames pass only where a test steps.
  void press(int key) {
    runtime->deliver(InputEvent{InputEvent::Kind::KeyDown, key});
    runtime->deliver(InputEvent{InputEvent::Kind::KeyUp, key});
  }
};

TEST_F(Fight, ATapOrClickAimsWithinTheReachAndIgnoresPointsBehindTheHorseOrOnTheJumpButton) {
  toRun(desktopDev());
  Game& g = *game;
  const float lx = lance().x(), ly = lance().y();
  const float front = g.deathHorse->x() + g.deathHorse->width();
  const Rect jump = g.jumpButton->boundsIn();
  // The aiming cases lie 200 px ahead of the lance, so they must also lie beyond the horse's
  // front, or they would be ignored as points behind it.
  ASSERT_LT(front, lx + 200);
  struct Case {
    const char* what;
    float x, y;
    bool aims;
    double degrees;  // when it aims
  };
  // Negative degrees point up. With 200 px across, a drop of 200 * tan(0.3), about 61.9 px, gives
  // 0.3 radians or about 17.2 degrees. A rise of 2000 px would be about 84 degrees and is held at
  // -30; the steep drop is held at 50.
  const Case cases[] = {
      {"straight ahead", lx + 200, ly, true, 0},
      {"a little below", lx + 200, ly + 200 * std::tan(0.3f), true, 0.3 * 180 / std::numbers::pi},
      {"far above", lx + 200, ly - 2000, true, -30},
      {"far below, right of the jump button", jump.x + jump.w + 5, ly + 5000, true, 50},
      {"just behind the horse's front", front - 1, ly - 10, false, 0},
      {"on the jump button", jump.x + jump.w / 2, jump.y + jump.h / 2, false, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from the resting frame and a rotation of 7, which no case expects as its
    // aim, so a 7 left in place shows that the click was ignored.
    lance().gotoAndStop(1);
    lance().setRotation(7);
    PointerEvent e;
    e.stageX = c.x;
    e.stageY = c.y;
    g.attackClickPC(e);
    if (c.aims) {
      EXPECT_NEAR(lance().rotation(), c.degrees, 1e-3) << c.what;
      EXPECT_EQ(lance().currentFrame(), 2) << c.what << ": the thrust starts";
    } else {
      EXPECT_FLOAT_EQ(lance().rotation(), 7) << c.what;
      EXPECT_EQ(lance().currentFrame(), 1) << c.what;
    }
  }
  // Paused, in slow motion or after the run, nothing aims or thrusts.
  for (bool* flag : {&g.gameIsPaused, &g.slowMotion, &g.gameOver}) {
    lance().gotoAndStop(1);
    lance().setRotation(7);
    *flag = true;
    // One flag is raised at a time and lowered again afterwards, so each has to block the attack
    // by itself.
    PointerEvent e;
    e.stageX = lx + 200;
    e.stageY = ly;
    // The click handler covers aiming and thrusting together; the direct call after it shows that
    // the thrust is refused even without a click.
    g.attackClick(e);
    g.deathsAttack();
    EXPECT_FLOAT_EQ(lance().rotation(), 7);
    EXPECT_EQ(lance().currentFrame(), 1);
    *flag = false;
  }
}

TEST_F(Fight, AThrustResetsTheMultiKillAndAPressDuringItOnlyTurnsTheLance) {
  toRun(desktopDev());
  Game& g = *game;
  g.multipleKill = 3;
  runtime->deliver(InputEvent{InputEvent::Kind::Press, 0, lance().x() + 300, lance().y()});
  ASSERT_EQ(lance().currentFrame(), 2);
  EXPECT_EQ(g.multipleKill, 0u);
  EXPECT_TRUE(g.tutorialComplete2);
  EXPECT_EQ(lance().childByName("lanceEffect")->asClip()->currentLabel(), "_attack");
  steps(2);
  const int frame = lance().currentFrame();
  // Set again in mid-thrust, because a restarted thrust would zero it as the first one did. The
  // unchanged frame shows the same from the animation's side.
  g.multipleKill = 2;
  runtime->deliver(InputEvent{InputEvent::Kind::Press, 0, lance().x() + 200, lance().y() - 2000});
  EXPECT_FLOAT_EQ(lance().rotation(), -30);
  EXPECT_EQ(lance().currentFrame(), frame);
  EXPECT_EQ(g.multipleKill, 2u);
  // The thrust comes back to rest by itself, and the resting lance turns back into its band.
  ASSERT_TRUE(stepUntil([&] { return lance().currentFrame() == 1; }, 40));
  // Seven frames at 3 degrees turn the lance by 21, from -30 to -9. The check is a lower bound, so
  // turning that began sooner also passes.
  steps(7);  // 3 degrees a frame, from -30
  EXPECT_GE(lance().rotation(), -9.0f);
}

TEST_F(Fight, EachBuildReachesTheLanceAndShieldByItsOwnInputs) {
  struct Case {
    BuildConfig config;
    bool touch;  // taps and the block button; otherwise the mouse and the shield keys
  };
  for (const Case& c : {Case{desktopDev(), false}, Case{androidDev(), true},
                        Case{{BuildConfig::Variant::Ios, true}, true}}) {
    // The shield power is granted, so on a touch build a shield that stays down after C means the
    // key is ignored, not that the power is missing.
    toRun(c.config, true);
    const Vec2 ahead{lance().x() + 300, lance().y()};
    // The other build's inputs do nothing.
    runtime->deliver(InputEvent{c.touch ? InputEvent::Kind::Press : InputEvent::Kind::TouchBegin, 0,
                                ahead.x, ahead.y});
    press(keys::C);
    // Checked for touch only: C is a shield key on the desktop and has already raised the shield
    // there, so the later Shift finds it up and the count stays at 1.
    if (c.touch) {
      EXPECT_EQ(lance().currentFrame(), 1);
      EXPECT_FALSE(shield().visible());
    }
    runtime->deliver(InputEvent{c.touch ? InputEvent::Kind::TouchBegin : InputEvent::Kind::Press, 0,
                                ahead.x, ahead.y});
    EXPECT_EQ(lance().currentFrame(), 2);
    if (c.touch) {
      const Rect block = game->blockButton->boundsIn();
      runtime->deliver(InputEvent{InputEvent::Kind::TouchBegin, 0, block.x + block.w / 2,
                                  block.y + block.h / 2});
    } else {
      press(keys::Shift);
    }
    EXPECT_TRUE(shield().visible());
    // No frame has been stepped, so the press itself counts as the first of the shield's duration.
    EXPECT_EQ(game->deathShieldCurrentDuration, 1u);
  }
}

TEST_F(Fight, TheShieldRisesOncePerChargeAndOnlyWithItsPower) {
  toRun(desktopDev());
  press(keys::C);
  press(keys::Shift);
  EXPECT_FALSE(shield().visible());
  EXPECT_EQ(shield().currentLabel(), "shieldRecharged");
  EXPECT_EQ(game->deathShieldCurrentDuration, 0u);

  // The power is looked up in the save when the key is pressed, so buying it takes effect in the
  // run already under way.
  game->DuskSaveState->set("powerUp1", std::string("bought"));
  game->multipleKill = 2;
  press(keys::C);
  EXPECT_TRUE(shield().visible());
  EXPECT_EQ(shield().currentLabel(), "_in");
  EXPECT_EQ(game->multipleKill, 0u);
  steps(1);
  press(keys::C);  // a second press while up does nothing
  // The press made the count 1 and the step made it 2; a shield raised afresh would have put it
  // back to 1.
  EXPECT_EQ(game->deathShieldCurrentDuration, 2u);
  // Up for nine frames after the press, then it fades out; a press then does nothing.
  steps(7);
  EXPECT_EQ(game->deathShieldCurrentDuration, 9u);
  steps(1);
  EXPECT_EQ(game->deathShieldCurrentDuration, 0u);
  EXPECT_EQ(shield().currentLabel(), "_out");
  // The count is already 0 while the shield fades, so a zero count alone does not allow a new
  // rise; the shield must first reach its recharged label.
  press(keys::C);
  EXPECT_EQ(game->deathShieldCurrentDuration, 0u);
  ASSERT_TRUE(stepUntil([&] { return shield().currentLabel() == "shieldRecharged"; }, 20));
  EXPECT_FALSE(shield().visible());
  ASSERT_FALSE(game->gameOver);
  press(keys::C);
  EXPECT_EQ(game->deathShieldCurrentDuration, 1u);
}

TEST_F(Fight, SteeringKeysReleaseOnlyTheirOwnDirection) {
  toRun(desktopDev());
  Game& g = *game;
  runtime->deliver(InputEvent{InputEvent::Kind::KeyDown, keys::A});
  runtime->deliver(InputEvent{InputEvent::Kind::KeyDown, keys::D});
  // D is still held, so letting go of A must leave D's tilt of 5.5 rather than clear it.
  runtime->deliver(InputEvent{InputEvent::Kind::KeyUp, keys::A});
  EXPECT_DOUBLE_EQ(g.flyingTiltModifierStrength, 5.5);
  runtime->deliver(InputEvent{InputEvent::Kind::KeyDown, keys::W});
  // S was never pressed, and its release must not cancel the upward -1 that W holds.
  runtime->deliver(InputEvent{InputEvent::Kind::KeyUp, keys::S});
  EXPECT_DOUBLE_EQ(g.flightDirection, -1);
  runtime->deliver(InputEvent{InputEvent::Kind::KeyUp, keys::W});
  EXPECT_DOUBLE_EQ(g.flightDirection, 0);
}

}  // namespace
}  // namespace dusk::testing
