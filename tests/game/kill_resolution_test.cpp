// What happens when the rider and a foe meet: the lance's kills by kind, the hazards that end the
// run with their messages, and the order of work for one enemy (shield, weapon, body, lance).

#include "foe_fixture.h"

namespace dusk::testing {
namespace {

class KillResolution : public FoeFixture {};

TEST_F(KillResolution, TheLanceKillsEachKillableKindOnceWithItsOwnDeathAndPoints) {
  struct Case {
    const char* label;
    const char* death;  // the picture's label after the kill; "" where it plays on a frame
    uint32_t Game::*points;
  };
  const Case cases[] = {
      {"leper", "_death", &Game::leeperScore},
      {"bird", "_death", &Game::flyingEnemyScore},
      {"treeEnemy", "", &Game::treeScore},
      {"roundRockEnemy", "", &Game::stoneGroundScore},
      {"goat", "_death", &Game::goatScore},
      {"Archer", "_death", &Game::archerScore},
      {"lancerMercenary", "_death1", &Game::lancerMercScore},
      {"bat", "_death", &Game::batScore},
      {"peasant", "_death2", &Game::peasantScore},  // the last death was the first
      {"knight", "_death2", &Game::KnightScore},
      {"flyingKnight", "_death", &Game::flyingKnightScore},
  };
  Game& g = *game;
  for (const Case& c : cases) {
    nextCase();
    EnemyRecord& e = foe(c.label, 400, 200);
    onLanceTip(e);
    const int frameBefore = picture(e).currentFrame();
    const uint32_t worth = g.*c.points;
    runtime->random().script({0.9});  // a peasant's first death draw
    walk();
    EXPECT_TRUE(e.enemyHit) << c.label;
    if (*c.death) {
      EXPECT_EQ(picture(e).currentLabel(), c.death) << c.label;
    } else {
      EXPECT_EQ(picture(e).currentFrame(), frameBefore + 1) << c.label;
    }
    EXPECT_EQ(g.sessionKills, 1u) << c.label;
    EXPECT_EQ(g.scoreCount, worth * 2) << c.label << ": the first kill counts twice";
    EXPECT_FALSE(g.gameOver) << c.label;
    walk();
    EXPECT_EQ(g.sessionKills, 1u) << c.label << " dies once";
  }
}

TEST_F(KillResolution, WhatTheLanceCannotKillStillEndsTheTutorialAndAFallingLeperIsLeftAlone) {
  Game& g = *game;
  for (const char* label : {"lightning", "ore", "fallingRockCave", "caveEntrance", "leper"}) {
    nextCase();
    g.tutorialComplete4 = false;
    EnemyRecord& e = foe(label, 400, 200);
    if (std::string_view(label) == "leper") e.isKilleable = false;
    onLanceTip(e);
    g.lanceTest(0);
    EXPECT_FALSE(e.enemyHit) << label;
    EXPECT_EQ(g.sessionKills, 0u) << label;
    EXPECT_TRUE(g.tutorialComplete4) << label;
  }
}

TEST_F(KillResolution, AKnightStruckBeforeLandingSinceTheLastFlightDiesAndDishonoursTheRider) {
  Game& g = *game;
  g.deathTouchesGroundAfterFlightCancel = false;
  EnemyRecord& knight = foe("knight", 400, 200);
  onLanceTip(knight);
  g.lanceTest(0);
  EXPECT_TRUE(knight.enemyHit);
  EXPECT_EQ(picture(knight).currentLabel(), "_death2");
  EXPECT_TRUE(g.gameOver);
  EXPECT_EQ(status(), "flying on a duel?\n where is thy honor, death?");
  EXPECT_EQ(g.sessionKills, 0u);
  EXPECT_FALSE(g.slowMotion);

  // Landed since: a head hit scores the critical points and starts the duel's slow motion; in
  // mid-jump it also wins the aerial trial once, doubling both knight scores.
  freshRun();
  Game& h = *game;
  h.deathIsGrounded = false;
  const uint32_t critical = h.KnightScoreCritical, plain = h.KnightScore;
  EnemyRecord& duel = foe("knight", 400, 200);
  // The head box at the top of the body, and the tip on it.
  DisplayObject& head = *duel.clip->childByName("knightHeadShot");
  head.setX(body(duel).x());
  head.setY(body(duel).y());
  centreOn(*duel.clip, head, *h.deathsGrip);
  h.lanceTest(0);
  EXPECT_EQ(picture(duel).currentLabel(), "_death1");
  EXPECT_EQ(h.scoreCount, critical * 2);
  EXPECT_TRUE(h.slowMotion);
  EXPECT_TRUE(h.knightIsHit && h.killedFirstKnight);
  EXPECT_EQ(h.knightKillCount, 1u);
  EXPECT_TRUE(h.trialAerialKnightKill);
  EXPECT_EQ(h.KnightScore, plain * 2);
  EXPECT_EQ(h.KnightScoreCritical, critical * 2);
}

TEST_F(KillResolution, EachHazardEndsTheRunWithItsMessageAndOnlyWhenItsConditionHolds) {
  struct Case {
    const char* label;
    void (*arm)(FoeFixture&, EnemyRecord&);  // makes the hazard's own condition hold
    bool byWeapon;
    const char* message;  // "" where touching does nothing
  };
  auto none = [](FoeFixture&, EnemyRecord&) {};
  const Case cases[] = {
      {"treeEnemy", none, false,
       "in a world where all evolve, nature is bound to conquer death, eventually."},
      {"roundRockEnemy", none, false, "it seems death has found its tombstone"},
      {"bouncyRock", none, false, "it seems death has found its tombstone"},
      {"straightArrow", none, false, "death, dont be so narrow sighted"},
      {"fallingRockCave", none, false,
       "perhaps the dark knight should use some armor during spelunking"},
      {"ore", none, false, "did you think you would mine that ore? you have to avoid it"},
      {"lightning", [](FoeFixture& f, EnemyRecord& e) { f.picture(e).setVisible(false); }, false,
       ""},  // before the strike the cloud is harmless
      {"lightning", [](FoeFixture& f, EnemyRecord& e) { f.picture(e).setVisible(true); }, false,
       "let there be light"},
      {"knight", none, true, "everyone was cheering for the knight all along anyway."},
      {"Archer", none, true, "death, don't be so narrow sighted"},
      {"Archer", [](FoeFixture&, EnemyRecord& e) { e.enemyHit = true; }, true,
       "death, don't be so narrow sighted"},  // a dead archer's arrow flies on
      {"flyingKnight", none, true, ""},
      {"flyingKnight",
       [](FoeFixture& f, EnemyRecord& e) { f.picture(e).gotoAndStop("_attackHit"); }, true,
       "those who ascend the earth will find a new world surrounding them"},
      {"dualWieldMercenary", none, true, ""},
      {"dualWieldMercenary",
       [](FoeFixture& f, EnemyRecord& e) { f.picture(e).gotoAndStop("_attackUnleashed2"); }, true,
       "ancient evil awakens. unimportant person saves the world. did death kill originality on "
       "its way?"},
      {"lancerMercenary", none, true, ""},
      {"lancerMercenary",
       [](FoeFixture& f, EnemyRecord& e) { f.picture(e).gotoAndStop("lanceFullThrust"); }, true,
       "being careful around pointy objects has saved more than just a few lives"},
      {"leper", none, false, ""},
      {"bird", none, false, ""},
      {"goat", none, false, ""},
      {"peasant", none, false, ""},
      {"bat", none, false, ""},
  };
  Game& g = *game;
  for (const Case& c : cases) {
    nextCase();
    EnemyRecord& e = foe(c.label, 400, 200);
    e.hasAttackWeapon = c.byWeapon;
    c.arm(*this, e);
    if (c.byWeapon) {
      e.clip->setY(900);  // the body well away: only the weapon reaches the rider
      weaponOnRider(e);
    } else {
      onHorse(e);
    }
    g.enemyHazards(0);
    EXPECT_EQ(g.gameOver, *c.message != 0) << c.label;
    if (*c.message) {
      EXPECT_EQ(status(), c.message) << c.label;
    }
  }
}

TEST_F(KillResolution, ALandedStoneTripsOnlyTheHorsesFrontAndOnFoot) {
  Game& g = *game;
  EnemyRecord& stone = foe("stuckRockFrameLabel", 400, 200);
  centreOn(*stone.clip, body(stone), *g.deathHorseHitBox->childByName("deathHorseFlyingHitBox"));
  const Rect front = g.deathHorseHitBox->childByName("deathHorseFrontalHitBox")->boundsIn();
  if (!body(stone).boundsIn().intersects(front)) {
    g.enemyHazards(0);
    EXPECT_FALSE(g.gameOver);
  }
  centreOn(*stone.clip, body(stone), *g.deathHorseHitBox->childByName("deathHorseFrontalHitBox"));
  g.enemyHazards(0);
  EXPECT_TRUE(g.gameOver);
  EXPECT_EQ(status(), "got a stone in your hoof?");
  EXPECT_EQ(g.deathHorse->currentLabel(), "_fall");  // it sinks first
}

TEST_F(KillResolution, TheShieldStopsWeaponsForGoodAndBreaksStonesAndArrows) {
  freshRun(true, &bank());
  Game& g = *game;
  Clip& shield = *g.deathHorse->childByName("deathShield")->asClip();
  g.deathBlocks();
  ASSERT_TRUE(shield.visible());

  // An archer's arrow on the shield: the block sound once, the arrow breaks once, and from then
  // on it never kills, even on the rider.
  EnemyRecord& archer = foe("Archer", 400, 900);
  archer.hasAttackWeapon = archer.isBlockeable = true;
  centreOn(weapon(archer), weapon(archer), shield);
  g.enemyHazards(0);
  EXPECT_TRUE(archer.attackBlocked);
  EXPECT_TRUE(g.chan_shieldBlock.valid());
  EXPECT_EQ(weapon(archer).asClip()->currentLabel(), "_hit");
  EXPECT_EQ(g.deathHorse->childByName("shieldBlockFlash")->asClip()->currentLabel(), "_flash");
  g.chan_shieldBlock.stop();
  steps(1);
  g.enemyHazards(0);
  EXPECT_FALSE(g.chan_shieldBlock.valid()) << "the block sounds on the first frame only";
  weaponOnRider(archer);
  g.enemyHazards(0);
  EXPECT_FALSE(g.gameOver);

  // A rolling stone's body on the shield: struck, with its points and the block sound; a
  // straight arrow breaks without points.
  EnemyRecord& stone = foe("roundRockEnemy", 400, 200);
  stone.isBlockeable = true;
  centreOn(*stone.clip, body(stone), shield);
  g.enemyHazards(1);
  EXPECT_TRUE(stone.enemyHit);
  EXPECT_EQ(g.sessionKills, 1u);
  EXPECT_TRUE(g.chan_shieldBlock.valid());
  EXPECT_FALSE(g.gameOver);
  EnemyRecord& arrow = foe("straightArrow", 400, 200);
  arrow.isBlockeable = true;
  centreOn(*arrow.clip, body(arrow), shield);
  g.enemyHazards(2);
  EXPECT_TRUE(arrow.enemyHit);
  EXPECT_EQ(picture(arrow).currentLabel(), "_hit");
  EXPECT_EQ(g.sessionKills, 1u);

  // A mercenary's body on the shield is not struck: only its weapon is stopped.
  EnemyRecord& merc = foe("lancerMercenary", 400, 200);
  merc.isBlockeable = true;
  centreOn(*merc.clip, body(merc), shield);
  g.enemyHazards(3);
  EXPECT_FALSE(merc.enemyHit);
}

TEST_F(KillResolution, ABodyThatReachesTheRiderAsTheLanceReachesItEndsTheRunFirstAndStillDies) {
  Game& g = *game;
  EnemyRecord& tree = foe("treeEnemy", 400, 200);
  onHorse(tree);
  // Stretch the lance's reach back over the horse for this frame.
  g.deathsGrip->setScaleX(40);
  g.deathsGrip->setScaleY(40);
  walk();
  EXPECT_TRUE(g.gameOver);
  EXPECT_EQ(status(), "in a world where all evolve, nature is bound to conquer death, eventually.");
  EXPECT_TRUE(tree.enemyHit);
}

TEST_F(KillResolution, TheDropDownAttackKillsAMercenaryAnywhereTheLanceOnlyOnItsInnerArea) {
  Game& g = *game;
  EnemyRecord& merc = foe("dualWieldMercenary", 400, 200);
  onLanceTip(merc);
  Clip& picture = FoeFixture::picture(merc);
  DisplayObject& inner = *picture.childByName("specificBoundingBox");
  // The inner area off the tip, the body on it.
  const float innerY = inner.y();
  inner.setY(innerY - 200);
  g.lanceTest(0);
  EXPECT_FALSE(merc.enemyHit);
  inner.setY(innerY);
  centreOn(*merc.clip, inner, *g.deathsGrip);
  g.lanceTest(0);
  EXPECT_TRUE(merc.enemyHit);

  EnemyRecord& other = foe("dualWieldMercenary", 400, 200);
  Clip& dropdown = *g.deathHorse->childByName("dropdownAttack")->asClip();
  dropdown.setVisible(true);
  centreOn(*other.clip, body(other), dropdown);
  g.enemyHazards(1);
  EXPECT_TRUE(other.enemyHit);
  EXPECT_FALSE(g.killedWithDropDownAttack) << "taken by the score";
  EXPECT_FALSE(g.gameOver);
}

}  // namespace
}  // namespace dusk::testing
