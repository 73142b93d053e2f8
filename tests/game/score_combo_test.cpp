/*
 * Checks how kills turn into score, how the combo grows and breaks, and what the score displays
 * show. Tests enter a run through toRun, set the combo and kill counters directly, then call
 * addScore, brakeCombo or specificComboBrakers and read the results from the game's fields and
 * clips. addScore raises the combo by one before multiplying, so a test that wants combo 5 sets 4.
 * Totals, milestone marks and medals carry on within a run, so cases sharing one run build on each
 * other.
 */
#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

// Adds shortcuts for starting a run, reading the two lines of the kill pop-up and staging an enemy
// for the combo-break checks.
class ScoreCombo : public GameFixture {
 protected:
  // The fatal check only leaves this helper, not the calling test, so a test carries on even when
  // the run failed to start.
  void toRun(BuildConfig config = desktopDev()) {
    toShell(config);
    game->beginFreshRun();
    ASSERT_FALSE(game->gameOver);
  }
  std::string upper() {
    return moves::textChild(game->displayKillScore, "textWrapper.displayKillScoreText")->text;
  }
  std::string lower() {
    return moves::textChild(game->displayKillScore, "textWrapper.displayKillScoreModifierText")->text;
  }
  Clip* multiKill() { return game->multiKillArt(); }
  // The frame of this inner box tells which artwork was chosen: 1 for a double, 2 for a triple and
  // 3 for a critical kill.
  int multiKillBox() { return moves::clipChild(multiKill(), "multipleScoreAnimationBox")->currentFrame(); }
  // Puts a pooled enemy on the active list on `label`, just past the left edge.
  EnemyRecord& passing(const char* label) {
    // The record is reused from call to call, so it is initialised again each time. Callers must
    // therefore change fields such as isKilleable after this call, not before it.
    EnemyRecord& e = game->deathEnemiesArray[3];
    game->initializeDeathsEnemiesVariables(e);
    e.clip->gotoAndStop(label);
    e.enemyActive = true;
    // Cleared first so that this enemy is the sole entry, at index 0.
    game->activeDeathEnemies.clear();
    game->activeDeathEnemies.push_back(&e);
    return e;
  }
};

TEST_F(ScoreCombo, KillsScoreByComboMultiKillTagAndDropDown) {
  struct Case {
    const char* what;
    uint32_t points, comboBefore, killsBefore;
    const char* tag;
    bool dropDown;
    uint32_t expected;
    const char* lowerText;
    int art;  // multi-kill box frame, 0: not played
  };
  // Score is points times the raised combo times a bonus: 2 for a double, 3 for a triple, 10 for a
  // drop-down attack. The double gives 40 x 3 x 2 = 240 and the drop-down 10 x 8 x 10 = 800. A
  // fourth kill gets no bonus, 50 x 5 = 250. A critical tag adds no factor of its own, 200 x 3 =
  // 600, but drops the plus sign and selects box 3.
  const Case cases[] = {
      {"first kill of a run", 30, 1, 0, "null", false, 60, "+60", 0},
      {"double kill", 40, 2, 1, "null", false, 240, "+240", 1},
      {"triple kill", 20, 3, 2, "null", false, 240, "+240", 2},
      {"fourth kill of a thrust", 50, 4, 3, "null", false, 250, "+250", 0},
      {"drop-down attack", 10, 7, 0, "null", true, 800, "+800", 0},
      {"critical knight as a double", 100, 1, 1, "horseKnightCritical", false, 400, "400", 3},
      {"critical flying knight", 200, 2, 0, "flyingKnightCritical", false, 600, "600", 3},
  };
  toRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game->comboMultiplier = c.comboBefore;
    game->multipleKill = c.killsBefore;
    game->killedWithDropDownAttack = c.dropDown;
    game->scoreCount = 1000;
    // Stops the artwork left playing by the previous case, so the isPlaying check below reflects
    // this kill alone.
    multiKill()->gotoAndStop(1);
    game->addScore(c.points, c.tag);
    EXPECT_EQ(game->finalScoreToAdd, c.expected);
    EXPECT_EQ(game->scoreCount, 1000.0 + c.expected);
    EXPECT_EQ(upper(), "Combo x" + std::to_string(c.comboBefore + 1));
    EXPECT_EQ(lower(), c.lowerText);
    // addScore uses up the drop-down flag, so the bonus applies to one kill.
    EXPECT_FALSE(game->killedWithDropDownAttack);
    EXPECT_EQ(multiKill()->isPlaying(), c.art != 0);
    if (c.art) {
      EXPECT_EQ(multiKillBox(), c.art);
    }
  }
  // The seven cases share one run, so the kills add up to 7. The highest combo is 8, from the
  // drop-down case that started at 7.
  EXPECT_EQ(game->sessionKills, 7u);
  EXPECT_EQ(game->sessionMaxCombo, 8u);
  // The critical knight kill won medal 6 and not medal 7; the plain double and triple did theirs.
  EXPECT_EQ(game->achieve6->currentFrame(), 2);
  EXPECT_EQ(game->achieve7->currentFrame(), 2);
  EXPECT_EQ(game->achieve8->currentFrame(), 2);
}

