#include <cmath>
#include <string>
#include <vector>

#include "art/rider/rider_art.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

constexpr float kGroundY = 400;  // low enough for a full leap to stay below the top limit
constexpr float kStandY = kGroundY - 77;

// The shell, then the rider on a long rock platform with the per-frame steps driven by hand, so
// the rules are seen without the rest of the frame loop.
class Rider : public GameFixture {
 protected:
  void SetUp() override {
    // As the fixture boots, but with the rider's own drawings, whose labels the rules play.
    RuntimeOptions options;
    options.saveFolder = folder_;
    runtime = std::make_unique<Runtime>(options);
    art::buildRiderArt(runtime->library());
    art::buildStageLayout(runtime->library());
    game = std::make_unique<Game>(*runtime, desktopDev());
    backend = std::make_unique<HeadlessBackend>(*runtime);
    game->boot();
    ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
    layLongPlatform(kGroundY);
    horse().setVisible(true);
    horse().gotoAndPlay("_run");
    horse().setX(60);
    horse().setY(kStandY);
    frame();
    ASSERT_TRUE(game->deathIsGrounded);
  }
  Clip& platform() { return *game->landScapeArray[0].clip; }
  Clip& horse() { return *game->deathHorse; }
  void frame() {
    steps(1);
    game->groundContactAndGravity();
    game->leapStep();
  }
  // The horse's rise (positive up) in each of `n` frames.
  std::vector<double> rises(int n) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
      const double before = horse().y();
      frame();
      out.push_back(before - horse().y());
    }
    return out;
  }
  bool stepUntilLanded() {
    for (int i = 0; i < 200; ++i) {
      frame();
      if (game->deathIsGrounded) return true;
    }
    return false;
  }
  void tapJump() {
    PointerEvent e;
    game->clickToJump(e);
  }
  void releaseTap() {
    PointerEvent e;
    game->releaseJump(e);
  }
};

void expectNear(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "frame " << i + 1;
}

TEST_F(Rider, TapGivesTheMinimumJumpThenHangsThenFalls) {
  tapJump();
  releaseTap();
  EXPECT_EQ(horse().currentLabel(), "_jump");
  EXPECT_DOUBLE_EQ(game->gravityPull, game->hoverStrength);
  // 2.5, 7.5, 15, 15 = 40 px; seven still frames while the hover wears off; then the fall
  // speeds up by 1.7 a frame from 1.1.
  expectNear(rises(14), {2.5, 7.5, 15, 15, 0, 0, 0, 0, 0, 0, 0, -1.1, -2.8, -4.5});
  EXPECT_FALSE(game->hasToCompleteMinimumJump);
  EXPECT_FALSE(game->deathIsGrounded);
}

TEST_F(Rider, HeldJumpClimbs235In17FramesAndOnlyThenHangs) {
  tapJump();
  std::vector<double> up = rises(17);
  double total = 0;
  for (double r : up) total += r;
  EXPECT_DOUBLE_EQ(total, 235);  // the height test comes before the step
  EXPECT_TRUE(game->leapOfDeath);
  // The 18th frame finds the maximum passed: no rise, and the hover begins.
  expectNear(rises(1), {0});
  EXPECT_FALSE(game->leapOfDeath);
  EXPECT_DOUBLE_EQ(game->gravityPull, game->hoverStrength);
  expectNear(rises(8), {0, 0, 0, 0, 0, 0, 0, -1.1});
}

TEST_F(Rider, TheFallLandsOnTheGroundAndTheNextTapJumpsAgain) {
  tapJump();
  releaseTap();
  ASSERT_TRUE(stepUntilLanded());
  EXPECT_FLOAT_EQ(horse().y(), kStandY);
  EXPECT_DOUBLE_EQ(game->gravityPull, 1);
  EXPECT_DOUBLE_EQ(game->tempDeathJumpAcceleration, 2.5);
  EXPECT_EQ(horse().currentLabel(), "_fallLastSeconds");
  EXPECT_FALSE(game->deathHorseBumpingPlatform);
  tapJump();
  EXPECT_TRUE(game->leapOfDeath);
}

TEST_F(Rider, KeyboardJumpActsOncePerPress) {
  game->keyPressCall({KeyEventType::Down, keys::Space});
  ASSERT_TRUE(game->leapOfDeath);
  rises(5);
  game->keyPressRelease({KeyEventType::Up, keys::X});  // either key releases
  EXPECT_FALSE(game->leapOfDeath);
  EXPECT_FALSE(game->preventHoldingButtonForInfiniteJump);
  ASSERT_TRUE(stepUntilLanded());
  // A held key (its repeats) does not leap again after landing until it is released.
  game->keyPressCall({KeyEventType::Down, keys::X});
  rises(3);
  game->leapOfDeath = false;
  ASSERT_TRUE(stepUntilLanded());
  game->keyPressCall({KeyEventType::Down, keys::X});
  EXPECT_TRUE(game->deathIsGrounded);
  EXPECT_FALSE(game->leapOfDeath);
}

