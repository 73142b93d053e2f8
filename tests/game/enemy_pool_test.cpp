// The enemy pool's life cycle: activation, the sweep past the left edge, what a returned enemy
// gives back, and pictures that start fresh with each kind.

#include "game_fixture.h"

namespace dusk::testing {
namespace {

class EnemyPool : public GameFixture {
 protected:
  void toRun() {
    toShell(desktopDev());
    game->beginFreshRun();
    ASSERT_FALSE(game->gameOver);
  }
  // A resting instance put in play as `label` at x.
  EnemyRecord& inPlay(uint32_t index, const char* label, float x) {
    EnemyRecord& e = game->deathEnemiesArray[index];
    e.clip->gotoAndStop(label);
    e.clip->setX(x);
    e.clip->setY(150);
    game->activateEnemy(e, 1);
    return e;
  }
  bool listed(const EnemyRecord& e) {
    for (const EnemyRecord* a : game->activeDeathEnemies)
      if (a == &e) return true;
    return false;
  }
  Clip& picture(EnemyRecord& e) { return *e.clip->childByName("mortalityGraphic")->asClip(); }
};

TEST_F(EnemyPool, ActivationShowsAndAppendsAndTheSweepReturnsOnlyWhatIsPastTheEdge) {
  toRun();
  EnemyRecord& tree = *game->activeDeathEnemies[0];
  EnemyRecord& bird = inPlay(5, "bird", 300);
  EnemyRecord& leper = inPlay(2, "leper", 300);
  // Activation order, not pool order.
  ASSERT_EQ(game->activeDeathEnemies.size(), 3u);
  EXPECT_EQ(game->activeDeathEnemies[1], &bird);
  EXPECT_EQ(game->activeDeathEnemies[2], &leper);
  EXPECT_TRUE(bird.clip->visible());
  EXPECT_TRUE(bird.enemyActive);
  EXPECT_EQ(bird.platFormSpawnedAt, 1);
  EXPECT_FALSE(bird.clip->childByName("mortalityBoundingBox")->visible());

  // One pixel short of the edge plus 20 stays, even when hit; at the edge plus 20 it goes.
  const float w = bird.clip->width();
  bird.enemyHit = true;
  bird.thinkingDecision = 7;
  bird.clip->setScaleX(-1);
  bird.clip->setX(-19 - w);
  game->checkBrokenCombo();
  EXPECT_TRUE(listed(bird));
  bird.clip->setX(-20 - w);
  leper.clip->setX(-500);
  game->checkBrokenCombo();
  // Both in one pass; the entries behind close the gap.
  ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
  EXPECT_EQ(game->activeDeathEnemies[0], &tree);
  // Resting: hidden, every default, still on its kind label and where it left.
  EXPECT_FALSE(bird.clip->visible());
  EXPECT_FALSE(bird.enemyActive);
  EXPECT_FALSE(bird.enemyHit);
  EXPECT_EQ(bird.thinkingDecision, 0);
  EXPECT_EQ(bird.platFormSpawnedAt, 0);
  EXPECT_EQ(bird.identifierString, "string");
  EXPECT_EQ(bird.clip->scaleX(), 1);
  EXPECT_EQ(bird.clip->currentLabel(), "bird");
  EXPECT_FLOAT_EQ(bird.clip->x(), -20 - w);
}

TEST_F(EnemyPool, AReturnedEnemyGivesBackWhatItsWaveOrCaveHeld) {
  struct Case {
    const char* label;
    const char* identifier;
    uint32_t batsBefore, batsAfter;
    bool lightningAllowed, rocksAllowed;
    uint32_t currentCave;
    const char* caveStatus;
  };
  const Case cases[] = {
      {"lightning", "lastLightningCloud", 0, 0, true, false, 0, "nothing"},
      {"lightning", "string", 0, 0, false, false, 0, "nothing"},  // not the wave's last cloud
      {"fallingRockCave", "lastCaveFallingRock", 0, 0, false, true, 0, "nothing"},
      {"bat", "string", 2, 1, false, false, 0, "nothing"},
      {"bat", "string", 0, 0, false, false, 0, "nothing"},
      {"caveEntrance", "string", 0, 0, false, false, 2, "pastFirstCaveEntrance"},
      {"caveEntrance", "string", 0, 0, false, false, 5, "lastCaveIsGone"},
  };
  toRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " " + c.identifier);
    game->allowLightningCloudSpawn = game->allowRockCaveSpawn = false;
    game->lightningCloudsAreReadyToRock = game->caveRocksAreReadyToRock = true;
    game->currentBatsOnScreen = c.batsBefore;
    game->caveIsComingStatus = "nothing";
    game->currentCave = c.currentCave;
    game->caveSize = 5;
    EnemyRecord& e = inPlay(4, c.label, -900);
    e.identifierString = c.identifier;
    game->checkBrokenCombo();
    EXPECT_FALSE(listed(e));
    EXPECT_EQ(game->allowLightningCloudSpawn, c.lightningAllowed);
    EXPECT_EQ(game->lightningCloudsAreReadyToRock, !c.lightningAllowed);
    EXPECT_EQ(game->allowRockCaveSpawn, c.rocksAllowed);
    EXPECT_EQ(game->caveRocksAreReadyToRock, !c.rocksAllowed);
    EXPECT_EQ(game->currentBatsOnScreen, c.batsAfter);
    EXPECT_EQ(game->caveIsComingStatus, c.caveStatus);
  }
}