// With the power-up a double counts four times instead of twice: 40 x 3 x 4 = 480, against 240
// without it.
TEST_F(ScoreCombo, PowerFiveFactorsDoubleTheMultiKill) {
  seedSave({{"powerUp5", std::string("bought")}});
  toRun();
  game->comboMultiplier = 2;
  game->multipleKill = 1;
  game->addScore(40, "null");
  EXPECT_EQ(game->finalScoreToAdd, 480u);
}

TEST_F(ScoreCombo, PopUpShowsOnItsSecondFrameAndHidesItselfAfterTwoSeconds) {
  toRun();
  game->deathHorseBumpingPlatform = false;
  game->addScore(30, "null");
  EXPECT_FALSE(game->displayKillScore->visible());
  steps(1);
  EXPECT_TRUE(game->displayKillScore->visible());
  // The pop-up stops at frame 60, so 70 steps leave a small margin.
  EXPECT_TRUE(stepUntil([&] { return !game->displayKillScore->visible(); }, 70));
  EXPECT_EQ(game->scoreText->text, std::to_string(static_cast<int>(game->scoreCount)));
  EXPECT_FALSE(game->displayKillScore->isPlaying());
  EXPECT_EQ(game->displayKillScore->currentFrame(), 60);
}

TEST_F(ScoreCombo, TheScorePanelShowsTheWholeScoreOnEveryFrameAndAtOnceAfterAKill) {
  toRun();
  // All three score trials won: the running score grows by 4.8 a frame, the fastest it can.
  game->scoreIncreaseSpeed = 4.8;
  game->scoreCount = 100;
  game->comboMultiplier = 7;
  game->killedWithDropDownAttack = true;
  game->addScore(10, "null");  // 800 points
  EXPECT_EQ(game->scoreText->text, "900");
  // The panel drops the fraction, so a score of 904.8 must read 904. The loop ends early if the
  // run does, since the comparison is meant for a live run.
  for (int i = 0; i < 200; ++i) {
    game->runGameLoop();
    if (game->gameOver) break;
    ASSERT_EQ(game->scoreText->text, std::to_string(static_cast<uint64_t>(game->scoreCount)))
        << "frame " << i;
  }
}

// Each extra digit moves the text 2 further left: -19 for one digit, -21 for two, -23 for three.
// The values sit on both sides of 9/10 and 99/100, where the shift happens.
TEST_F(ScoreCombo, TheStandingComboIsPlacedByItsNumberOfDigits) {
  struct Case {
    uint32_t combo;
    const char* text;
    float x;
  };
  for (const Case& c : {Case{2, "x2", -19}, Case{9, "x9", -19}, Case{10, "x10", -21},
                        Case{99, "x99", -21}, Case{100, "x100", -23}, Case{250, "x250", -23}}) {
    toRun();
    game->comboMultiplier = c.combo;
    game->deathHorseBumpingPlatform = false;
    game->runGameLoop();
    TextField* combo = moves::textChild(game->score, "permanentCombo");
    EXPECT_EQ(combo->text, c.text);
    EXPECT_FLOAT_EQ(combo->x(), c.x) << c.combo;
  }
  // A combo of 1 is no combo, so the text is empty rather than "x1".
  game->comboMultiplier = 1;
  game->runGameLoop();
  EXPECT_EQ(moves::textChild(game->score, "permanentCombo")->text, "");
}

TEST_F(ScoreCombo, MilestonesSpurTheHorseOncePerRunAndComboFiftyWinsMedalNine) {
  toRun();
  game->deathHorseCurrentSpeed = 10;
  game->comboMultiplier = 4;
  game->addScore(10, "null");
  EXPECT_DOUBLE_EQ(game->deathHorseCurrentSpeed, 10.5);
  EXPECT_TRUE(game->comboMarkHit5);
  // Breaking the combo does not clear the mark for 5, so reaching 5 again adds no speed.
  game->brakeCombo("");
  game->comboMultiplier = 4;
  game->addScore(10, "null");
  EXPECT_DOUBLE_EQ(game->deathHorseCurrentSpeed, 10.5);
  // These reach 10, 15, 20 and 30, each worth another 0.5, which takes the speed from 10.5 to
  // 12.5.
  for (uint32_t combo : {9u, 14u, 19u, 29u}) {
    game->comboMultiplier = combo;
    game->addScore(10, "null");
  }
  EXPECT_DOUBLE_EQ(game->deathHorseCurrentSpeed, 12.5);
  // Trial 5 at fifteen doubled the obstacles.
  EXPECT_TRUE(game->trialKillObstaclesInARow);
  EXPECT_EQ(game->treeScore, 20u);
  EXPECT_EQ(game->stoneBounceScore, 40u);
  game->comboMultiplier = 49;
  game->addScore(10, "null");
  EXPECT_EQ(game->achieve9->currentFrame(), 2);
  EXPECT_EQ(moves::textChild(game->score, "permanentCombo")->text, "x50");
}

