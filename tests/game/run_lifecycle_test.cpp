#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game_fixture.h"

namespace dusk::testing {
namespace {

class RunLifecycle : public GameFixture {
 protected:
  void clickCentre(DisplayObject& obj) {
    const Rect r = obj.boundsIn();
    pressAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  // The shell, then a run begun from the begin control.
  void toRun(BuildConfig config = desktopDev()) {
    toShell(config);
    clickCentre(*game->howToBeginGame);
    ASSERT_FALSE(game->gameOver);
  }
  // The loop is a named frame handler on the stage, so its registration shows whether frames still
  // drive the game.
  bool loopRegistered() { return runtime->stage().hasFrameHandler("runGameLoop"); }
  std::string shownText(Clip* parent, const char* name) {
    DisplayObject* t = parent->childByName(name);
    return t && t->asText() ? t->asText()->text : "<missing>";
  }
  // Gives -1 when nothing is saved, a value no case expects.
  double balance() { return game->saveNumber("deathUpgradePoints").value_or(-1); }
};

TEST_F(RunLifecycle, BeginControlStartsARunAndTheMenuComesBackWithTheScores) {
  toRun();
  EXPECT_TRUE(loopRegistered());
  EXPECT_EQ(game->youScored->parent(), nullptr);  // the shell is off the display
  EXPECT_FALSE(game->shellBackGround->visible());
  EXPECT_TRUE(game->score->visible());
  EXPECT_EQ(game->deathHorse->currentLabel(), "_spawn");
  EXPECT_EQ(game->statusMessageText->text, "\npress x to restart");
  // A second release on the begin control does nothing: its handler is gone.
  EXPECT_FALSE(game->howToBeginGame->hasListener(PointerEventType::Release, "clickToBeginGame"));

  steps(3);
  game->scoreCount = 1234.75;
  game->doTheGameOver("_ban_default");
  throughResults();
  // The loop goes on after the game over to carry the banish, the results and the return, and
  // removes itself when the menu is back.
  ASSERT_TRUE(stepUntil([&] { return !loopRegistered(); }, 400));
  EXPECT_TRUE(game->gameOver);
  EXPECT_TRUE(game->shellBackGround->visible());
  EXPECT_NE(game->youScored->parent(), nullptr);
  EXPECT_TRUE(game->youScored->visible());
  // The fraction is cut off, not rounded: 1234.75 shows as 1234.
  EXPECT_EQ(shownText(game->youScored, "youScoredText"), "1234");
  EXPECT_EQ(shownText(game->youScored, "topScoredText"), "1234");
  EXPECT_TRUE(game->newHiScore->visible());
  EXPECT_TRUE(game->retryButton->visible());
  EXPECT_FALSE(game->howToBeginGame->visible());
  EXPECT_TRUE(game->timerShowCurrency->running());

  // The retry button starts the next run; an equal score is no new best.
  clickCentre(*game->retryButton);
  EXPECT_FALSE(game->gameOver);
  EXPECT_TRUE(loopRegistered());
  EXPECT_FALSE(game->newHiScore->visible());
  // Equal to the stored best of 1234, so this shows that a new best must be strictly higher.
  game->scoreCount = 1234;
  game->doTheGameOver("_ban_default");
  EXPECT_FALSE(game->sendNewHiScore);
}

// Every run field is set back to its default at a run start, but the few that come from the
// tuning table or the stage and the few a run start keeps; a run field added without a reset
// fails here.
TEST_F(RunLifecycle, ARunStartLeavesNothingOfTheLastRun) {
  toShell(desktopDev());
  Game& g = *game;
  // Views the game as its run-field base, so the visits below touch the run fields and not the
  // tuning or saved ones.
  RunFields& run = g;
  auto text = [](const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
      return std::string(v);
    else
      return std::to_string(v);
  };
  auto values = [&](RunFields& fields) {
    std::map<std::string, std::string> out;
    fields.visitFields([&](std::string_view n, const auto& v) { out[std::string(n)] = text(v); });
    return out;
  };
  RunFields fresh{};
  // A value-initialised set supplies the expected defaults, so a new field is covered as soon as
  // visitFields reports it.
  const std::map<std::string, std::string> defaults = values(fresh);
  // Makes the fields differ from their defaults: texts get a marker, flags are flipped and numbers
  // become 123. A field whose default were 123 would pass without being reset.
  run.visitFields([](std::string_view, auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
      v = "left over";
    else if constexpr (std::is_same_v<T, bool>)
      v = !v;
    else
      v = 123;
  });
  g.resetRunState();
  const std::map<std::string, std::string> tuned = {
      {"deathTiltsForwardModifier", text(g.deathTiltsForwardNormal)},
      {"deathHorseCurrentSpeed", text(g.deathHorseStarterSpeed)},
      {"deathHorseCurrentTopSpeed", text(g.deathHorseTopSpeed)},
      {"deathToPlatformModifier", text(g.normalGroundModifier)},
      {"currentEnemiesPerPlatform", "123"},  // the stage's budget, below, kept
  };
  const std::set<std::string> kept = {"currentScore", "ticks", "framesPerSecond",
                                      "currentEnemiesPerPlatformReset"};
  for (const auto& [name, value] : values(run)) {
    if (tuned.count(name)) {
      EXPECT_EQ(value, tuned.at(name)) << name;
    } else if (kept.count(name)) {
      // A kept field is only required to differ from its default, which shows that the reset did
      // not touch it.
      EXPECT_NE(value, defaults.at(name)) << name;
    } else {
      EXPECT_EQ(value, defaults.at(name)) << name;
    }
  }
}

TEST_F(RunLifecycle, RetryDoesNothingDuringARun) {
  toRun();
  steps(2);
  const double speed = game->deathHorseCurrentSpeed;
  PointerEvent e;
  game->clickToRetry(e);
  EXPECT_FALSE(game->gameOver);
  EXPECT_EQ(game->deathHorseCurrentSpeed, speed);
  // Starting the spawn again would put the horse back on an early frame and reset its speed; both
  // must stay as they were.
  EXPECT_GT(game->deathHorse->currentFrame(), 1);  // its spawn was not started again
}

// The shards earned are kills times best combo: 3 * 4 = 12 on top of 100 gives 112. The second
// call comes with a higher score and another animation, and neither may take hold.
TEST_F(RunLifecycle, GameOverActsOncePerRun) {
  toRun();
  save().set("deathUpgradePoints", 100.0);
  game->sessionKills = 3;
  game->sessionMaxCombo = 4;
  game->scoreCount = 50;
  game->doTheGameOver("_ban_default");
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(game->deathHorseCurrentSpeed, 0);
  EXPECT_EQ(game->deathHorse->currentLabel(), "_ban_default");
  EXPECT_EQ(balance(), 112);
  // A later hazard of the same run changes nothing.
  game->scoreCount = 5000;
  game->doTheGameOver("_ban_knight");
  EXPECT_EQ(balance(), 112);
  EXPECT_EQ(game->currentScore, 50u);
  EXPECT_EQ(game->deathHorse->currentLabel(), "_ban_default");
  // Booked and flushed: a fresh look at the file sees it.
  Messages quiet;
  KeyValueStore onDisk(folder_, "DusklopeApp", quiet);
  EXPECT_EQ(std::get<double>(onDisk.get("deathUpgradePoints")), 112);
  EXPECT_EQ(std::get<double>(onDisk.get("topScore")), 50);
}

// The cap applies to the sum: 49000 + 20 * 100 would be 51000 and stops at 50000, 49000 + 10 * 100
// reaches it exactly, and 100 + 5 * 4 stays below at 120.
TEST_F(RunLifecycle, CurrencyIsCappedAtFiftyThousand) {
  struct Case {
    double before;
    uint32_t kills, combo;
    double after;
  } cases[] = {{0, 300, 200, 50000}, {49000, 20, 100, 50000}, {49000, 10, 100, 50000},
               {100, 5, 4, 120},     {50000, 0, 0, 50000}};
  toShell(desktopDev());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + c.kills * c.combo);
    PointerEvent e;
    // A retry is ignored during a run, so the flag is set by hand to let the next line start one
    // for each row.
    game->gameOver = true;
    game->clickToRetry(e);
    save().set("deathUpgradePoints", c.before);
    game->sessionKills = c.kills;
    game->sessionMaxCombo = c.combo;
    game->doTheGameOver("_ban_default");
    EXPECT_EQ(balance(), c.after);
  }
}

// Frame 2 marks a medal as won. Medal 4 is for a score below 1000 and medal 3 for one of at least
// 50000; 49999.99 is cut to 49999 and misses it.
TEST_F(RunLifecycle, ScoreMedalsAtTheEndOfARun) {
  struct Case {
    double score;
    uint32_t shown;
    int lowMedal, highMedal;
  } cases[] = {{999.9, 999, 2, 1}, {1000, 1000, 1, 1}, {49999.99, 49999, 1, 1}, {50000, 50000, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    toRun();
    game->scoreCount = c.score;
    game->doTheGameOver("_ban_default");
    EXPECT_EQ(game->currentScore, c.shown);
    EXPECT_EQ(game->achieve4->currentFrame(), c.lowMedal);
    EXPECT_EQ(game->achieve3->currentFrame(), c.highMedal);
    // The save holds the same number as the medal's frame, so 1 is written for a medal not won.
    EXPECT_EQ(std::get<double>(save().get("achieve4")), c.lowMedal);
    game.reset();
    backend.reset();
    runtime.reset();
    // Medals are loaded from the save, so one won in this row would otherwise still be won in the
    // next.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
}

// The run counts as over as soon as the sinking begins, while the score is booked at its end.
TEST_F(RunLifecycle, HoleSinksTheHorseThenBanishes) {
  toRun();
  steps(2);
  const float x0 = game->deathHorse->x();
  const float y0 = game->deathHorse->y();
  game->deathOnHoleGameOver();
  EXPECT_TRUE(game->gameOver);
  EXPECT_EQ(game->deathHorse->currentLabel(), "_fall");
  ASSERT_TRUE(stepUntil([&] { return !game->TimerDeathShowingOnHole->running(); }, 20));
  // Four ticks make up the movement: 20.4 px down is 5.1 a tick and 6.8 px right is 1.7 a tick.
  EXPECT_NEAR(game->deathHorse->y() - y0, 20.4, 1e-3);
  EXPECT_NEAR(game->deathHorse->x() - x0, 6.8, 1e-3);
  EXPECT_EQ(game->FallInHoleCount, 4u);
  EXPECT_FALSE(game->fellInHole);  // cleared again by the game over it let through
  EXPECT_EQ(game->deathHorse->currentLabel(), "_ban_default");
  EXPECT_EQ(game->currentScore, static_cast<uint32_t>(game->scoreCount));
}

// Two separate guards are checked: a flying rider cannot fall into a hole, and after an end the
// sinking timer must not start, or it would play a second end.
TEST_F(RunLifecycle, HoleSinkingIsRefusedInDragonFormAndAfterTheEnd) {
  toRun();
  game->deathIsFlying = true;
  game->deathOnHoleGameOver();
  EXPECT_FALSE(game->gameOver);
  game->deathIsFlying = false;
  game->doTheGameOver("_ban_default");
  game->deathOnHoleGameOver();
  EXPECT_FALSE(game->TimerDeathShowingOnHole->running());
}

TEST_F(RunLifecycle, ReturnToTheShellWaitsForTheEndOfTheBanish) {
  toRun();
  game->doTheGameOver("_ban_default");
  // Stopped on this label, the animation never reaches its final one, so the wait would last for
  // ever; 100 steps are enough to show that nothing moves on.
  game->deathHorse->gotoAndStop("_ban_default");  // held mid-animation
  steps(100);
  // Neither the results panel nor the return goes on before the banish ends.
  EXPECT_FALSE(game->currencyGained->visible());
  EXPECT_TRUE(loopRegistered());
  EXPECT_FALSE(game->shellBackGround->visible());
  // Jumps to the label the banish finishes on, which is what the results and the return wait for.
  game->deathHorse->gotoAndStop("deathIsDespawned");
  throughResults();
  ASSERT_TRUE(game->TimerGoBackToShellAfterDeath->running());
  steps(1);
  EXPECT_FALSE(loopRegistered());
  EXPECT_FALSE(game->TimerGoBackToShellAfterDeath->running());
  EXPECT_TRUE(game->shellBackGround->visible());
  // The horse and the platforms are parked far off to the left instead of being removed, so the
  // next run can use the same clips.
  EXPECT_EQ(game->deathHorse->x(), -5000);
  for (const PlatformSegment& seg : game->landScapeArray) EXPECT_EQ(seg.clip->x(), -5000);
}

// The fade lifts off the menu from "faderVanish" and hides itself on its frame 56; until then
// the desktop's jump key does not start a run. It plays again on every return.
TEST_F(RunLifecycle, TheFadeCoversTheReturningMenuAndHoldsTheJumpKeyUntilItHides) {
  toRun();
  // The second round shows that the fade starts from its label again and is not left on its last
  // frame.
  for (int ret = 1; ret <= 2; ++ret) {
    SCOPED_TRACE(ret);
    game->doTheGameOver("_ban_default");
    throughResults();
    ASSERT_TRUE(stepUntil([&] { return !loopRegistered(); }, 400));
    Clip& fader = *game->fader;
    // Over the menu it lifts off, played from its label (the step that returned has already
    // shown its second frame).
    ASSERT_EQ(fader.parent(), &game->root());
    // A higher child index draws the fade over the menu's buttons.
    EXPECT_GT(game->root().getChildIndex(fader), game->root().getChildIndex(*game->retryButton));
    EXPECT_EQ(fader.currentLabel(), "faderVanish");
    ASSERT_EQ(fader.currentFrame(), 2);
    // Steps through the frames one by one and taps the key on each, so a fade that lets a run
    // start even one frame early is caught.
    for (int frame = 2; frame < Game::kFaderHideFrame; ++frame) {
      ASSERT_EQ(fader.currentFrame(), frame);
      ASSERT_TRUE(fader.visible());
      tapKey(keys::Space);
      ASSERT_TRUE(game->gameOver);
      ASSERT_FALSE(loopRegistered());
      steps(1);
    }
    EXPECT_EQ(fader.currentFrame(), Game::kFaderHideFrame);
    EXPECT_FALSE(fader.visible());
    EXPECT_FALSE(fader.isPlaying());
    steps(3);
    EXPECT_EQ(fader.currentFrame(), Game::kFaderHideFrame);
    EXPECT_FALSE(fader.visible());
    // Now the key starts the next run.
    tapKey(keys::Space);
    EXPECT_FALSE(game->gameOver);
    EXPECT_TRUE(loopRegistered());
    steps(2);
  }
}

TEST_F(RunLifecycle, SpeedStaysAtTheStartUntilTheLanceFirstTouches) {
  toRun();
  // Ground under the horse, so that it lands rather than bumps.
  Clip& ground = *game->landScapeArray[0].clip;
  ground.gotoAndStop(15);
  ground.setVisible(true);
  ground.setX(game->deathStartBeacon->x() - 300);
  ground.setY(199);
  // Stretches the platform to about 3000 px so that the horse cannot run off it during the test;
  // the lower limit of 1 avoids dividing by a zero width.
  ground.setScaleX(3000 / std::max(ground.width(), 1.0f));
  for (int i = 0; i < 12 && !game->gameOver; ++i) {
    steps(1);
    EXPECT_EQ(game->deathHorseCurrentSpeed, 6.5);
  }
  ASSERT_FALSE(game->gameOver);
  // Sets by hand the flag that holds the speed back. From here the speed grows by 0.0006 a frame,
  // so five frames give 6.5 + 0.003 = 6.503.
  game->tutorialComplete4 = true;
  steps(5);
  ASSERT_FALSE(game->deathHorseBumpingPlatform);
  ASSERT_FALSE(game->gameOver);
  EXPECT_NEAR(game->deathHorseCurrentSpeed, 6.5 + 5 * 0.0006, 1e-9);
}

TEST_F(RunLifecycle, NewRunLeavesOnlyTheFirstTreeActive) {
  toRun();
  // The list points into deathEnemiesArray, so an active foe needs both its entry here and its own
  // flag. A run start has to clear both, then put the tree at index 0 back in.
  game->activeDeathEnemies.push_back(&game->deathEnemiesArray[3]);
  game->deathEnemiesArray[3].enemyActive = true;
  game->doTheGameOver("_ban_default");
  PointerEvent e;
  game->clickToRetry(e);
  ASSERT_EQ(game->activeDeathEnemies.size(), 1u);
  EXPECT_EQ(game->activeDeathEnemies[0], &game->deathEnemiesArray[0]);
  EXPECT_TRUE(game->deathEnemiesArray[0].enemyActive);
  EXPECT_EQ(game->deathEnemiesArray[0].clip->currentLabel(), "treeEnemy");
  EXPECT_FALSE(game->deathEnemiesArray[3].enemyActive);
  // The opening message is picked anew and must be one of the positions 0 to 9.
  EXPECT_LT(game->whatMessageToShow, 10u);
}

TEST_F(RunLifecycle, BestScoreSurvivesARestart) {
  toRun();
  game->scoreCount = 4321.5;
  game->doTheGameOver("_ban_default");
  // The whole game is torn down but the save folder is kept, so the 4321 found afterwards can only
  // come from disk.
  game.reset();
  backend.reset();
  runtime.reset();
  toShell(desktopDev());
  EXPECT_EQ(game->topScore, 4321u);
}

// The frame loop is taken off the stage and a timer of its own moves the rider meanwhile. At 28
// steps a second the effect lasts 84 steps; the test waits 28 + 58 = 86, two more than needed, and
// then expects the loop back and the timer stopped.
TEST_F(RunLifecycle, SlowMotionStopsTheLoopForThreeSeconds) {
  toRun();
  steps(2);
  const float x0 = game->deathHorse->x();
  game->activateSlowMotion();
  EXPECT_TRUE(game->slowMotion);
  EXPECT_FALSE(loopRegistered());
  steps(28);  // one second: the rider creeps right
  EXPECT_GT(game->deathHorse->x(), x0 + 4);
  EXPECT_TRUE(game->slowMotion);
  steps(2 * 28 + 2);
  EXPECT_FALSE(game->slowMotion);
  EXPECT_TRUE(loopRegistered());
  EXPECT_FALSE(game->TimerDeathSlowMotionWalk->running());
}

// What a cave, a duel and the return to the shell leave on the stage objects is put back by the
// next run start: a run that ended inside a cave must not draw the next one on the cave wall.
TEST_F(RunLifecycle, ARunStartPutsEveryLayerBackWhateverTheLastRunLeft) {
  seedSave({{"stageSelected", std::string("stage3")},
            {"powerUp1", std::string("bought")},
            {"powerUp2", std::string("bought")}});
  toRun();
  Game& g = *game;
  // Inside a cave with the lists of a duel still standing.
  g.caveParalax->setY(0);
  g.mist->setAlpha(0);
  g.mist->setX(-100);
  g.darkness->setVisible(false);
  for (Clip* c : {g.joustTent, g.joustFlags}) {
    c->setVisible(true);
    c->setY(150);
  }
  for (Clip* c : {g.paralax1a, g.paralax2a, g.paralax3a, g.paralaxCity, g.backGround, g.horizon,
                  g.sunset, g.gradient, g.clouds, g.paralaxtree1, g.paralaxtree2}) {
    c->setX(-333);
    c->setY(-333);
  }
  g.horseSmokeDeath->setVisible(false);
  g.caveIsComingStatus = "pastFirstCaveEntrance";
  g.doTheGameOver("_ban_default");
  throughResults(600);
  g.beginFreshRun();
  ASSERT_FALSE(g.gameOver);
  const float right = g.stageRightLimitBeacon->x();
  struct Place {
    const char* name;
    Clip* clip;
    float x, y;  // NAN: not fixed
  };
  const float any = NAN;
  for (const Place& p :
       {Place{"caveParalax", g.caveParalax, any, 5000}, Place{"mist", g.mist, 0, 249.1f},
        Place{"joustTent", g.joustTent, any, -300}, Place{"joustFlags", g.joustFlags, any, -300},
        Place{"paralax3a", g.paralax3a, -43.95f, 170.7f},
        Place{"paralax2a", g.paralax2a, -110.45f, 175},
        Place{"paralax1a", g.paralax1a, -170.95f, 206.4f},
        Place{"paralax3b", g.paralax3b, any, 170.7f}, Place{"paralax2b", g.paralax2b, any, 175},
        Place{"paralax1b", g.paralax1b, any, 206.4f}, Place{"paralaxCity", g.paralaxCity, any, 220},
        Place{"backGround", g.backGround, any, -199}, Place{"horizon", g.horizon, any, 199.95f},
        Place{"sunset", g.sunset, any, 135}, Place{"gradient", g.gradient, any, -80},
        Place{"clouds", g.clouds, 400, 80.95f}, Place{"paralaxtree1", g.paralaxtree1, any, 198},
        Place{"paralaxtree2", g.paralaxtree2, any, 198}}) {
    if (!std::isnan(p.x)) {
      EXPECT_FLOAT_EQ(p.clip->x(), p.x) << p.name;
    }
    EXPECT_FLOAT_EQ(p.clip->y(), p.y) << p.name;
  }
  // The far pieces and the trees come in from the right; the city somewhere in its first 1000 px.
  for (Clip* c : {g.paralax3b, g.paralax2b, g.paralax1b}) {
    EXPECT_GE(c->x(), right + g.paralaxMountainMinDistance);
    EXPECT_LT(c->x(), right + g.paralaxMountainMinDistance + g.paralaxMountainMaxDistance);
  }
  EXPECT_GT(g.paralaxtree2->x(), g.paralaxtree1->x());
  EXPECT_GE(g.paralaxCity->x(), 0);
  EXPECT_LT(g.paralaxCity->x(), 1000);
  EXPECT_FLOAT_EQ(g.mist->alpha(), 1);
  for (Clip* c : {g.darkness, g.paralaxtree1, g.paralaxtree2, g.horseSmokeDeath})
    EXPECT_TRUE(c->visible()) << c->name;
  for (Clip* c : {g.joustTent, g.joustFlags}) EXPECT_FALSE(c->visible()) << c->name;
  EXPECT_EQ(g.caveIsComingStatus, "nothing");
}

// A run that ends while the knight's slow motion holds, and is left at once: the next run takes
// nothing of it, neither the drift of the rider nor the frame loop's second start.
TEST_F(RunLifecycle, ARunStartEndsASlowMotionTheLastRunLeftUnderWay) {
  toRun();
  steps(2);
  game->activateSlowMotion();
  game->doTheGameOver("_ban_default");
  game->deathHorse->gotoAndStop("deathIsDespawned");
  game->beginFreshRun();
  EXPECT_FALSE(game->slowMotion);
  EXPECT_FALSE(game->TimerDeathSlowMotionWalk->running());
  EXPECT_FALSE(game->TimerDeathvsKnightSlowMotion->running());
  EXPECT_TRUE(loopRegistered());
  // Three seconds on, no late end of the old slow motion takes the frame loop off or on.
  steps(4 * 28);
  EXPECT_FALSE(game->slowMotion);
  EXPECT_TRUE(loopRegistered());
}

}  // namespace
}  // namespace dusk::testing
