/*
 * Drives the map window through its handlers and checks which stages can be played, what choosing
 * one does to the run, and how the window closes. The fixture writes powers and a stage into the
 * save, opens the map with a real press on the menu button, then calls the select and play
 * handlers directly with a hand-made event. The save's "stageSelected" value links the steps: the
 * map marks it, a play replaces it, and setupStage turns it into speeds and a name.
 */
#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class MapView : public GameFixture {
 protected:
  // Each number in powers becomes a bought power, so {1, 2} writes powerUp1 and powerUp2. The save
  // is filled before the menu and map are shown. A failed ASSERT here leaves this helper only, and
  // the calling test goes on.
  void toMap(std::initializer_list<int> powers, const char* stored = "stage1") {
    toShell(androidDev());
    for (int n : powers) save().set("powerUp" + std::to_string(n), std::string("bought"));
    save().set("stageSelected", std::string(stored));
    game->showMenu();
    game->deathChatBox->setVisible(false);
    Clip& button = *game->openMapMenu;
    const Rect r = button.boundsIn();
    pressAt(r.x + r.w / 2, r.y + r.h / 2);
    ASSERT_TRUE(game->mapAndPowersMenu->visible());
    ASSERT_TRUE(game->mapMenu->visible());
  }
  Clip* location(int n) { return moves::clipChild(game->mapMenu, "mapLocation" + std::to_string(n)); }
  // A press on a location as the pointer gives it: on the deepest object there.
  void choose(int n) {
    PointerEvent e;
    e.target = location(n);
    game->mapLocationSelect(e);
  }
  void play() {
    PointerEvent e;
    e.target = game->playMapLocationButton;
    game->playLocationSelected(e);
  }
  // Dereferences the text without a check, so "stageSelected" has to hold a string; toMap sees to
  // that.
  std::string stored() { return *asText(save().get("stageSelected")); }
  // A missing text field gives an empty string, so a comparison fails instead of the test
  // crashing.
  std::string requirement() {
    TextField* t = moves::textChild(game->playMapLocationButton, "stageRequirement");
    return t ? t->text : "";
  }
};

