// Placement on ground platforms: where each kind stands, the jousting knight, the cancelled
// attempts (ledges, spacing) and the display order.

#include <functional>

#include "game_fixture.h"

namespace dusk::testing {
namespace {

constexpr double kR = 0.25;                         // every fresh random number of these tests
constexpr int kRock = 15, kGrass = 35, kSnow = 55;  // big platforms of each ground

// Tests run in a fixed order: fresh() empties the track, platform() lays out platform 0 and its
// bag, mountain() adds ledges where needed, and fill() scripts the random numbers and places the
// enemies. Changes to single fields come after the helper that writes them, or they are
// overwritten.
class Placement : public GameFixture {
 protected:
  void SetUp() override {
    toShell(desktopDev());
    save().set("stageSelected", std::string("stage3"));
    fresh();
  }
  // A fresh run with nothing on the track.
  void fresh() {
    game->beginFreshRun();
    // Each record is reset before the list is cleared, since the list holds the pointers that lead
    // to the records in use. The loop relies on the reset leaving the list itself unchanged.
    for (EnemyRecord* e : game->activeDeathEnemies) game->initializeDeathsEnemiesVariables(*e);
    game->activeDeathEnemies.clear();
  }
  // Platform 0 as an ordinary big platform of `frame` at (1000, 250), one slot, with `tags` as
  // the whole bag.
  Clip& platform(int frame, std::initializer_list<std::string_view> tags, uint32_t slots = 1) {
    // The clip is returned already on its frame, so a caller that asks for its width gets that of
    // the chosen ground.
    PlatformSegment& seg = game->landScapeArray[0];
    seg.clip->gotoAndStop(frame);
    seg.clip->setX(1000);
    seg.clip->setY(250);
    seg.isAKnightPlatform = false;
    seg.nextPlatformIsSmall = false;
    seg.platformCount = 2;
    seg.nextPlatform = 0;
    // Takes any mountain away, so mountain() has to be called after platform().
    game->landscapeBackgroundMountainArray[0].bgType = "none";
    game->currentEnemiesPerPlatform = slots;
    game->decideEnemiesArrayExpansion1 = tags;
    return *seg.clip;
  }
  void fill() {
    // Numbers left over from an earlier fill would shift every later draw, so the script starts
    // empty. Forty equal values mean that the result does not depend on how many draws a kind
    // makes before its position is chosen.
    runtime->random().clearScript();
    for (int i = 0; i < 40; ++i) runtime->random().scriptOne(kR);
    game->createEnemies(0);
  }
  // Counts in the order of the active list and gives null past its end, so a test asserts on the
  // pointer or the list's size before using it.
  EnemyRecord* placed(size_t i = 0) {
    return i < game->activeDeathEnemies.size() ? game->activeDeathEnemies[i] : nullptr;
  }
  Clip* picture(EnemyRecord& e) { return e.clip->childByName("mortalityGraphic")->asClip(); }
  // Platform 0's mountain with its five ledges at (40 k, -100) from the piece at (1100, 200).
  void mountain() {
    BackgroundPiece& piece = game->landscapeBackgroundMountainArray[0];
    piece.bgType = "mountain";
    piece.clip->setX(1100);
    piece.clip->setY(200);
    for (int k = 0; k < 5; ++k) {
      MountainAccessory& ledge = game->landScapeMountainAccessoryArray[k];
      ledge.clip->setX(40.0f * k);
      ledge.clip->setY(-100);
      // Frees the ledge again, so a test marks ledges as taken after calling mountain().
      ledge.enemySpawnedAt = false;
    }
  }
};

TEST_F(Placement, EachKindStandsWhereItsRuleSays) {
  // One row is one kind on one ground. x gets the platform's x and measured width, y gets the
  // platform's y, and both return the expected place of the clip. The default for also lets a row
  // without further checks leave it out.
  struct Case {
    const char* tag;
    int frame;
    std::function<void(Game&)> before;
    const char* label;
    std::function<double(double x, double w)> x;
    std::function<double(double y)> y;
    std::function<bool(Game&, EnemyRecord&)> also = [](Game&, EnemyRecord&) { return true; };
  };
  const auto none = [](Game&) {};
  const double r = kR;
  // With r = 0.25 and the platform at y 250, the tree stands at 265, the stuck rock at 250 - 210 -
  // 10 = 30, the bird at 250 - 50 - 20 = 180 and the leper in grass at 250 - 9 + 7 = 248. The lone
  // cloud's speed is 150 + 130 - 3.25 = 276.75.
  const Case cases[] = {
      {"spawn_tree", kRock, none, "treeEnemy",
       [&](double x, double w) { return x + 75 + (w - 280) * r; }, [](double y) { return y + 15; }},
      {"spawn_tree", kSnow, none, "treeEnemy",
       [&](double x, double w) { return x + 75 + (w - 280) * r; }, [](double y) { return y + 15; },
       [](Game& g, EnemyRecord& e) {
         // The ground chooses the picture but not the place: the position rule is the same as on
         // rock, and only the label differs.
         return e.clip->childByName("mortalityGraphic")->asClip()->currentLabel() == "snowTree" &&
                g.numberSpawnedOnPlatformTREE == 1;
       }},
      {"spawn_rockRolling", kRock, none, "roundRockEnemy",
       [&](double x, double w) { return x + w / 2 + w / 4 * r; }, [](double y) { return y - 18; },
       [](Game& g, EnemyRecord& e) {
         return e.enemyXMoveSpeed == 4 && e.enemyRotationSpeed == 12 && e.isBlockeable &&
                g.numberSpawnedOnPlatformROCKS == 1;
       }},
      {"spawn_rockStuck", kSnow, none, "roundRockEnemy",
       [&](double x, double w) { return x + w / 2 + w / 4 * r; },
       [&](double y) { return y - 210 - r * 40; },
       [](Game& g, EnemyRecord& e) {
         // Still falling on snow: the snow stone's picture.
         return e.clip->childByName("mortalityGraphic")->asClip()->currentLabel() ==
                    "snowRoundRock" &&
                e.enemyYMoveSpeed == 2 && !e.isKilleable && g.stuckRockDetected;
       }},
      {"spawn_rockBounce", kRock, [](Game& g) { g.killedFirstKnight = true; }, "bouncyRock",
       [&](double x, double w) { return x + w / 2 + w / 2 * r; }, [](double y) { return y + 5; },
       [](Game&, EnemyRecord& e) {
         return e.clip->currentFrame() == 6 && !e.clip->isPlaying() &&
                e.identifierString == "bouncy";
       }},
      {"spawn_leper", kGrass, none, "leper",
       [&](double x, double w) { return x + w / 8 + r * w / 4; },
       [](double y) { return y - 9 + 7; }},  // 7 px lower in grass, not 7.5
      {"spawn_bird", kRock, none, "bird", [&](double x, double w) { return x + w / 2 + r * w / 2; },
       [&](double y) { return y - 50 - 80 * r; },
       [](Game&, EnemyRecord& e) { return e.enemyXMoveSpeed == 4; }},
      {"spawn_peasants", kGrass, none, "peasant",
       [&](double x, double w) { return x + 150 + r * (w - 300); },
       [](double y) { return y + 7 + 4; },
       [](Game&, EnemyRecord& e) {
         // The two legs are clips with their own timelines, so they have to stand on the same
         // frame or the walk would be out of step.
         Clip* pic = e.clip->childByName("mortalityGraphic")->asClip();
         return e.enemyXMoveSpeed == 2.25 && e.clip->scaleX() == -1 &&
                e.identifierString == "goingRight" && e.enemyYMoveSpeed == 2 &&
                pic->currentLabel() == "_walk" &&
                pic->findByPath("backLeg")->asClip()->currentFrame() ==
                    pic->findByPath("frontLeg")->asClip()->currentFrame();
       }},
      {"spawn_archer", kGrass, none, "Archer",
       [&](double x, double w) { return x + 55 + (w - 300) * r; },
       [](double y) { return y + 14 + 7; },
       [](Game& g, EnemyRecord& e) {
         DisplayObject* arrow = e.clip->childByName("enemyWeapon");
         // The cast brings the saved x to the float that the clip holds, so that the exact
         // comparison is not upset by rounding.
         return arrow->visible() && arrow->x() == static_cast<float>(g.saveArcherArrowX) &&
                e.thinkingSpeed == 2 && g.archerDetected;
       }},
      {"spawn_straightArrow", kRock, none, "straightArrow",
       [](double x, double w) { return x + w; }, [](double y) { return y; }},
      {"spawn_dualWieldMercenary", kRock, none, "dualWieldMercenary",
       [&](double x, double w) { return x + 150 + r * (w - 400); }, [](double y) { return y + 14; },
       [](Game&, EnemyRecord& e) { return e.clip->childByName("enemyWeapon")->x() == 300; }},
      {"spawn_lancerMercenary", kSnow, none, "lancerMercenary",
       [&](double x, double w) { return x + 55 + (w - 300) * r; }, [](double y) { return y + 14; }},
      {"spawn_flyingKnight", kRock, none, "flyingKnight",
       [](double x, double w) { return x + w / 2; }, [](double) { return 0.0; },
       [](Game& g, EnemyRecord&) { return g.flyingDuelWithKnight; }},
      {"spawn_lightning", kRock, none, "lightning", [](double x, double) { return x; },
       [](double) { return -30.0; },
       [&](Game& g, EnemyRecord& e) {
         // One cloud (the wave's last), in the middle distance slot.
         return e.identifierString == "lastLightningCloud" && !g.allowLightningCloudSpawn &&
                e.enemyXMoveSpeed == 150 + 130 - 13 * r && e.thinkingDecision == 30 &&
                !e.applyTilt && !e.clip->childByName("mortalityGraphic")->visible();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " on frame " + std::to_string(c.frame));
    // Flags and per-platform counts such as numberSpawnedOnPlatformTREE are compared with exact
    // values, so no row may inherit them from the one before.
    fresh();
    Clip& ground = platform(c.frame, {c.tag});
    // Runs between the layout and the fill, so a row can set state for the placement, as the
    // bouncing rock's row does with killedFirstKnight.
    c.before(*game);
    fill();
    EnemyRecord* e = placed();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->clip->currentLabel(), c.label);
    // The rule is worked out in double and the clip keeps a float, hence the cast and the tolerant
    // comparison.
    EXPECT_FLOAT_EQ(e->clip->x(), static_cast<float>(c.x(1000, ground.width())));
    EXPECT_FLOAT_EQ(e->clip->y(), static_cast<float>(c.y(250)));
    EXPECT_TRUE(e->clip->visible());
    EXPECT_TRUE(e->enemyActive);
    EXPECT_FALSE(e->clip->childByName("mortalityBoundingBox")->visible());
    EXPECT_TRUE(c.also(*game, *e));
    EXPECT_EQ(game->currentEnemiesSpawned, 1u);
  }
}

TEST_F(Placement, GoatsTakeTheFirstLedgeTheDrawGrantsAndNoneWhenAllAreTaken) {
  platform(kRock, {"spawn_goat"});
  mountain();
  // All draws are equal, so a free ledge 0 would be granted first; taking it leaves ledge 1 as the
  // next in order.
  game->landScapeMountainAccessoryArray[0].enemySpawnedAt = true;
  fill();
  EnemyRecord* goat = placed();
  ASSERT_NE(goat, nullptr);
  EXPECT_EQ(goat->clip->currentLabel(), "goat");
  EXPECT_FLOAT_EQ(goat->clip->x(), 1100 + 40);  // ledge 1: ledge 0 was taken
  EXPECT_FLOAT_EQ(goat->clip->y(), 200 - 100);
  EXPECT_TRUE(game->landScapeMountainAccessoryArray[1].enemySpawnedAt);
  // One above its mountain.
  Container& root = *goat->clip->parent();
  EXPECT_EQ(root.getChildIndex(*goat->clip),
            root.getChildIndex(*game->landscapeBackgroundMountainArray[0].clip) + 1);

  // A goat spree on a mountain whose ledges are all taken: every slot's goat is cancelled.
  fresh();
  platform(kRock, {"spawn_goat"}, 5);
  mountain();
  for (int k = 0; k < 5; ++k) game->landScapeMountainAccessoryArray[k].enemySpawnedAt = true;
  runtime->random().clearScript();
  for (int i = 0; i < 40; ++i) runtime->random().scriptOne(0.9);  // a spree, and mirrored
  game->createEnemies(0);
  EXPECT_TRUE(game->activeDeathEnemies.empty());
  // Shows that the goats were really drawn, so the empty list above means cancelled placements and
  // not a bag that gave nothing.
  EXPECT_EQ(game->decideEnemiesModifier, "goatSpree");
  // A cancelled goat must not leave its mirroring on a resting record, or the next enemy to use
  // that record would start out flipped. The whole array is checked, whichever records were tried.
  for (const EnemyRecord& e : game->deathEnemiesArray) EXPECT_EQ(e.clip->scaleX(), 1);
}

TEST_F(Placement, AnArcherOnHighGroundLeftOfTheMiddleIsCancelledAndItsLedgeStaysTaken) {
  struct Case {
    float pieceX;
    bool stands;
  };
  for (const Case& c : {Case{1000, false}, Case{2400, true}}) {
    SCOPED_TRACE(c.pieceX);
    fresh();
    Clip& ground = platform(kRock, {"spawn_archer"});
    mountain();
    BackgroundPiece& piece = game->landscapeBackgroundMountainArray[0];
    // Replaces the "mountain" that mountain() has just written; the five ledges stay as they were
    // laid out.
    piece.bgType = "ruins";
    piece.nextMountainHasHighGround = true;
    piece.clip->setX(c.pieceX);
    // Guards the second row: it tests a piece right of the platform's middle only while half the
    // platform's width is less than 1400.
    ASSERT_LT(1000 + ground.width() / 2, 2400);
    fill();  // mood draw 0.25: no ruins archer mood, then the bag's archer
    // Holds in both rows: a cancelled archer does not give its ledge back.
    EXPECT_TRUE(game->landScapeMountainAccessoryArray[0].enemySpawnedAt);
    EXPECT_EQ(game->activeDeathEnemies.size(), c.stands ? 1u : 0u);
    EXPECT_TRUE(game->archerDetected);  // raised even when cancelled
    if (c.stands) {
      // Ledge 0 lies at x 0 within the piece, so the archer's x is the piece's own, 2400.
      EXPECT_FLOAT_EQ(placed()->clip->x(), c.pieceX);
    }
  }
}

TEST_F(Placement, TreesAndStonesKeep105PixelsFromAnyEnemyButLepersNeedNoRoom) {
  // The gap is signed, which tests both sides of the enemy. 105 is the first distance that is
  // enough: a tree 104 away is cancelled and one 105 away stands.
  struct Case {
    const char* tag;
    float gap;
    bool stands;
  };
  const Case cases[] = {{"spawn_tree", 104, false},
                        {"spawn_tree", 105, true},
                        {"spawn_tree", -104, false},
                        {"spawn_leper", 0, true},
                        {"spawn_rockRolling", 50, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.gap));
    fresh();
    // Later slots draw a flying knight already had in this cycle: "noChoice".
    Clip& ground = platform(kRock, {c.tag, "spawn_flyingKnight"});
    game->preventSpawn_Knight = 1;
    // Where the kind would stand, and a hit bird on another platform that far from it.
    const double x = std::string(c.tag) == "spawn_tree" ? 1000 + 75 + (ground.width() - 280) * kR
                     : std::string(c.tag) == "spawn_leper"
                         ? 1000 + ground.width() / 8 + kR * ground.width() / 4
                         : 1000 + ground.width() / 2 + ground.width() / 4 * kR;
    // A record well up the array, because placement takes the first resting one and should not
    // meet this one on its way.
    EnemyRecord& bird = game->deathEnemiesArray[14];
    bird.clip->gotoAndStop("bird");
    // x repeats the position rules of the kind table above, so a change to one of these kinds has
    // to be made in both places.
    bird.clip->setX(static_cast<float>(x + c.gap));
    game->activateEnemy(bird, 2);
    bird.enemyHit = true;
    fill();
    // The bird is on the active list as well: 2 means that the new enemy stands beside it, 1 that
    // the bird is alone.
    EXPECT_EQ(game->activeDeathEnemies.size(), c.stands ? 2u : 1u);
    // Cancelled or not, the kind counts for its platform.
    EXPECT_EQ(game->numberSpawnedOnPlatformTREE + game->numberSpawnedOnPlatformLEPER +
                  game->numberSpawnedOnPlatformROCKS,
              1u);
  }
}

TEST_F(Placement, AJoustingPlatformGetsOneKnightAndNoDraw) {
  // Five slots and a tree in the bag would normally allow more than one enemy, so a single knight
  // shows that the joust overrides both.
  Clip& ground = platform(20, {"spawn_tree"}, 5);
  // Has to follow platform(), which clears this flag.
  game->landScapeArray[0].isAKnightPlatform = true;
  game->joustTent->setX(1400);
  // Raised beforehand so that the check below proves that placing a knight clears it.
  game->knightIsHit = true;
  fill();
  ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
  EnemyRecord& knight = *placed();
  EXPECT_EQ(knight.clip->currentLabel(), "knight");
  EXPECT_EQ(&knight, &game->deathEnemiesArray[0]);  // the first resting instance
  EXPECT_FLOAT_EQ(knight.clip->x(), 1400 - 25);
  // 2 + 4 * 0.25 = 3 with the scripted draw.
  EXPECT_EQ(knight.enemyXMoveSpeed, 2 + 4 * kR);
  EXPECT_FALSE(knight.applyTilt);
  EXPECT_TRUE(knight.hasAttackWeapon);
  EXPECT_FALSE(game->knightIsHit);
  EXPECT_FALSE(knight.clip->childByName("knightHeadShot")->visible());
  EXPECT_EQ(game->decideEnemiesArrayExpansion1.size(), 1u);  // the director was not asked
  Container& root = *ground.parent();
  // The knight lies directly below the flags, with nothing between them.
  EXPECT_EQ(root.getChildIndex(*knight.clip) + 1, root.getChildIndex(*game->joustFlags));
}

TEST_F(Placement, AStraightArrowKeepsItsPlatformAndStandsInFrontOfRockButBehindGrass) {
  for (int frame : {kRock, kGrass}) {
    SCOPED_TRACE(frame);
    fresh();
    Clip& ground = platform(
        frame, {"spawn_straightArrow", "spawn_tree", "spawn_tree", "spawn_rockRolling"}, 3);
    runtime->random().clearScript();
    // A draw of 0.0 takes the first entry of the bag, which is the arrow. The trees and the rock
    // behind it are there to be drawn if the platform were wrongly left open for the other two
    // slots.
    for (int i = 0; i < 12; ++i) runtime->random().scriptOne(0.0);
    game->createEnemies(0);
    // The arrow takes the first slot; nothing may follow it on its platform.
    ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
    EXPECT_EQ(placed()->clip->currentLabel(), "straightArrow");
    EXPECT_EQ(game->numberSpawnedOnPlatformTREE + game->numberSpawnedOnPlatformROCKS, 0u);
    Container& root = *ground.parent();
    // A higher child index is drawn later and so lies in front: the arrow's must be above the
    // rock's and below the grass's.
    const int arrowAt = root.getChildIndex(*placed()->clip);
    if (frame == kRock) {
      EXPECT_GT(arrowAt, root.getChildIndex(ground));
    } else {
      EXPECT_LT(arrowAt, root.getChildIndex(ground));
    }
  }
}

TEST_F(Placement, AWaveOfTwoCloudsTakesTwoSlotsAndTheLastOneSounds) {
  platform(kRock, {"spawn_lightning", "spawn_tree"}, 5);
  runtime->random().clearScript();
  for (double v : {0.0, 0.5}) runtime->random().scriptOne(v);  // the draw, then two clouds
  for (int i = 0; i < 40; ++i) runtime->random().scriptOne(kR);
  game->createEnemies(0);
  // Asserted first because placed(1) is null with fewer than two enemies, and both results are
  // dereferenced at once.
  ASSERT_EQ(game->activeDeathEnemies.size(), 2u);
  EnemyRecord& first = *placed(0);
  EnemyRecord& last = *placed(1);
  EXPECT_EQ(first.clip->currentLabel(), "lightning");
  EXPECT_EQ(last.clip->currentLabel(), "lightning");
  EXPECT_EQ(first.thinkingDecision, 30);
  EXPECT_EQ(last.thinkingDecision, 50);
  EXPECT_EQ(first.identifierString, "string");
  // Only the last cloud of the wave carries this name; the one before it keeps "string".
  EXPECT_EQ(last.identifierString, "lastLightningCloud");
  EXPECT_NE(first.enemyXMoveSpeed, last.enemyXMoveSpeed);  // two distance slots
  EXPECT_TRUE(game->chan_lightningCloud.valid());
  // One of the two entries was drawn and taken out, so the tree is what remains although three
  // slots were still open.
  EXPECT_EQ(game->decideEnemiesArrayExpansion1.size(), 1u);  // the rest answered "noChoice"
}

TEST_F(Placement, APlatformIsFilledOnceAsItsLeftEndScrollsIntoTheStripPastTheRightEdge) {
  struct Case {
    float fromEdge;  // before this frame's scroll
    bool filled;
  };
  // The rows close in on both ends of the strip: 3 is too near the edge once the platform has
  // scrolled, 20 and 150 lie inside, and 170 is still too far out.
  for (const Case& c : {Case{3, false}, Case{20, true}, Case{150, true}, Case{170, false}}) {
    SCOPED_TRACE(c.fromEdge);
    fresh();
    Clip& ground = platform(kRock, {"spawn_tree"});
    PlatformSegment& seg = game->landScapeArray[0];
    const float right = game->stageRightLimitBeacon->x();
    ground.setX(right + c.fromEdge);
    // Cleared by hand, since the loop's own check of this flag is what the test is about.
    seg.createdEnemies = false;
    game->runGameLoop();
    EXPECT_EQ(seg.createdEnemies, c.filled);
    EXPECT_EQ(game->activeDeathEnemies.size(), c.filled ? 1u : 0u);
    if (!c.filled) continue;
    // Once only.
    ground.setX(right + 100);
    game->decideEnemiesArrayExpansion1 = {"spawn_bird"};
    game->runGameLoop();
    EXPECT_EQ(game->activeDeathEnemies.size(), 1u);
  }
}

TEST_F(Placement, NoLightningWaveNearAJoustOrInACave) {
  struct Case {
    int32_t platformCount;
    bool cave;
    bool wave;
  };
  for (const Case& c : {Case{6, false, true}, Case{7, false, false}, Case{3, true, false}}) {
    SCOPED_TRACE(c.platformCount);
    fresh();
    // Both entries are lightning, so an empty platform means a refused wave and not another kind
    // that failed to find its place.
    platform(kRock, {"spawn_lightning", "spawn_lightning"});
    // Written after platform(), which sets the count to 2. The first two rows mark the limit: 6
    // still allows a wave and 7 does not. The third has a low count, so there the cave alone is
    // the reason.
    game->landScapeArray[0].platformCount = c.platformCount;
    game->bigCavernActive = c.cave;
    fill();
    // A wave that comes turns this off, while a refused one leaves it on. With draws of 0.25 the
    // wave is a single cloud, hence the count of 1 below.
    EXPECT_EQ(game->allowLightningCloudSpawn, !c.wave);
    EXPECT_EQ(game->activeDeathEnemies.size(), c.wave ? 1u : 0u);
  }
}

}  // namespace
}  // namespace dusk::testing