// At combo 1 nothing is shown, at 3 the combo falls back to 1 with the reason on the lower line,
// and once the run is over the combo is left as it stands.
TEST_F(ScoreCombo, BrakeComboActsOnlyAboveOneAndInARun) {
  toRun();
  game->brakeCombo("tree");
  EXPECT_EQ(upper(), "");
  game->comboMultiplier = 3;
  game->brakeCombo("tree");
  EXPECT_EQ(game->comboMultiplier, 1u);
  EXPECT_EQ(upper(), "Combo broken");
  EXPECT_EQ(lower(), "tree");
  EXPECT_FALSE(moves::clipChild(game->displayKillScore, "textWrapper.scoreDisplayLIB")->visible());
  game->comboMultiplier = 3;
  game->gameOver = true;
  game->brakeCombo("tree");
  EXPECT_EQ(game->comboMultiplier, 3u);
}

TEST_F(ScoreCombo, EnemiesLetPastBreakTheComboByKind) {
  struct Case {
    const char* label;
    bool killable;
    bool batPower;
    bool breaks;
  };
  // Killable trees, rocks, lepers, birds, goats and bats break the combo. An unkillable leper does
  // not, nor does a bat once powerUp3 is bought. The remaining labels leave the combo alone even
  // when marked killable.
  const Case cases[] = {
      {"treeEnemy", true, false, true},       {"roundRockEnemy", true, false, true},
      {"leper", true, false, true},           {"leper", false, false, false},
      {"bird", true, false, true},            {"goat", true, false, true},
      {"bat", true, false, true},             {"bat", true, true, false},
      {"ore", true, false, false},            {"straightArrow", true, false, false},
      {"lightning", true, false, false},      {"caveEntrance", true, false, false},
      {"fallingRockCave", true, false, false}, {"stuckRockFrameLabel", true, false, false},
  };
  toRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.killable ? "" : " unkillable") + (c.batPower ? " power 3" : ""));
    // The save outlives each case, so the power-up has to be erased again or it would carry over
    // from the bat case.
    if (c.batPower)
      save().set("powerUp3", std::string("bought"));
    else
      save().erase("powerUp3");
    EnemyRecord& e = passing(c.label);
    // Confirms that the clip really reached the label; otherwise the case would be judging a
    // different enemy.
    ASSERT_EQ(e.clip->currentLabel(), c.label);
    e.isKilleable = c.killable;
    game->comboMultiplier = 4;
    game->specificComboBrakers(0);
    EXPECT_EQ(game->comboMultiplier, c.breaks ? 1u : 4u);
    // The developer build names the culprit.
    if (c.breaks) {
      EXPECT_EQ(lower(), c.label);
    }
  }
}

// Same break as in the developer build, but the lower line stays empty.
TEST_F(ScoreCombo, TheReleaseBuildBreaksTheComboWithoutNamingTheEnemy) {
  toRun(BuildConfig{BuildConfig::Variant::Desktop, false});
  passing("bird");
  game->comboMultiplier = 4;
  game->specificComboBrakers(0);
  EXPECT_EQ(upper(), "Combo broken");
  EXPECT_EQ(lower(), "");
}

// brakeCombo does nothing at combo 1, so the run's end cannot depend on a combo being broken.
// Medal 2 is won along the way.
TEST_F(ScoreCombo, AKnightLeftBehindEndsTheRunEvenAtComboOne) {
  toRun();
  passing("knight");
  game->specificComboBrakers(0);
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(game->statusMessageText->text, "you are really not supposed to go over the knight.");
  EXPECT_EQ(game->deathHorse->currentLabel(), "_ban_default");
  EXPECT_EQ(game->achieve2->currentFrame(), 2);
}

TEST_F(ScoreCombo, TheFirstKillOnAPhoneTakesTheRunBannerDown) {
  toShell(BuildConfig{BuildConfig::Variant::Android, false}, true);
  // Set after toShell because the first start writes "true" to this key, and before beginFreshRun
  // so that the run begins with the tutorial off.
  save().set("showTutorial", std::string("false"));
  game->beginFreshRun();
  ASSERT_FALSE(game->score->visible());
  game->addScore(30, "null");
  EXPECT_TRUE(game->score->visible());
  EXPECT_TRUE(game->pauseGameButton->visible());
}

}  // namespace
}  // namespace dusk::testing