TEST_F(Rider, JumpPressesAreIgnoredWhilePausedOrInSlowMotion) {
  for (bool* flag : {&game->gameIsPaused, &game->slowMotion}) {
    *flag = true;
    tapJump();
    game->pcJUmp();
    EXPECT_FALSE(game->leapOfDeath);
    *flag = false;
  }
}

TEST_F(Rider, TheExtraHorseSoundComesAtMostOnceInFourJumps) {
  game->jumpWithHorseSoundInARoW = 0;
  for (int jump = 0; jump < 6; ++jump) {
    runtime->random().scriptOne(0.99);  // always above the chance
    game->playJumpSounds();
  }
  // Played on the fifth jump (the counter above 3), so the count restarted there: 0 then +1.
  EXPECT_EQ(game->jumpWithHorseSoundInARoW, 2u);
  runtime->random().scriptOne(0.5);
  game->playJumpSounds();
  EXPECT_EQ(game->jumpWithHorseSoundInARoW, 3u);
}

// Meeting the ground from above: within 20 px of standing height lands, lower bumps into the
// platform's side, whatever the falling speed (also while still hanging).
TEST_F(Rider, LandingMoreThan20PxBelowStandingHeightBumps) {
  struct Case {
    float below;
    double gravity;
    bool bumps;
  };
  for (const Case c : {Case{19, 5, false}, Case{21, 5, true}, Case{30, -5, true}, Case{0, 14.7, false}}) {
    SCOPED_TRACE(c.below);
    game->deathHorseBumpingPlatform = false;
    game->deathIsGrounded = false;
    game->gravityPull = c.gravity;
    horse().gotoAndStop("_fall");
    horse().setY(kStandY + c.below);
    game->groundContactAndGravity();
    EXPECT_EQ(game->deathHorseBumpingPlatform, c.bumps);
    EXPECT_EQ(game->deathIsGrounded, !c.bumps);
    if (c.bumps) {
      EXPECT_EQ(horse().currentLabel(), "_ban_fall");
    }
  }
}

TEST_F(Rider, AfterABumpTheHorseFallsIntoTheAbyssAndTheRunEnds) {
  game->deathIsGrounded = false;
  game->gravityPull = 6;
  horse().setY(kStandY + 30);
  game->groundContactAndGravity();
  ASSERT_TRUE(game->deathHorseBumpingPlatform);
  // From then on it only falls, even over the platform, and a jump press does not take it up.
  tapJump();
  EXPECT_FALSE(game->leapOfDeath);
  for (int i = 0; i < 60 && !game->gameOver; ++i) {
    game->groundContactAndGravity();
    game->leapStep();
  }
  EXPECT_GT(horse().y(), game->fallBeacon->y());
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(game->statusMessageText->text,
            "death... such an abysmal chasm.\nbut now death knows how it feels like.");
}

TEST_F(Rider, FallingPastThePlatformsEndReachesTheAbyss) {
  platform().setX(horse().x() - platform().width() - 40);  // nothing under the horse
  int frames = 0;
  while (!game->gameOver && frames < 100) {
    frame();
    ++frames;
  }
  EXPECT_TRUE(game->gameOver);
  EXPECT_FALSE(game->deathHorseBumpingPlatform);
  EXPECT_FALSE(game->chan_gallop_death.valid());
  EXPECT_EQ(horse().currentLabel(), "_ban_default");
}

TEST_F(Rider, AirborneDriftCreepsForwardAndTheGroundBringsItBack) {
  game->deathIsGrounded = false;
  game->TempJumpLeapForwardDeaccel = 0;
  for (int i = 0; i < 9; ++i) game->airborneForwardDrift();
  EXPECT_NEAR(game->deathTiltsForwardModifier, 13.6, 1e-9);  // 0.8 + 0.7 + ... + 0
  EXPECT_NEAR(game->TempJumpLeapForwardDeaccel, 0, 1e-9);
  for (int i = 0; i < 200; ++i) game->airborneForwardDrift();
  EXPECT_GE(game->deathTiltsForwardModifier, 30);
  EXPECT_LT(game->deathTiltsForwardModifier, 30.8);
  game->recoverNormalTiltForward(1);  // airborne: no recovery
  const double high = game->deathTiltsForwardModifier;
  game->deathIsGrounded = true;
  game->airborneForwardDrift();  // grounded: no drift
  EXPECT_EQ(game->deathTiltsForwardModifier, high);

  struct Case {
    double from;
    uint32_t divisor;
    double to;
  };
  for (const Case c : {Case{13.6, 1, 12.0}, Case{13.6, 2, 12.8}, Case{10, 1, 10}, Case{7, 1, 7},
                       Case{2, 1, 2.8}, Case{2, 2, 2.4}, Case{13.6, 0, 12.0}}) {
    game->deathTiltsForwardModifier = c.from;
    game->recoverNormalTiltForward(c.divisor);
    EXPECT_NEAR(game->deathTiltsForwardModifier, c.to, 1e-9) << c.from << " / " << c.divisor;
  }
}

