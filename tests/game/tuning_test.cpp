/*
 * Pins down the values the game starts with on each build variant and the reading of its fields by
 * name. A few plain function checks come first; the rest use the shared game fixture, where
 * toShell starts a game for one build and the test reads that game's fields directly. Tests that
 * need bought powers seed the save before toShell, so the values they read already reflect it.
 */
#include <cmath>
#include <set>

#include "game_fixture.h"

namespace dusk::testing {
namespace {

TEST(BuildFlags, EachVariantGetsItsFlags) {
  struct Case {
    BuildConfig config;
    bool pc, mobile, android;
  };
  const Case cases[] = {
      {{BuildConfig::Variant::Desktop, false}, true, false, false},
      {{BuildConfig::Variant::Android, false}, false, true, true},
      {{BuildConfig::Variant::Ios, false}, false, true, false},
      {{BuildConfig::Variant::Ios, true}, false, true, false},
  };
  for (const Case& c : cases) {
    const BuildFlags f = buildFlagsFor(c.config);
    EXPECT_EQ(f.PCRelease, c.pc);
    EXPECT_EQ(f.mobileVersion, c.mobile);
    EXPECT_EQ(f.androidVersion, c.android);
    // Compared with the input itself, so the two Ios rows differ in nothing but this flag.
    EXPECT_EQ(f.developerVersion, c.config.developer);
    EXPECT_EQ(f.duskFrameRate, 28u);
  }
}

// A plain cast of NaN or of a value out of range to an integer is undefined in C++, so these
// conversions have to settle such input first. NaN and -3 give 0, and 1e12 gives the largest
// 32-bit value. Cutting differs from rounding down below zero: -18.7 gives -18, not -19.
TEST(Widths, StoresCutTowardZeroAndClamp) {
  EXPECT_EQ(toU32(0.5), 0u);
  EXPECT_EQ(toU32(12.9), 12u);
  EXPECT_EQ(toU32(-3), 0u);
  EXPECT_EQ(toU32(std::nan("")), 0u);
  EXPECT_EQ(toU32(1e12), 4294967295u);
  EXPECT_EQ(toI32(-18.7), -18);
  EXPECT_EQ(toI32(-1e12), INT32_MIN);
}

TEST(HostOf, TakesTheHostAfterTheScheme) {
  EXPECT_EQ(hostOf("https://games.example.org/play/dusk.swf"), "games.example.org");
  EXPECT_EQ(hostOf("http://host"), "host");
  // One slash is not the "//" that opens a host, so the answer is empty text.
  EXPECT_EQ(hostOf("app:/dusklope"), "");
}

using Tuning = GameFixture;

TEST_F(Tuning, TableValuesAfterStartUp) {
  toShell(desktopDev());
  Game& g = *game;
  EXPECT_EQ(g.smallerPlatformChance, 0u);
  EXPECT_DOUBLE_EQ(g.deathHoreAccelerationReset, 0.0006);
  EXPECT_DOUBLE_EQ(g.hoverStrength, -12.5);
  EXPECT_EQ(g.groundRockObstacleHeight, -18);
  EXPECT_EQ(g.stuckRock, -8);
  EXPECT_EQ(g.enemiesPerPlatform, 5u);
  EXPECT_EQ(g.doubleKillAdditionalScore, 2u);
  EXPECT_EQ(g.tripleKillAdditionalScore, 3u);
  EXPECT_EQ(g.batScore, 40u);
  EXPECT_DOUBLE_EQ(g.converter, M_PI / 180);
  EXPECT_DOUBLE_EQ(g.flightXAcceleration, 0.03);
  EXPECT_EQ(g.powerUp2Cost, 1000u);
  EXPECT_EQ(g.powerUp4Cost, 1500u);
  EXPECT_EQ(g.deathDiesByHoleText, "got a stone in your hoof?");
  EXPECT_EQ(g.selectedStage, "none");
  EXPECT_TRUE(g.gameOver);
  EXPECT_EQ(runtime->frameRate(), 28);
}

// Costs depend on the build: powerUp2 is 5000 here but 1000 on the desktop.
TEST_F(Tuning, PhoneCostsAndNoFlightAcceleration) {
  toShell(androidDev());
  EXPECT_EQ(game->powerUp1Cost, 1000u);
  EXPECT_EQ(game->powerUp2Cost, 5000u);
  EXPECT_EQ(game->powerUp5Cost, 3000u);
  EXPECT_EQ(game->powerUp7Cost, 1000u);
  EXPECT_DOUBLE_EQ(game->flightYAcceleration, 0);
}

// With both powers stored, the kill scores double from 2 and 3 to 4 and 6, and the bat score goes
// from 40 to 500.
TEST_F(Tuning, SavedPowersRaiseKillFactorsAndBatScore) {
  seedSave({{"powerUp5", std::string("bought")}, {"powerUp3", std::string("bought")}});
  toShell(desktopDev());
  EXPECT_EQ(game->doubleKillAdditionalScore, 4u);
  EXPECT_EQ(game->tripleKillAdditionalScore, 6u);
  EXPECT_EQ(game->batScore, 500u);
}

TEST_F(Tuning, OnlyTheTextBoughtCountsAsOwned) {
  // Neither a boolean true nor a capital B matches, so all scores stay at their plain values.
  seedSave({{"powerUp5", true}, {"powerUp3", std::string("Bought")}});
  toShell(desktopDev());
  EXPECT_EQ(game->doubleKillAdditionalScore, 2u);
  EXPECT_EQ(game->batScore, 40u);
}

using Fields = GameFixture;

TEST_F(Fields, EveryNameIsUniqueAndReadable) {
  toShell(desktopDev());
  const std::vector<std::string> names = game->fieldNames();
  std::set<std::string> seen;
  for (const std::string& n : names) {
    EXPECT_TRUE(seen.insert(n).second) << "visited twice: " << n;
    EXPECT_TRUE(game->fieldAsText(n).has_value()) << n;
  }
  // An empty list would pass the loop above unnoticed; this bound rules that out.
  EXPECT_GT(names.size(), 150u);
}

TEST_F(Fields, ValuesPrintAsJson) {
  toShell(desktopDev());
  EXPECT_EQ(game->fieldAsText("smallerPlatformChance"), "0");
  EXPECT_EQ(game->fieldAsText("gameOver"), "true");
  EXPECT_EQ(game->fieldAsText("deathHorseUpBoundry"), "14.3");
  EXPECT_EQ(game->fieldAsText("groundRockObstacleHeight"), "-18");
  EXPECT_EQ(game->fieldAsText("deathDiesByStoneText"), "\"it seems death has found its tombstone\"");
  // Arrays print as their length alone, without elements.
  EXPECT_EQ(game->fieldAsText("deathEnemiesArray"), "{\"length\":15}");
  EXPECT_EQ(game->fieldAsText("noSuchField"), std::nullopt);
  EXPECT_TRUE(game->hasField("deathHoreAcceleration"));
}

}  // namespace
}  // namespace dusk::testing
