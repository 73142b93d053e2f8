// Caves: the start after a recycling, the shape of a laid cave (tiles, open stretches, floor
// runs, overlaps), the floor pieces, the status machine and its effects, the foes of a segment,
// and a whole pass through a cave in a run of the third stage.

#include <array>
#include <map>
#include <vector>

#include "game_fixture.h"

namespace dusk::testing {
namespace {

constexpr std::string_view kSpelunking =
    "perhaps the dark knight should use some armor during spelunking";

struct Tiles {
  int first, middle, end;
  bool operator==(const Tiles&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Tiles& t) {
  return os << "(" << t.first << ", " << t.middle << ", " << t.end << ")";
}

class Caves : public GameFixture {
 protected:
  void SetUp() override {
    toShell(desktopDev());
    save().set("stageSelected", std::string("stage3"));
    game->beginFreshRun();
    clearFoes();
  }
  void clearFoes() {
    for (EnemyRecord* e : game->activeDeathEnemies) game->initializeDeathsEnemiesVariables(*e);
    game->activeDeathEnemies.clear();
  }
  Clip& cave(uint32_t k) { return *game->bigCaveArray[k].clip; }
  Clip& piece(uint32_t k, const char* name) {
    return *cave(k).findByPath(name)->asClip();
  }
  Tiles tiles(uint32_t k) {
    return {piece(k, "firstCaveTile").currentFrame(), piece(k, "middleCaveTile").currentFrame(),
            piece(k, "endCaveTile").currentFrame()};
  }
  void setTiles(uint32_t k, Tiles t) {
    piece(k, "firstCaveTile").gotoAndStop(t.first);
    piece(k, "middleCaveTile").gotoAndStop(t.middle);
    piece(k, "endCaveTile").gotoAndStop(t.end);
  }
  // The conditions under which the next recycling may start a cave.
  void readyForCave() {
    game->bigCavernActive = false;
    game->platformsAfterCave = 9;
    game->flyingDuelWithKnight = false;
    game->allowLightningCloudSpawn = true;
  }
  std::string statusText() { return game->statusMessageText->text; }
};

TEST_F(Caves, ACaveStartsOnlyWhenEveryConditionHolds) {
  struct Case {
    const char* why;
    const char* stage;
    uint32_t after;
    bool duel, lightning;
    double r;
    bool starts;
  };
  const Case cases[] = {
      {"all hold", "stage3", 9, false, true, 0.6, true},
      {"other stage", "stage2", 9, false, true, 0.6, false},
      {"too few platforms", "stage3", 8, false, true, 0.6, false},
      {"flying duel", "stage3", 9, true, true, 0.6, false},
      {"lightning wave", "stage3", 9, false, false, 0.6, false},
      {"the draw", "stage3", 9, false, true, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    readyForCave();
    save().set("stageSelected", std::string(c.stage));
    game->platformsAfterCave = c.after;
    game->flyingDuelWithKnight = c.duel;
    game->allowLightningCloudSpawn = c.lightning;
    runtime->random().clearScript();
    runtime->random().script({c.r, 0.35, 0.5});
    const Clip& recycled = *game->landScapeArray[2].clip;
    game->checkCaveStart(2);
    EXPECT_EQ(game->bigCavernActive, c.starts);
    if (!c.starts) {
      // A condition that fails draws nothing; the draw itself is the last test.
      EXPECT_EQ(runtime->random().scriptedLeft(), c.r == 0.5 ? 2u : 3u);
      continue;
    }
    EXPECT_EQ(game->caveSize, 7u);  // 4 + trunc(10 x 0.35)
    EXPECT_EQ(game->platformsAfterCave, 0u);
    EXPECT_DOUBLE_EQ(game->caveEntranceLocationXReference,
                     recycled.x() + recycled.width() + 800 + 400 * 0.5);
    for (uint32_t k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(cave(k).x(), -1000);
      EXPECT_TRUE(cave(k).visible());
    }
  }
}

// Lays many caves by scrolling the three segments and checks each one's shape: entrance and
// exit, open stretches only where there is room, the walls before the exit, neighbours
// overlapping by 3 px, and floor runs that always begin afresh and show start and end pieces.
TEST_F(Caves, EveryLaidCaveHasItsShape) {
  int opened = 0;
  std::map<uint32_t, int> sizes;
  for (int n = 0; n < 150; ++n) {
    SCOPED_TRACE(n);
    readyForCave();
    game->currentCave = 0;
    runtime->random().script({0.9});
    game->checkCaveStart(2);
    ASSERT_TRUE(game->bigCavernActive);
    const uint32_t size = game->caveSize;
    ++sizes[size];
    std::vector<Tiles> laid;
    std::vector<int> floor;
    bool backdropShown = false;
    for (int guard = 0; game->bigCavernActive && guard < 200; ++guard) {
      const uint32_t before = game->currentCave;
      game->runCavePass();
      for (uint32_t c = before + 1; c <= game->currentCave; ++c) {
        const uint32_t k = (c - 1) % 3;
        laid.push_back(tiles(k));
        for (const char* p : {"caveGround1", "caveGround2", "caveGround3"})
          floor.push_back(piece(k, p).currentFrame());
        if (c > 1) {
          const Clip& before = cave((k + 2) % 3);
          EXPECT_FLOAT_EQ(cave(k).x(), before.x() + before.width() - 3);
        }
        if (laid.back() == Tiles{2, 2, 3}) {
          EXPECT_FLOAT_EQ(game->caveParalax->x(), cave(k).x());
          backdropShown = game->caveParalax->y() == 0;
        }
      }
      for (uint32_t k = 0; k < 3; ++k) cave(k).setX(cave(k).x() - 350);
      clearFoes();
    }
    ASSERT_EQ(laid.size(), size);
    EXPECT_EQ(laid.front(), (Tiles{1, 1, 2}));
    EXPECT_EQ(laid.back(), (Tiles{2, 1, 1}));
    EXPECT_FLOAT_EQ(game->caveParalax->y(), 5000);  // hidden once the exit is laid
    // The walls between: plain, or one open stretch at a time that ends three before the exit.
    bool open = false;
    for (size_t i = 1; i + 1 < laid.size(); ++i) {
      const Tiles t = laid[i];
      if (size <= 5 || i + 3 >= laid.size()) {
        EXPECT_EQ(t, (Tiles{2, 1, 2})) << "segment " << i + 1;
      }
      if (t == Tiles{2, 2, 3}) {
        EXPECT_FALSE(open);
        open = true;
        ++opened;
        EXPECT_TRUE(backdropShown);
      } else if (t == Tiles{3, 3, 3}) {
        EXPECT_TRUE(open);
      } else if (t == Tiles{3, 4, 2}) {
        EXPECT_TRUE(open);
        open = false;
      } else {
        EXPECT_EQ(t, (Tiles{2, 1, 2}));
        EXPECT_FALSE(open);
      }
    }
    EXPECT_FALSE(open);
    // Floor: 1 2* 3 rocks, 4 5* 6 river, 7 empty; the cave's first piece begins a run.
    EXPECT_TRUE(floor[0] == 1 || floor[0] == 4 || floor[0] == 7) << floor[0];
    int middles = 0;
    for (size_t i = 1; i < floor.size(); ++i) {
      const int a = floor[i - 1], b = floor[i];
      const bool inRun = a == 1 || a == 2 || a == 4 || a == 5;
      if (inRun) {
        const int base = a <= 3 ? 1 : 4;
        EXPECT_TRUE(b == base + 1 || b == base + 2) << a << " then " << b;
      } else {
        EXPECT_TRUE(b == 1 || b == 4 || b == 7) << a << " then " << b;
      }
      middles = (b == 2 || b == 5) ? middles + 1 : 0;
      EXPECT_LE(middles, 6);
    }
  }
  EXPECT_GT(opened, 0);
  EXPECT_GE(sizes.size(), 8u);  // sizes 4..13 all come up
}

TEST_F(Caves, FloorRunsAndTheirPieces) {
  struct Case {
    std::initializer_list<double> draws;
    std::string_view type;
    uint32_t length;
    std::vector<int> frames;  // the first three pieces of the run
    bool deadly;
  };
  const Case cases[] = {
      {{0.7, 0.0}, "river", 2, {4, 6}, true},
      {{0.1, 0.71, 0.99}, "emptySpace", 8, {7, 7, 7}, false},
      {{0.1, 0.7, 0.15}, "rocks", 3, {1, 2, 3}, true},
      {{0.69, 0.2, 0.5}, "rocks", 5, {1, 2, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    runtime->random().script(c.draws);
    game->decideCaveGround();
    EXPECT_EQ(game->caveGroundType, c.type);
    EXPECT_EQ(game->caveGroundLength, c.length);
    EXPECT_EQ(game->currentCaveGroundLenght, 0u);
    const char* names[] = {"1", "2", "3"};
    for (size_t i = 0; i < c.frames.size(); ++i) {
      game->setCaveGround(names[i], 1);
      ++game->currentCaveGroundLenght;
      Clip& floor = piece(1, (std::string("caveGround") + names[i]).c_str());
      EXPECT_EQ(floor.currentFrame(), c.frames[i]);
      EXPECT_EQ(floor.currentLabel() != "noCaveGround", c.deadly);
    }
  }
  // A piece that is no floor piece changes nothing.
  piece(0, "caveGround1").gotoAndStop(5);
  game->setCaveGround("4", 0);
  game->setCaveGround("1", 7);
  EXPECT_EQ(piece(0, "caveGround1").currentFrame(), 5);
}

TEST_F(Caves, StatusEffectsEachFrame) {
  struct Case {
    std::string_view status;
    float deathY;
    float mistBefore, mistAfter;
    bool darknessAfter;
    bool ends;
  };
  const Case cases[] = {
      {"nothing", 430, 0.5f, 0.5f, false, false},
      {"firstCaveIsComing", 430, 0.5f, 0.4925f, false, false},
      {"firstCaveIsComing", 200, 0.005f, 0.0f, false, false},
      {"pastFirstCaveEntrance", 420, 0.5f, 0.4925f, false, false},
      {"pastFirstCaveEntrance", 421, 0.5f, 0.4925f, false, true},
      {"lastCaveIsGone", 430, 0.5f, 0.515f, true, false},
      {"lastCaveIsGone", 430, 0.99f, 1.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " at " + std::to_string(c.deathY));
    game->beginFreshRun();
    game->caveIsComingStatus = c.status;
    game->mist->setAlpha(c.mistBefore);
    game->darkness->setVisible(false);
    game->death->setY(c.deathY);
    game->applyCaveStatus();
    EXPECT_NEAR(game->mist->alpha(), c.mistAfter, 1e-6);
    EXPECT_EQ(game->darkness->visible(), c.darknessAfter);
    EXPECT_EQ(game->gameOver, c.ends);
    if (c.ends) {
      EXPECT_EQ(statusText(), kSpelunking);
    }
  }
}

// The foes of one segment, by its tiles and the drawn kind.
TEST_F(Caves, ASegmentsFoesFollowItsWalls) {
  struct Case {
    const char* why;
    Tiles tiles;
    std::string_view drawn;
    uint32_t bats;
    std::string_view placed;  // "" for none
  };
  const Case cases[] = {
      {"ore on a wall", {2, 1, 2}, "spawn_ore", 0, "ore"},
      {"ore without a wall turns bat", {3, 3, 3}, "spawn_ore", 0, "bat"},
      {"archer on a wall", {2, 1, 2}, "spawn_archer", 0, "Archer"},
      {"archer in the open turns bat", {2, 2, 3}, "spawn_archer", 2, "bat"},
      {"three bats: lost", {3, 3, 3}, "spawn_archer", 3, ""},
      {"drawn bat", {2, 1, 2}, "spawn_bat", 0, "bat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    clearFoes();
    game->caveSize = 8;
    game->currentCave = 5;  // too near the exit for a falling wave
    game->currentEnemiesPerPlatform = 1;
    game->currentBatsOnScreen = c.bats;
    cave(1).setX(900);
    setTiles(1, c.tiles);
    for (MountainAccessory& acc : game->bigCaveAccessoriesArray) {
      acc.enemySpawnedAt = false;
      acc.clip->setX(400);
      acc.clip->setY(200);
    }
    game->enemiesCanSpawonOnCaveWall = c.tiles == Tiles{2, 1, 2};
    game->decideEnemiesArrayExpansion1Cave = {c.drawn};
    // Ore at the box's corner, well away from the standing point.
    runtime->random().script({0.0, 0.0, 0.0, 0.0});
    game->createCaveEnemies(1);
    if (c.placed.empty()) {
      EXPECT_TRUE(game->activeDeathEnemies.empty());
      continue;
    }
    ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
    const EnemyRecord& e = *game->activeDeathEnemies[0];
    EXPECT_EQ(e.clip->currentLabel(), c.placed);
    EXPECT_FALSE(e.applyTilt);
    if (c.placed == "Archer") {
      EXPECT_FLOAT_EQ(e.clip->x(), 900 + 400);
      EXPECT_FLOAT_EQ(e.clip->y(), 200);
      EXPECT_TRUE(game->bigCaveAccessoriesArray[5].enemySpawnedAt);
      EXPECT_TRUE(e.hasAttackWeapon);
      EXPECT_EQ(e.thinkingSpeed, 0);
    } else {
      const Clip& ll = piece(1, "mountainAccessoryLowerLeftBeacon");
      EXPECT_FLOAT_EQ(e.clip->x(), 900 + ll.x());
      EXPECT_FLOAT_EQ(e.clip->y(), ll.y());
    }
    EXPECT_EQ(game->currentBatsOnScreen, c.bats + (c.placed == "bat" ? 1 : 0));
  }
}

TEST_F(Caves, TheMouthIsAloneOverTheEntranceAndTheExit) {
  for (bool entrance : {true, false}) {
    SCOPED_TRACE(entrance ? "entrance" : "exit");
    clearFoes();
    game->caveIsComingStatus = "nothing";
    game->caveSize = 6;
    game->currentCave = entrance ? 3 : 6;
    game->currentEnemiesPerPlatform = 4;
    cave(2).setX(850);
    setTiles(2, entrance ? Tiles{1, 1, 2} : Tiles{2, 1, 1});
    game->decideEnemiesArrayExpansion1Cave = {"spawn_ore", "spawn_ore", "spawn_bat"};
    // Upper jaw raised by 20 + 40, lower jaw lowered by 20.
    runtime->random().script({0.5, 0.5, 0.2});
    game->createCaveEnemies(2);
    ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
    const EnemyRecord& mouth = *game->activeDeathEnemies[0];
    EXPECT_EQ(mouth.clip->currentLabel(), "caveEntrance");
    const Clip* upper = mouth.clip->findByPath("mortalityGraphic.topCaveEntrance")->asClip();
    const Clip* lower = mouth.clip->findByPath("mortalityGraphic.bottomCaveEntrance")->asClip();
    EXPECT_FLOAT_EQ(upper->y(), game->saveCaveEntranceTopY - 60);
    EXPECT_FLOAT_EQ(lower->y(), game->saveCaveEntranceBottomY + 20);
    EXPECT_FLOAT_EQ(mouth.clip->scaleX(), entrance ? 1 : -1);
    const float x = entrance ? 850 : 850 + cave(2).width() + mouth.clip->width() / 1.5f - 100;
    EXPECT_FLOAT_EQ(mouth.clip->x(), x);
    EXPECT_EQ(game->caveIsComingStatus, entrance ? "firstCaveIsComing" : "nothing");
  }
}

TEST_F(Caves, AFallingWaveTakesConsecutiveSlotsAwayFromTheExit) {
  for (uint32_t at : {4u, 5u}) {
    SCOPED_TRACE(at);
    clearFoes();
    game->caveSize = 8;
    game->currentCave = at;  // 4 is the last that may start a wave
    game->currentEnemiesPerPlatform = 3;
    game->allowRockCaveSpawn = true;
    game->caveRockConsecutiveAttacks = 0;
    game->currentBatsOnScreen = 3;  // nothing else stands
    cave(0).setX(900);
    setTiles(0, Tiles{3, 3, 3});  // no ore, no archer
    game->enemiesCanSpawonOnCaveWall = false;
    game->decideEnemiesArrayExpansion1Cave = {"spawn_fallingRock", "spawn_bat", "spawn_bat",
                                              "spawn_bat"};
    // The first draw, the wave of 3 (r 0.8), then a slot each with the draws between: 6, 1, 3.
    runtime->random().script({0.0, 0.8, 0.99, 0.0, 0.0, 0.5, 0.4});
    game->createCaveEnemies(0);
    if (at == 5) {
      EXPECT_TRUE(game->activeDeathEnemies.empty());
      EXPECT_TRUE(game->allowRockCaveSpawn);
      continue;
    }
    ASSERT_EQ(game->activeDeathEnemies.size(), 3u);
    const double speeds[] = {130 + 64 * 5, 130, 130 + 64 * 2};
    for (size_t i = 0; i < 3; ++i) {
      const EnemyRecord& s = *game->activeDeathEnemies[i];
      EXPECT_EQ(s.clip->currentLabel(), "fallingRockCave");
      EXPECT_FLOAT_EQ(s.clip->x(), 900);
      EXPECT_FLOAT_EQ(s.clip->y(), -30);
      EXPECT_DOUBLE_EQ(s.enemyXMoveSpeed, speeds[i]);
      EXPECT_DOUBLE_EQ(s.thinkingDecision, 90 + 60 * i);
      EXPECT_EQ(s.identifierString, i == 2 ? "lastCaveFallingRock" : "string");
    }
    EXPECT_FALSE(game->allowRockCaveSpawn);
  }
}

// A run of the third stage through a whole cave, the rider held in dragon form at one height
// and the road above ground kept clear: the status runs its course and the rider lives when it
// flies through the mouths' gap, and dies of the cave when it flies low.
TEST_F(Caves, AScriptedPassThroughACave) {
  struct Case {
    float horseY;
    bool lives;
  };
  for (const Case c : {Case{175, true}, Case{360, false}}) {
    SCOPED_TRACE(c.horseY);
    game->beginFreshRun();
    game->platformsAfterCave = 9;
    std::vector<std::string_view> statuses{game->caveIsComingStatus};
    uint32_t deepest = 0, size = 0;
    for (int frame = 0; frame < 6000 && !game->gameOver; ++frame) {
      game->deathIsFlying = true;
      game->deathHorse->setY(c.horseY);
      for (PlatformSegment& seg : game->landScapeArray) seg.clip->setY(1500);
      for (EnemyRecord* e : game->activeDeathEnemies) {
        const std::string& label = e->clip->currentLabel();
        if (label != "caveEntrance" && label != "bat") {
          e->enemyHit = true;  // no knight passed unhurt
          e->clip->setX(-10000);
        }
      }
      // Only bats come out of the cave bag.
      while (game->decideEnemiesArrayExpansion1Cave.size() < 4)
        game->decideEnemiesArrayExpansion1Cave.push_back("spawn_bat");
      steps(1);
      if (statuses.back() != game->caveIsComingStatus) statuses.push_back(game->caveIsComingStatus);
      if (game->bigCavernActive) size = game->caveSize;
      deepest = std::max(deepest, game->currentCave);
      if (statuses.back() == "lastCaveIsGone") break;
    }
    if (c.lives) {
      EXPECT_FALSE(game->gameOver) << statusText();
      const std::vector<std::string_view> course{"nothing", "firstCaveIsComing",
                                                 "pastFirstCaveEntrance", "lastCaveIsGone"};
      EXPECT_EQ(statuses, course);
      EXPECT_EQ(deepest, size);
    } else {
      EXPECT_TRUE(game->gameOver);
      EXPECT_TRUE(statusText() == kSpelunking || statusText() == "an even bigger and better tombstone.")
          << statusText();
    }
  }
}

}  // namespace
}  // namespace dusk::testing