TEST_F(Rider, AttachDollsPutsTheLanceInTheHandAndTheDustAtTheHooves) {
  game->death->setX(200);
  game->death->setY(300);
  horse().setX(100);
  horse().setY(50);
  game->deathIsGrounded = true;
  game->attachDolls();
  EXPECT_FLOAT_EQ(game->deathLance->x(), 157);
  EXPECT_FLOAT_EQ(game->deathLance->y(), 91.5f);
  EXPECT_FLOAT_EQ(game->death->x(), 165);
  EXPECT_FLOAT_EQ(game->death->y(), 115);
  EXPECT_FLOAT_EQ(game->horseSmokeDeath->x(), 154);
  EXPECT_FLOAT_EQ(game->horseSmokeDeath->y(), 113);
  // The pop-ups follow where Death stood before this call.
  EXPECT_FLOAT_EQ(game->displayKillScore->x(), 181);
  EXPECT_FLOAT_EQ(game->deathChatBox->y(), 199);

  // Airborne, the dust stays behind in the world and fades out.
  game->deathIsGrounded = false;
  game->deathHorseCurrentSpeed = 7;
  game->horseSmokeDeath->setAlpha(0.08f);
  game->attachDolls();
  EXPECT_FLOAT_EQ(game->horseSmokeDeath->x(), 147);
  EXPECT_NEAR(game->horseSmokeDeath->alpha(), 0.03f, 1e-6);
  game->attachDolls();
  EXPECT_EQ(game->horseSmokeDeath->alpha(), 0);
}

TEST_F(Rider, JumpKeyWithTheMenuUpStartsTheNextRun) {
  game->gameOver = true;
  game->fader->setVisible(false);
  game->shellBackGround->setVisible(true);
  game->keyPressCall({KeyEventType::Down, keys::Space});
  EXPECT_FALSE(game->gameOver);
  EXPECT_TRUE(runtime->stage().hasFrameHandler("runGameLoop"));
}

TEST_F(Rider, SteeringKeysWriteTheirFieldsAndReleaseOnlyTheirOwnDirection) {
  game->keyPressCall({KeyEventType::Down, keys::A});
  game->keyPressCall({KeyEventType::Down, keys::D});
  game->keyPressRelease({KeyEventType::Up, keys::A});
  EXPECT_DOUBLE_EQ(game->flyingTiltModifierStrength, 5.5);
  game->keyPressCall({KeyEventType::Down, keys::W});
  EXPECT_DOUBLE_EQ(game->flightDirection, -1);
  game->keyPressRelease({KeyEventType::Up, keys::S});
  EXPECT_DOUBLE_EQ(game->flightDirection, -1);
  game->keyPressRelease({KeyEventType::Up, keys::W});
  EXPECT_DOUBLE_EQ(game->flightDirection, 0);
}

TEST_F(Rider, HorseAndShieldTimelinesMoveOnByThemselves) {
  struct Case {
    const char* from;
    int frames;
    const char* lands;
    bool playing;
  };
  for (const Case c : {Case{"_ban_default", 40, "deathIsDespawned", false},
                       Case{"_ban_flight_default", 40, "deathIsDespawned", false},
                       Case{"_ban_knight", 40, "deathIsDespawned", false},
                       Case{"_ban_fall", 40, "deathIsDespawned", false},
                       Case{"_ban_flight_fall", 40, "deathIsDespawned", false},
                       Case{"_spawn", 20, "_run", true}, Case{"_run", 40, "_run", true},
                       Case{"_jump", 30, "_high", false}, Case{"_morphout", 20, "_high", false},
                       Case{"_morphin", 40, "_flight", true}, Case{"_fallLastSeconds", 20, "_fallEnd", false}}) {
    SCOPED_TRACE(c.from);
    horse().gotoAndPlay(c.from);
    steps(c.frames);
    EXPECT_EQ(horse().currentLabel(), c.lands);
    EXPECT_EQ(horse().isPlaying(), c.playing);
  }
  // A banish animation ends within a second.
  horse().gotoAndPlay("_ban_default");
  steps(28);
  EXPECT_EQ(horse().currentLabel(), "deathIsDespawned");

  Clip& shield = *horse().childByName("deathShield")->asClip();
  shield.setVisible(true);
  shield.gotoAndPlay("_in");
  steps(25);
  EXPECT_EQ(shield.currentLabel(), "_idle");
  shield.gotoAndPlay("_out");
  steps(10);
  EXPECT_EQ(shield.currentLabel(), "shieldRecharged");
  EXPECT_FALSE(shield.visible());
  EXPECT_FALSE(shield.isPlaying());
}

}  // namespace
}  // namespace dusk::testing