TEST_F(EnemyPool, APictureHiddenOrTurnedAsOneKindStartsFreshAsAnother) {
  toShell(desktopDev());
  EnemyRecord& e = game->deathEnemiesArray[6];
  e.clip->gotoAndStop("lightning");
  picture(e).setVisible(false);
  e.clip->gotoAndStop("leper");
  EXPECT_TRUE(picture(e).visible());
  EXPECT_EQ(picture(e).currentFrame(), 1);

  e.clip->gotoAndStop("roundRockEnemy");
  picture(e).setRotation(200);
  picture(e).gotoAndStop("irregularRock");
  e.clip->gotoAndStop("bouncyRock");
  EXPECT_EQ(picture(e).rotation(), 0);
  EXPECT_EQ(picture(e).currentFrame(), 1);
  // The same kind again after a rest: the reset takes the spin off.
  picture(e).setRotation(90);
  game->initializeDeathsEnemiesVariables(e);
  e.clip->gotoAndStop("bouncyRock");
  EXPECT_EQ(picture(e).rotation(), 0);
}

TEST_F(EnemyPool, EveryBounceFrameCountsAsABouncingStone) {
  toShell(desktopDev());
  Clip& stone = *game->deathEnemiesArray[1].clip;
  const auto bouncing = [&] {
    const auto f = static_cast<uint32_t>(stone.currentFrame());
    return f >= game->bouncyRockStartFrame && f <= game->bouncyRockEndFrame;
  };
  stone.gotoAndPlay("bouncyRock");  // stops at once on the landing frame
  EXPECT_FALSE(stone.isPlaying());
  EXPECT_TRUE(bouncing());
  stone.play();
  for (int i = 0; i < 73; ++i) {
    steps(1);
    EXPECT_TRUE(bouncing()) << stone.currentFrame();
  }
  for (const char* other : {"roundRockEnemy", "stuckRockFrameLabel", "knight"}) {
    stone.gotoAndStop(other);
    EXPECT_FALSE(bouncing()) << other;
  }
}

TEST_F(EnemyPool, TheEnemyWalkGivesTheNextEntryItsTurnWhenTheSweepTakesOneOut) {
  toRun();
  game->runGameLoop();  // the lance settles on the horse
  for (EnemyRecord* e : game->activeDeathEnemies) game->initializeDeathsEnemiesVariables(*e);
  game->activeDeathEnemies.clear();
  inPlay(2, "bird", -900);  // swept right after its own turn
  EnemyRecord& next = inPlay(5, "bird", 0);
  next.applyTilt = false;
  // Its body box under the lance tip where the world will have scrolled it this frame.
  const Rect grip = game->deathsGrip->boundsIn();
  const Rect box = next.clip->childByName("mortalityBoundingBox")->boundsIn();
  next.clip->setX(next.clip->x() + grip.x + grip.w / 2 - (box.x + box.w / 2) +
                  static_cast<float>(game->deathHorseCurrentSpeed));
  next.clip->setY(next.clip->y() + grip.y + grip.h / 2 - (box.y + box.h / 2));
  game->tutorialComplete4 = false;
  game->runGameLoop();
  ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
  // The first touch of the lance: the second entry had its lance test after all.
  EXPECT_TRUE(game->tutorialComplete4);
}

TEST_F(EnemyPool, PooledEnemiesAreReadByTheirNamesWholeOrByField) {
  toRun();
  EnemyRecord& e = inPlay(3, "leper", 250);
  e.identifierString = "goingLeft";
  EXPECT_EQ(game->fieldAsText("enemy3.identifierString"), "\"goingLeft\"");
  EXPECT_EQ(game->fieldAsText("enemy3.platFormSpawnedAt"), "1");
  const std::string whole = game->fieldAsText("enemy3").value_or("");
  for (const char* part : {"\"name\":\"enemy3\"", "\"currentLabel\":\"leper\"", "\"visible\":true",
                           "\"x\":250", "\"enemyActive\":true", "\"attackBlocked\":false"})
    EXPECT_NE(whole.find(part), std::string::npos) << part << " in " << whole;
  EXPECT_TRUE(game->hasField("enemy14"));
  for (const char* unknown : {"enemy15", "enemy3.colour", "enemy", "enemy-1", "enemy3x"})
    EXPECT_FALSE(game->fieldAsText(unknown)) << unknown;
}

}  // namespace
}  // namespace dusk::testing
