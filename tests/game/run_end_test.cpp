/*
 * Ends runs by each kind of hazard and checks the message and the horse's animation that follow,
 * then checks the score lookup and two small rule helpers. The run tests share one path: start a
 * run, set the rider's form, call endRunBy, read the outcome. The form has to be set before the
 * call, because it decides the animation and whether some ends happen at all. The helper tests at
 * the end need no game.
 */
#include "game/core/list_position.h"
#include "game/world/ground_kind.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class RunEnd : public GameFixture {
 protected:
  void toRun() {
    toShell(desktopDev());
    game->beginFreshRun();
    ASSERT_FALSE(game->gameOver);
  }
  // Works only after an end, since a retry during a run is ignored; the assertion shows that a new
  // run really began.
  void retry() {
    PointerEvent e;
    game->clickToRetry(e);
    ASSERT_FALSE(game->gameOver);
  }
  const std::string& status() { return game->statusMessageText->text; }
};

// The form does not decide alone. A tree gives the flight banish to a flying rider, but the abyss
// keeps the default one and the flying knight's blow keeps the knight's, even in flight.
TEST_F(RunEnd, EachCauseLeavesItsMessageAndBanishesTheHorseByTheRidersForm) {
  struct Case {
    DeathCause cause;
    bool flying;
    const char* label;
    const char* text;
  };
  const Case cases[] = {
      {DeathCause::Abyss, true, "_ban_default",
       "death... such an abysmal chasm.\nbut now death knows how it feels like."},
      {DeathCause::Tree, false, "_ban_default",
       "in a world where all evolve, nature is bound to conquer death, eventually."},
      {DeathCause::Tree, true, "_ban_flight_default",
       "in a world where all evolve, nature is bound to conquer death, eventually."},
      {DeathCause::KnightLance, false, "_ban_knight",
       "everyone was cheering for the knight all along anyway."},
      {DeathCause::KnightLance, true, "_ban_flight_default",
       "everyone was cheering for the knight all along anyway."},
      {DeathCause::FlyingKnightBlow, true, "_ban_knight",
       "those who ascend the earth will find a new world surrounding them"},
      {DeathCause::DishonouredDuel, false, "_ban_default",
       "flying on a duel?\n where is thy honor, death?"},
  };
  toRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cause));
    game->deathIsFlying = c.flying;
    game->endRunBy(c.cause);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(game->deathHorse->currentLabel(), c.label);
    EXPECT_EQ(status(), c.text);
    // All rows share one game, so the run must start again before the next cause; otherwise the
    // first end would hold and its message would stay.
    retry();
  }
}

TEST_F(RunEnd, TheFirstEndKeepsItsMessageEvenAgainstTheCaveFloor) {
  toRun();
  game->endRunBy(DeathCause::Ore);
  game->endRunBy(DeathCause::Lightning);
  EXPECT_EQ(status(), "did you think you would mine that ore? you have to avoid it");
  game->endRunBy(DeathCause::CaveFloor);
  EXPECT_EQ(status(), "did you think you would mine that ore? you have to avoid it");
  EXPECT_EQ(game->deathHorse->currentLabel(), "_ban_default");  // the first end's banish
}

// In flight the stone is ignored and the run goes on. On foot the run is over at once, but the
// horse first sinks in "_fall", and the banish starts when the sinking timer has stopped.
TEST_F(RunEnd, AStoneInTheHoofSinksTheHorseOnFootOnly) {
  toRun();
  game->deathIsFlying = true;
  game->endRunBy(DeathCause::StoneInHoof);
  EXPECT_FALSE(game->gameOver);
  game->deathIsFlying = false;
  game->endRunBy(DeathCause::StoneInHoof);
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(game->deathHorse->currentLabel(), "_fall");
  EXPECT_EQ(status(), "got a stone in your hoof?");
  ASSERT_TRUE(stepUntil([&] { return !game->TimerDeathShowingOnHole->running(); }, 20));
  EXPECT_EQ(game->deathHorse->currentLabel(), "_ban_default");
}

// Every score field the foe catalogue names is a field of the game, read by its name.
TEST_F(RunEnd, FoeScoresAreReadFromTheFieldsTheCatalogueNames) {
  start(desktopDev());
  ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
  // A value unlike the default proves that the score is read from the live field and not from a
  // copy.
  game->KnightScoreCritical = 4321;
  for (const art::FoeKindRow& row : art::kFoeKinds) {
    for (bool critical : {false, true}) {
      const std::string_view field = critical ? row.criticalScoreField : row.scoreField;
      const uint32_t points = game->foeScore(row.kind, critical);
      // A foe may name no field for a kind of score; it is then worth 0 and there is no field to
      // look up.
      if (field.empty()) {
        EXPECT_EQ(points, 0u) << row.label;
        continue;
      }
      ASSERT_TRUE(game->hasField(field)) << field;
      EXPECT_EQ(game->fieldAsText(field), std::to_string(points)) << field;
      EXPECT_GT(points, 0u) << field;
    }
  }
  EXPECT_EQ(game->foeScore(art::FoeKind::Knight, true), 4321u);
}

// The rows fit r times (length - 1), rounded with halves up: for length 5, 0.124 gives 0.496 and
// position 0, while 0.125 gives 0.5 and position 1. The two end positions therefore get half the
// share of an inner one. An empty list has to give 0 too, where length - 1 would wrap around in
// unsigned arithmetic.
TEST(RuleHelpers, RandomListPositionsRoundHalvesUpAndStayInTheList) {
  struct Case {
    double r;
    uint32_t length;
    uint32_t position;
  };
  const Case cases[] = {{0, 5, 0},   {0.124, 5, 0}, {0.125, 5, 1}, {0.875, 5, 4}, {0.999, 5, 4},
                        {0.5, 2, 1}, {0.49, 2, 0},  {0.9, 1, 0},   {0.9, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(randomListPosition(c.r, c.length), c.position) << c.r << " of " << c.length;
}

// Frames run in blocks of twenty: 1 to 20 rock, 21 to 40 grass, 41 to 60 snow. The last frame of a
// block is a jousting ground, and 0 and 61 lie outside and have no kind.
TEST(RuleHelpers, APlatformsFrameGivesItsGround) {
  struct Case {
    int frame;
    std::optional<GroundKind> kind;
    bool jousting;
  };
  const Case cases[] = {{0, std::nullopt, false},      {1, GroundKind::Rock, false},
                        {20, GroundKind::Rock, true},  {21, GroundKind::Grass, false},
                        {40, GroundKind::Grass, true}, {41, GroundKind::Snow, false},
                        {60, GroundKind::Snow, true},  {61, std::nullopt, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(groundKindOfFrame(c.frame), c.kind) << c.frame;
    EXPECT_EQ(isJoustingFrame(c.frame), c.jousting) << c.frame;
  }
}

}  // namespace
}  // namespace dusk::testing
