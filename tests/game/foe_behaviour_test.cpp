// Each foe kind's own step, one scripted encounter per kind or family: how it moves, decides and
// strikes, frame by frame, with the enemy walk driven by hand.

#include <cmath>

#include "foe_fixture.h"

namespace dusk::testing {
namespace {

class FoeBehaviour : public FoeFixture {
 protected:
  double right() { return game->stageRightLimitBeacon->x(); }
  Clip& ground() { return *game->landScapeArray[0].clip; }
};

TEST_F(FoeBehaviour, ALeperFleesThenFallsOffItsPlatformOutOfReachAndWinsItsTrialOnce) {
  Game& g = *game;
  // Its platform ends in view.
  Clip& own = *g.landScapeArray[1].clip;
  own.gotoAndStop(15);
  own.setX(200);
  own.setScaleX(400 / own.width());
  const double end = own.x() + own.width();
  ASSERT_LT(end, right());
  EnemyRecord& leper = foe("leper", static_cast<float>(end - 48), kGroundY, 1);
  const uint32_t score = g.leeperScore;
  frame();
  EXPECT_FLOAT_EQ(leper.clip->x(), static_cast<float>(end - 48 + g.LeperFleeSpeed));
  frame();  // past 45 px before the end: it drops 10 px a frame
  EXPECT_FALSE(leper.isKilleable);
  EXPECT_EQ(picture(leper).currentLabel(), "_fall");
  EXPECT_TRUE(g.trialWatchLeeperSuicide);
  EXPECT_EQ(g.leeperScore, score * 2);
  const float y = leper.clip->y();
  frame();
  EXPECT_FLOAT_EQ(leper.clip->y(), y + 10);
  EXPECT_EQ(g.leeperScore, score * 2);
}

TEST_F(FoeBehaviour, ABirdFliesInOnceNearTheViewAndAStrikeFromAboveWinsItsTrial) {
  Game& g = *game;
  EnemyRecord& bird = foe("bird", static_cast<float>(right() + 40), 200);
  bird.enemyXMoveSpeed = 4;
  frame();
  EXPECT_FLOAT_EQ(bird.clip->x(), static_cast<float>(right() + 40));
  bird.clip->setX(static_cast<float>(right() + 20));
  frame();
  EXPECT_FLOAT_EQ(bird.clip->x(), static_cast<float>(right() + 16));
  // Lanced from well above: the first time, its points double.
  const uint32_t points = g.flyingEnemyScore;
  onLanceTip(bird);
  bird.clip->setY(g.deathLance->y() + 26 + 0.0f);
  g.deathsGrip->setScaleY(20);  // reach down to it
  walk();
  ASSERT_TRUE(bird.enemyHit);
  EXPECT_TRUE(g.trialKillBirdFromAbove);
  EXPECT_EQ(g.flyingEnemyScore, points * 2);
  const float y = bird.clip->y();
  frame();
  EXPECT_FLOAT_EQ(bird.clip->y(), y + 10);  // it drops
}

TEST_F(FoeBehaviour,
       APeasantWakesWalksAtTwiceItsSpeedTurnsBeforeTheEndsAndNeverDiesTheSameWayTwice) {
  Game& g = *game;
  const double end = ground().x() + ground().width();
  EnemyRecord& p = foe("peasant", static_cast<float>(right() - 151));
  p.enemyXMoveSpeed = 1.5;
  p.identifierString = "goingRight";
  runtime->random().script({0.1});  // walks, does not duck
  frame();
  EXPECT_TRUE(p.DecisionTaken);
  EXPECT_EQ(picture(p).currentLabel(), "_walk");
  EXPECT_DOUBLE_EQ(p.enemyXMoveSpeed, 3);
  // Near its platform's far end it turns and faces left.
  p.clip->setX(static_cast<float>(end - 152));
  frame();
  EXPECT_EQ(p.identifierString, "goingLeft");
  EXPECT_DOUBLE_EQ(p.enemyXMoveSpeed, -3);
  EXPECT_EQ(p.clip->scaleX(), 1);

  // Deaths: a first draw above 0.65 takes the first of the three others, and so on.
  struct Draws {
    std::initializer_list<double> r;
    const char* death;
  };
  const Draws deaths[] = {{{0.9}, "_death2"},
                          {{0.9}, "_death1"},
                          {{0.1, 0.6}, "_death3"},
                          {{0.1, 0.1}, "_death4"},
                          {{0.1, 0.1}, "_death3"}};
  for (const Draws& d : deaths) {
    EnemyRecord& victim = foe("peasant", 400, 200);
    onLanceTip(victim);
    runtime->random().script(d.r);
    g.takeLife(static_cast<uint32_t>(g.activeDeathEnemies.size() - 1));
    EXPECT_EQ(picture(victim).currentLabel(), d.death);
  }
}

TEST_F(FoeBehaviour, AGoatInReachStartsTheBleatTimerAndOneInViewSilencesTheGoats) {
  Game& g = *game;
  EnemyRecord& goat = foe("goat", static_cast<float>(right() + 300), 200);
  frame();
  EXPECT_TRUE(g.TimerGoatIdle->running());
  EXPECT_FALSE(g.stopGoatIdleSounds);
  goat.clip->setX(static_cast<float>(right() - 1));
  frame();
  EXPECT_TRUE(g.stopGoatIdleSounds);
  g.takeLife(0);
  const float x = goat.clip->x(), y = goat.clip->y();
  frame();
  EXPECT_FLOAT_EQ(goat.clip->x(), x + 2);  // it tumbles off
  EXPECT_FLOAT_EQ(goat.clip->y(), y + 5);
}

TEST_F(FoeBehaviour, AnArcherLoosesAtItsCountAndTheArrowFliesOnAfterItsDeathAndKills) {
  Game& g = *game;
  EnemyRecord& archer = foe("Archer", static_cast<float>(right() - 30), g.deathHorse->y() + 50);
  archer.hasAttackWeapon = true;
  archer.thinkingSpeed = 10;
  frame(2);
  EXPECT_DOUBLE_EQ(archer.enemyXMoveSpeed, 0);
  frame();                                  // the count reaches 30
  ASSERT_GT(archer.enemyXMoveSpeed, 0.99);  // level with the rider: straight left
  EXPECT_EQ(picture(archer).childByName("top")->asClip()->currentLabel(), "_fire");
  const float x = weapon(archer).x();
  frame();
  EXPECT_NEAR(weapon(archer).x(), x - 7, 0.05);
  g.takeLife(0);
  EXPECT_EQ(picture(archer).currentLabel(), "_death");
  weaponOnRider(archer);
  frame();
  EXPECT_TRUE(g.gameOver);
  EXPECT_EQ(status(), "death, don't be so narrow sighted");
}

TEST_F(FoeBehaviour, AStraightArrowTakesTheRidersHeightOnceWhenItsPlatformIsActive) {
  Game& g = *game;
  EnemyRecord& arrow = foe("straightArrow", 500, 100, 1);
  arrow.enemyXMoveSpeed = 8;
  frame();
  EXPECT_FLOAT_EQ(arrow.clip->x(), 500);  // waits until the rider is on its platform
  g.activeLandscape = 1;
  frame();
  EXPECT_FLOAT_EQ(arrow.clip->x(), 492);
  EXPECT_FLOAT_EQ(arrow.clip->y(), g.deathHorse->y() + 60);
  g.deathHorse->setY(g.deathHorse->y() - 50);
  frame();
  EXPECT_FLOAT_EQ(arrow.clip->y(), g.deathHorse->y() + 110);
}

TEST_F(FoeBehaviour, StonesRollFallLandAndBounceOnTheirActivePlatform) {
  Game& g = *game;
  // A rolling stone spins and rolls toward the rider.
  EnemyRecord& roll = foe("roundRockEnemy", 500, kGroundY);
  roll.enemyXMoveSpeed = 3;
  roll.enemyRotationSpeed = 10;
  frame();
  EXPECT_FLOAT_EQ(roll.clip->x(), 497);
  EXPECT_FLOAT_EQ(picture(roll).rotation(), -10);
  // A falling stone drops with growing speed and lands as a bump in the ground.
  EnemyRecord& fall = foe("roundRockEnemy", 500, 100);
  fall.enemyYMoveSpeed = 5;
  frame();
  EXPECT_FLOAT_EQ(fall.clip->y(), 105);
  EXPECT_DOUBLE_EQ(fall.enemyYMoveSpeed, 5 + g.fallingRockAcceleration);
  ASSERT_TRUE(stepUntil(
      [&] {
        walk();
        return fall.clip->currentLabel() == "stuckRockFrameLabel";
      },
      60));
  EXPECT_FLOAT_EQ(fall.clip->y(), kGroundY + g.stuckRock);
  // A bouncing stone waits on its landing frame until its platform is the active one.
  EnemyRecord& bounce = foe("bouncyRock", 600, kGroundY, 1);
  const int landing = static_cast<int>(g.bouncyRockStartFrame);
  frame(2);
  EXPECT_EQ(bounce.clip->currentFrame(), landing);
  g.activeLandscape = 1;
  g.landScapeArray[1].clip->gotoAndStop(25);  // grass: no dust
  g.rockSmoke->gotoAndStop(1);
  walk();
  EXPECT_EQ(bounce.clip->currentFrame(), landing + 1);
  EXPECT_FALSE(g.rockSmoke->isPlaying());
  // Struck, its arc freezes where it is.
  g.takeLife(2);
  const int frozen = bounce.clip->currentFrame();
  steps(3);
  EXPECT_EQ(bounce.clip->currentFrame(), frozen);
}

TEST_F(FoeBehaviour, TheJoustingKnightChargesOnlyWhileTheRiderIsOnItsPlatform) {
  Game& g = *game;
  ground().gotoAndStop(20);  // a jousting platform
  EnemyRecord& knight = foe("knight", 600, 100);
  knight.enemyXMoveSpeed = 4;
  g.deathTiltsForwardModifier = 0;
  g.deathHorse->setX(static_cast<float>(ground().x() + 40));
  frame();
  EXPECT_FLOAT_EQ(knight.clip->x(), 596);
  EXPECT_FLOAT_EQ(knight.clip->y(), kGroundY + 13);
  EXPECT_DOUBLE_EQ(g.deathTiltsForwardModifier, g.deathTiltForwardSpeed);
  EXPECT_TRUE(g.horseSmokeKnight->visible());
  // Off a jousting platform it only waits.
  ground().gotoAndStop(15);
  frame();
  EXPECT_FLOAT_EQ(knight.clip->x(), 596);
}

TEST_F(FoeBehaviour, AFlyingKnightHoversBelowAndAheadThenAttacksAndClearsTheBlock) {
  Game& g = *game;
  const double hx = g.deathHorse->x(), hy = g.deathHorse->y();
  EnemyRecord& fk = foe("flyingKnight", static_cast<float>(hx + 350), static_cast<float>(hy + 150));
  fk.thinkingSpeed = 4;
  fk.attackBlocked = true;
  frame();
  EXPECT_FLOAT_EQ(fk.clip->y(), static_cast<float>(hy + 148));  // climbs toward its band
  EXPECT_FLOAT_EQ(fk.clip->x(), static_cast<float>(hx + 348 + game->deathHorseCurrentSpeed));
  // The rider close: with a draw of 0.7 or less it attacks, closing in, and strikes.
  fk.clip->setX(static_cast<float>(hx + g.deathHorse->width() + 130));
  fk.thinkingDecision = 50;
  runtime->random().script({0.5});
  g.deathHorseCurrentSpeed = 0;
  frame();
  EXPECT_DOUBLE_EQ(fk.thinkingDecision, 1000);
  EXPECT_TRUE(fk.DecisionTaken);
  ASSERT_TRUE(stepUntil(
      [&] {
        walk();
        return fk.thinkingDecision == 1001;
      },
      30));
  EXPECT_FALSE(fk.attackBlocked);
  EXPECT_EQ(picture(fk).currentLabel(), "_attack");
}

TEST_F(FoeBehaviour, LightningCloudsComeDownThenGlowStrikeAndRise) {
  Game& g = *game;
  EnemyRecord& cloud = foe("lightning", static_cast<float>(right() - 200), 10);
  cloud.enemyXMoveSpeed = 150;
  cloud.thinkingDecision = 30;
  picture(cloud).gotoAndStop(1);
  picture(cloud).setVisible(false);
  g.deathHorseCurrentSpeed = 0;
  frame(6);  // 10 -> 20, and in place
  EXPECT_TRUE(cloud.DecisionTaken);
  EXPECT_TRUE(g.lightningCloudsAreReadyToRock);
  onHorse(cloud);
  cloud.clip->setY(15);
  const float x = cloud.clip->x();
  frame();
  EXPECT_FALSE(g.gameOver) << "harmless before the strike";
  EXPECT_EQ(cloud.clip->childByName("cloud")->asClip()->currentLabel(), "_shine");
  ASSERT_TRUE(stepUntil(
      [&] {
        walk();
        return picture(cloud).visible();
      },
      40));
  EXPECT_DOUBLE_EQ(cloud.thinkingDecision, -2);
  EXPECT_FLOAT_EQ(cloud.clip->x(), x);
}

TEST_F(FoeBehaviour, TheCloudsRumbleOnceMoreWhileTheWaveGoesOnAndFallSilentAfterIt) {
  freshRun(false, &bank());
  Game& g = *game;
  g.allowLightningCloudSpawn = false;
  g.lightningCloudLoop();
  EXPECT_TRUE(g.chan_lightningCloud.valid());
  g.allowLightningCloudSpawn = true;
  g.lightningCloudLoop();
  EXPECT_FALSE(g.chan_lightningCloud.valid());
}

TEST_F(FoeBehaviour, MercenariesLeapOrDashByTheRidersHeightAndTheLancerKeepsALowAim) {
  struct Case {
    double below;
    const char* label;
    const char* tag;
  };
  Game& g = *game;
  for (const Case& c : {Case{124, "_jump", "jumpAttack"}, Case{123, "_attack", "string"}}) {
    nextCase();
    EnemyRecord& m = foe("dualWieldMercenary", static_cast<float>(g.deathHorse->x() + 200),
                         static_cast<float>(g.deathHorse->y() + c.below));
    walk();
    EXPECT_TRUE(m.DecisionTaken);
    EXPECT_EQ(picture(m).currentLabel(), c.label) << c.below;
    EXPECT_EQ(m.identifierString, c.tag) << c.below;
  }
  // The lancer's aim follows the rider up until it has reached 27.75 degrees, then holds.
  nextCase();
  EnemyRecord& lancer = foe("lancerMercenary", 700, g.deathHorse->y() + 600);
  walk();
  Clip& aim = *picture(lancer).childByName("lancerTopAim")->asClip();
  EXPECT_GE(aim.rotation(), 27.75f);
  const float held = aim.rotation();
  g.deathHorse->setY(g.deathHorse->y() + 400);
  walk();
  EXPECT_FLOAT_EQ(aim.rotation(), held);
  // Within 240 px it thrusts at that angle.
  lancer.clip->setX(static_cast<float>(g.deathHorse->x() + 239));
  walk();
  EXPECT_TRUE(lancer.DecisionTaken);
  EXPECT_EQ(picture(lancer).currentLabel(), "_attack");
  EXPECT_FLOAT_EQ(weapon(lancer).rotation(), held);
}

TEST_F(FoeBehaviour, CaveFoesKeepTheirPlacesAndFallingStonesDropInTurn) {
  Game& g = *game;
  g.deathHorseCurrentSpeed = 0;
  EnemyRecord& mouth = foe("caveEntrance", 500, 250);
  frame();
  EXPECT_FLOAT_EQ(mouth.clip->y(), 0);
  // Three ceiling stones: once all hang in place, they fall 90, 150 and 210 frames later.
  nextCase();
  EnemyRecord* stones[3];
  for (int i = 0; i < 3; ++i) {
    stones[i] = &foe("fallingRockCave", static_cast<float>(400 + 100 * i), -30);
    stones[i]->enemyXMoveSpeed = 10;
    stones[i]->thinkingDecision = 90 + 60 * i;
  }
  int fellAt[3] = {0, 0, 0};
  for (int f = 1; f <= 230; ++f) {
    frame();
    for (int i = 0; i < 3; ++i)
      if (!fellAt[i] && stones[i]->clip->y() > -30) fellAt[i] = f;
  }
  // The wave is ready once the last stone has taken its first step, so the first two count from
  // the next frame and the last from that very frame.
  EXPECT_EQ(fellAt[0], 92);
  EXPECT_EQ(fellAt[1], 152);
  EXPECT_EQ(fellAt[2], 211);
  EXPECT_TRUE(stones[0]->clip->childByName("sandsOfTime")->visible());
  // A bat wakes inside the right edge and keeps to its box.
  nextCase();
  g.currentCave = 0;
  g.caveSize = 3;
  EnemyRecord& bat = foe("bat", static_cast<float>(right() - 151), 150);
  bat.thinkingSpeed = 1;
  frame(200);
  EXPECT_EQ(bat.identifierString, "batIsActive");
  EXPECT_GT(bat.clip->x(), 190);
  EXPECT_LT(bat.clip->x(), right());
  EXPECT_GT(bat.clip->y(), 30);
  EXPECT_LT(bat.clip->y(), 290);
}

}  // namespace
}  // namespace dusk::testing