TEST_F(MapView, LocationsLockByPowerAndOnlyAnOpenStagePlays) {
  constexpr const char* kShield = "unlock the shield barrier power to play at this stage";
  constexpr const char* kDragon = "unlock the dragonform power to play at this stage";
  struct Case {
    const char* what;
    std::initializer_list<int> owned;
    const char* stored;
    std::array<int, 3> frames;  // 1 open, 2 the stored stage, 3 locked
  };
  const Case cases[] = {
      {"no powers", {}, "stage1", {2, 3, 3}},
      {"the shield opens the pass", {1}, "stage2", {1, 2, 3}},
      {"the dragon form alone opens the province", {2}, "stage3", {1, 3, 2}},
      {"both powers", {1, 2}, "stage3", {1, 1, 2}},
      {"a stored stage since locked shows locked", {}, "stage3", {1, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Purchases must not carry over between rows: the second row buys powerUp1, yet the third
    // expects location 2 locked.
    game.reset();
    backend.reset();
    runtime.reset();
    toMap(c.owned, c.stored);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(location(n)->currentFrame(), c.frames[n - 1]) << "location " << n;
    for (int n = 1; n <= 3; ++n) {
      SCOPED_TRACE(n);
      choose(n);
      // A locked stage can be read; only its play button is locked.
      EXPECT_TRUE(game->mapTooltip->visible());
      EXPECT_EQ(game->mapTooltip->currentFrame(), n);
      EXPECT_TRUE(game->playMapLocationButton->visible());
      // Frame 2, the stored stage, counts as open too, so its play button shows frame 1.
      const bool open = c.frames[n - 1] != 3;
      EXPECT_EQ(game->playMapLocationButton->currentFrame(), open ? 1 : 2);
      if (!open) {
        EXPECT_EQ(requirement(), n == 2 ? kShield : kDragon);
      }
    }
    // The last chosen is a locked one in some cases: its play button does nothing.
    if (c.frames[2] == 3) {
      play();
      // In the last row the stored stage is the locked one, so an unchanged save proves nothing
      // there; gameOver still being true shows that no run began.
      EXPECT_TRUE(game->gameOver);
      EXPECT_EQ(stored(), c.stored);
    }
  }
}

TEST_F(MapView, TheStageTableSetsEachRunAndAnUnknownValueChangesNothing) {
  struct Case {
    const char* value;
    double top;
    const char* name;
  };
  const Case cases[] = {{"stage1", 14, "outskirts"}, {"stage2", 14, "mountain pass"}, {"stage3", 7.5, "province of evila"}};
  toShell(androidDev());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Zeroed so that the values must come from this call: stage1 and stage2 share a top speed of
    // 14, and a leftover would pass unnoticed.
    game->deathHorseStarterSpeed = game->deathHorseTopSpeed = game->deathHoreAcceleration = 0;
    game->currentEnemiesPerPlatform = game->currentEnemiesPerPlatformReset = 0;
    save().set("stageSelected", std::string(c.value));
    game->setupStage();
    EXPECT_EQ(game->deathHorseStarterSpeed, 6.5);
    EXPECT_EQ(game->deathHorseTopSpeed, c.top);
    EXPECT_EQ(game->deathHoreAcceleration, 0.0006);
    EXPECT_EQ(game->currentEnemiesPerPlatform, 3u);
    EXPECT_EQ(game->currentEnemiesPerPlatformReset, 3u);
    EXPECT_EQ(game->currentStage->text, c.name);
  }
  // The loop above ended on stage3, so 7.5 and its name must survive; a fallback to stage1 would
  // give 14.
  for (StoreValue odd : {StoreValue{std::string("stage4")}, StoreValue{3.0}, StoreValue{}}) {
    save().set("stageSelected", odd);
    game->setupStage();
    EXPECT_EQ(game->deathHorseTopSpeed, 7.5);
    EXPECT_EQ(game->currentStage->text, "province of evila");
  }
}

TEST_F(MapView, AStagePlayedFromTheMapIsStoredRunAndNamedAfterARestart) {
  toMap({1, 2});
  choose(3);
  play();
  EXPECT_FALSE(game->gameOver);
  EXPECT_EQ(stored(), "stage3");
  EXPECT_EQ(game->deathHorseCurrentTopSpeed, 7.5);
  ASSERT_TRUE(save().flush());
  game.reset();
  backend.reset();
  runtime.reset();
  // toMap would store "stage1" again and hide what was loaded, so the restart goes to the shell
  // alone.
  toShell(androidDev());
  EXPECT_EQ(game->currentStage->text, "province of evila");
  EXPECT_EQ(game->deathHorseTopSpeed, 7.5);
}

TEST_F(MapView, TheTutorialBoxFollowsTheSaveAndCancelStepsBack) {
  toMap({});
  // Written after the map opened but before the choice, so the box has to take its state from the
  // save at that point.
  save().set("showTutorial", std::string("false"));
  choose(1);
  EXPECT_EQ(game->tutorialCheckBox->currentFrame(), 2);
  PointerEvent e;
  game->toggleTutorial(e);
  EXPECT_EQ(game->tutorialCheckBox->currentFrame(), 1);
  EXPECT_EQ(*asText(save().get("showTutorial")), "true");
  game->toggleTutorial(e);
  EXPECT_EQ(*asText(save().get("showTutorial")), "false");
  // A cancel closes the tooltip only; a second the window.
  game->cancelMapAndPowersMenu(e);
  EXPECT_FALSE(game->mapTooltip->visible());
  EXPECT_FALSE(game->playMapLocationButton->visible());
  EXPECT_TRUE(game->mapAndPowersMenu->visible());
  game->cancelMapAndPowersMenu(e);
  EXPECT_FALSE(game->mapAndPowersMenu->visible());
}

}  // namespace
}  // namespace dusk::testing
