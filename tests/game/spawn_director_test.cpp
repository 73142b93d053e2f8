// The spawn director: bags per stage and their refill, moods, the lightning lock-out and the
// limits per platform and knight cycle.

#include <functional>
#include <map>

#include "game_fixture.h"

namespace dusk::testing {
namespace {

// Starts from the shell of the desktop developer build with the spawn lists emptied and the mood
// undecided. The next question to the director fills an empty bag for the stage named in the save
// record, so the stage must be set first.
class SpawnDirector : public GameFixture {
 protected:
  void SetUp() override {
    toShell(desktopDev());
    game->emptySpawnLists();
    game->decideEnemiesModifier = "undecided";
  }
  void onStage(const char* stage) { save().set("stageSelected", std::string(stage)); }
  // The director leaves its answer in decideEnemiesChoice; the platform number picks the scenery
  // entry that may set the mood.
  std::string_view ask(uint32_t platform = 0) {
    game->decideEnemies("expansion1", platform);
    return game->decideEnemiesChoice;
  }
  std::vector<std::string_view>& bag() { return game->decideEnemiesArrayExpansion1; }
  RandomSource& random() { return runtime->random(); }
};

TEST_F(SpawnDirector, BagsAreFilledForTheStageInTheirOrder) {
  struct Case {
    const char* stage;
    size_t size;
    std::map<std::string_view, int> counts;
  };
  const Case cases[] = {
      {"stage1", 29, {{"spawn_leper", 4}, {"spawn_archer", 0}, {"spawn_goat", 0}}},
      {"stage2", 47, {{"spawn_archer", 6}, {"spawn_straightArrow", 2}, {"spawn_lightning", 0}}},
      {"stage3",
       61,
       {{"spawn_archer", 2}, {"spawn_flyingKnight", 1}, {"spawn_lancerMercenary", 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    onStage(c.stage);
    game->emptySpawnLists();
    game->allowLightningCloudSpawn = false;  // answers "noChoice" and leaves the bag whole
    ask();
    ASSERT_EQ(bag().size(), c.size);
    EXPECT_EQ(bag().front(), "spawn_rockRolling");
    std::map<std::string_view, int> counts;
    for (std::string_view tag : bag()) ++counts[tag];
    EXPECT_EQ(counts["spawn_rockRolling"], 5);
    EXPECT_EQ(counts["spawn_tree"], 5);
    // Looking up an absent tag adds it with a count of 0, so the cases that expect none of a kind
    // need no separate check.
    for (const auto& [tag, n] : c.counts) EXPECT_EQ(counts[tag], n) << tag;
  }
  EXPECT_EQ(bag().back(), "spawn_lancerMercenary");
  // The cave has a list of its own and ignores the lock-out still in force, so this question does
  // draw.
  game->decideEnemies("caveExpansion1", 0);
  EXPECT_EQ(game->decideEnemiesArrayExpansion1Cave.size(), 24u);  // 25, less the drawn entry
}

TEST_F(SpawnDirector, OnStageOneEveryDrawTakesAnEntryUntilTheBagIsRefilled) {
  onStage("stage1");
  std::map<std::string_view, int> answers;
  for (int i = 0; i < 29; ++i) {
    // The first question fills 29 and takes one, leaving 28; the last, at i = 28, leaves 0, so the
    // unsigned subtraction does not wrap.
    ++answers[ask()];
    // Placement would reset these for each platform; the director never raises them.
    EXPECT_EQ(bag().size(), 28u - i);
  }
  EXPECT_EQ(answers.count("noChoice"), 0u);
  // No knight has fallen yet: the five bouncing stones came out as rolling or falling ones.
  EXPECT_EQ(answers["spawn_rockBounce"], 0);
  // Fifteen stones in all: five listed as rolling, five as bouncing and five as stuck, with the
  // bouncing ones spread over the other two kinds.
  EXPECT_EQ(answers["spawn_rockRolling"] + answers["spawn_rockStuck"], 15);
  EXPECT_EQ(answers["spawn_leper"], 4);
  EXPECT_EQ(game->preventSpawn_Leper, 4u);
  ask();
  EXPECT_EQ(bag().size(), 28u);
}

// The position is r times the last index, rounded to the nearest whole number: with 61 entries
// 0.999 gives 59.94 and so position 60. The two end positions therefore cover only half the range
// of r that an inner one has.
TEST_F(SpawnDirector, TheDrawTakesTheNearestPositionWithHalvesUp) {
  onStage("stage3");
  // 61 entries: r x 60. 43 is the flying knight, 44 the lightning, 60 the last lancer.
  struct Case {
    double r;
    uint32_t position;
    std::string_view tag;
  };
  const Case cases[] = {
      {0.0, 0, "spawn_rockRolling"},          {0.4992 / 60, 0, "spawn_rockRolling"},
      {0.5004 / 60, 1, "spawn_rockRolling"},  {43.0 / 60, 43, "spawn_flyingKnight"},
      {43.49 / 60, 43, "spawn_flyingKnight"}, {0.999, 60, "spawn_lancerMercenary"}};
  for (const Case& c : cases) {
    game->emptySpawnLists();
    // Two cases draw the flying knight, which is allowed once per cycle; without this reset the
    // second would answer "noChoice".
    game->clearPreventSpawn();
    random().script({c.r});
    EXPECT_EQ(ask(), c.tag) << c.r;
    EXPECT_EQ(game->decideEnemiesChoiceToSplice, c.position);
    EXPECT_EQ(bag().size(), 60u);
  }
}

// Each case puts one tag at the front of a two-entry bag and forces the draw onto it. A refused
// tag stays for a later draw; an accepted one leaves the bag and, where its kind is limited per
// cycle, raises that counter.
TEST_F(SpawnDirector, LimitsTurnADrawIntoNoChoiceAndKeepTheEntry) {
  struct Case {
    const char* note;
    std::string_view drawn;
    std::function<void(Game&)> before;
    std::string_view answer;
    std::function<bool(Game&)> after = [](Game&) { return true; };
  };
  const Case cases[] = {
      {"flying knight, first of the cycle", "spawn_flyingKnight", [](Game&) {},
       "spawn_flyingKnight", [](Game& g) { return g.preventSpawn_Knight == 1; }},
      {"flying knight, second of the cycle", "spawn_flyingKnight",
       [](Game& g) { g.preventSpawn_Knight = 1; }, "noChoice"},
      {"flying knight, not the first slot", "spawn_flyingKnight",
       [](Game& g) { g.currentEnemiesSpawned = 1; }, "noChoice",
       [](Game& g) { return g.preventSpawn_Knight == 0; }},
      {"lightning, second of the cycle", "spawn_lightning",
       [](Game& g) { g.preventSpawn_Lightning = 1; }, "noChoice"},
      {"lightning, first slot", "spawn_lightning", [](Game&) {}, "spawn_lightning",
       [](Game& g) { return g.preventSpawn_Lightning == 1; }},
      {"straight arrow, second slot", "spawn_straightArrow",
       [](Game& g) { g.currentEnemiesSpawned = 1; }, "noChoice"},
      {"straight arrow, one there", "spawn_straightArrow",
       [](Game& g) { g.numberSpawnedOnPlatformSTRAIGHTARROW = 1; }, "noChoice"},
      {"a stone there", "spawn_rockStuck", [](Game& g) { g.numberSpawnedOnPlatformROCKS = 1; },
       "noChoice"},
      {"bouncing stone after a knight kill", "spawn_rockBounce",
       [](Game& g) { g.killedFirstKnight = true; }, "spawn_rockBounce"},
      {"sixth leper of the cycle", "spawn_leper", [](Game& g) { g.preventSpawn_Leper = 5; },
       "noChoice"},
      {"fifth leper of the cycle", "spawn_leper", [](Game& g) { g.preventSpawn_Leper = 4; },
       "spawn_leper", [](Game& g) { return g.preventSpawn_Leper == 5; }},
      {"leper beside a human", "spawn_leper",
       [](Game& g) { g.humanWithoutLeperDiseaseDetected = true; }, "noChoice"},
      {"leper, one there", "spawn_leper", [](Game& g) { g.numberSpawnedOnPlatformLEPER = 1; },
       "noChoice"},
      {"fourth bird", "spawn_bird", [](Game& g) { g.numberSpawnedOnPlatformBIRD = 3; },
       "spawn_bird"},
      {"fifth bird", "spawn_bird", [](Game& g) { g.numberSpawnedOnPlatformBIRD = 4; }, "noChoice"},
      {"third tree", "spawn_tree", [](Game& g) { g.numberSpawnedOnPlatformTREE = 2; },
       "spawn_tree"},
      {"fourth tree", "spawn_tree", [](Game& g) { g.numberSpawnedOnPlatformTREE = 3; }, "noChoice"},
      {"second dual-wield mercenary", "spawn_dualWieldMercenary",
       [](Game& g) { g.numberSpawnedOnPlatformDuelWieldMerc = 1; }, "noChoice"},
      {"lancers have no limit", "spawn_lancerMercenary", [](Game&) {}, "spawn_lancerMercenary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // Assigns to the base part alone, which puts the per-platform counts back to their defaults
    // and leaves the rest of the game as it is.
    static_cast<PlatformPlacementState&>(*game) = {};
    game->clearPreventSpawn();
    game->killedFirstKnight = false;
    // With this mood already set no random number is spent on a mood, so the scripted 0.0 goes to
    // the draw and picks position 0.
    game->decideEnemiesModifier = "goWithCompleteRandom";
    bag() = {c.drawn, "spawn_tree"};
    random().script({0.0});
    c.before(*game);
    EXPECT_EQ(ask(), c.answer);
    EXPECT_TRUE(c.after(*game));
    EXPECT_EQ(bag().size(), c.answer == "noChoice" ? 2u : 1u);
  }
}

// The first number draws position 0, the bouncing stone, and the second chooses its replacement:
// 0.51 makes it roll, while 0.5 itself gives the stuck stone. The drawn entry goes even though the
// answer names another tag.
TEST_F(SpawnDirector, ABouncingStoneBeforeTheFirstKnightKillLeavesTheBagAsAnotherStone) {
  for (const auto& [r, answer] : {std::pair{0.51, "spawn_rockRolling"}, {0.5, "spawn_rockStuck"}}) {
    bag() = {"spawn_rockBounce", "spawn_bird"};
    game->decideEnemiesModifier = "goWithCompleteRandom";
    random().script({0.0, r});
    EXPECT_EQ(ask(), answer);
    ASSERT_EQ(bag().size(), 1u);
    EXPECT_EQ(bag()[0], "spawn_bird");
  }
}

// The first number decides the mood, with 0.7 as the edge. At 0.71 the mountain sends goats, the
// ruins and village archers; at 0.7 the village sends peasants and the mountain falls through to
// the bag. Goats and peasants stay as the mood, but archers leave it undecided.
TEST_F(SpawnDirector, TheSceneryBehindThePlatformSetsTheMood) {
  struct Case {
    const char* scenery;
    double r;
    std::string_view answer, moodAfter;
  };
  const Case cases[] = {
      {"mountain", 0.71, "spawn_goat", "goatSpree"},
      {"ruins", 0.71, "spawn_archer", "undecided"},
      {"village", 0.71, "spawn_archer", "undecided"},
      {"village", 0.7, "spawn_peasants", "peasantMob"},
      {"mountain", 0.7, "spawn_tree", "goWithCompleteRandom"},  // then the draw at 0 of the bag
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scenery) + " " + std::to_string(c.r));
    game->landscapeBackgroundMountainArray[1].bgType = c.scenery;
    game->decideEnemiesModifier = "undecided";
    bag() = {"spawn_tree", "spawn_bird"};
    random().script({c.r, 0.0});
    EXPECT_EQ(ask(1), c.answer);
    EXPECT_EQ(game->decideEnemiesModifier, c.moodAfter);
    // A mood's answer is not drawn, so the bag keeps every entry.
    EXPECT_EQ(bag().size(), c.moodAfter == "goWithCompleteRandom" ? 1u : 2u);
    // A mood's answer leaves the second number unused; clearing it keeps it from reaching a later
    // question.
    random().clearScript();
  }
  // No scenery: no mood draw at all.
  game->landscapeBackgroundMountainArray[1].bgType = "none";
  game->decideEnemiesModifier = "undecided";
  random().script({0.0});
  ask(1);
  EXPECT_EQ(game->decideEnemiesModifier, "goWithCompleteRandom");
  EXPECT_EQ(random().scriptedLeft(), 0u);
}

TEST_F(SpawnDirector, DuringALightningWaveNothingIsChosenAboveGround) {
  onStage("stage2");
  game->landscapeBackgroundMountainArray[0].bgType = "mountain";
  // This mood would answer with goats and no draw, yet the lock-out is stronger: three questions
  // give nothing, and the bag of 47, filled by the first, stays whole.
  game->decideEnemiesModifier = "goatSpree";
  game->allowLightningCloudSpawn = false;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ask(0), "noChoice");
  EXPECT_EQ(bag().size(), 47u);
  // The cave goes on drawing.
  game->decideEnemies("caveExpansion1", 0);
  EXPECT_NE(game->decideEnemiesChoice, "noChoice");
  // Unknown areas change nothing.
  game->decideEnemies("expansion2", 0);
  EXPECT_EQ(bag().size(), 47u);
}

}  // namespace
}  // namespace dusk::testing
