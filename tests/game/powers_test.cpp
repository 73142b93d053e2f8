/*
 * Opens the powers window in a headless game, picks a power, buys it and checks what the player
 * then sees and what is saved. The helpers write ownership and shards straight into the save, then
 * pass hand-made pointer events to the game's own handlers. Selecting comes before buying, because
 * the purchase event names no power and the game acts on the one last selected. The checks cover
 * the chain of powers, the prices, the frames of icons and buttons, the two-step cancel and the
 * effect of owned powers during a run.
 */
#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class Powers : public GameFixture {
 protected:
  // The shell with the powers window open, as a press and release on its menu button open it.
  void toWindow(BuildConfig config = androidDev()) {
    toShell(config);
    game->showMenu();  // the menu after a run, with its handlers
    game->deathChatBox->setVisible(false);  // the layout's stand-in bubble is a solid box there
    openWindow();
  }
  // The button shows its pressed frame 2 on the press, and the window is checked after the
  // release. Both events go through the runtime at the button's centre, so hit testing is covered
  // too. A failed ASSERT here leaves this helper but not the test that called it.
  void openWindow() {
    Clip& button = *game->openPowersMenu;
    const Rect r = button.boundsIn();
    runtime->deliver(InputEvent{InputEvent::Kind::Press, 0, r.x + r.w / 2, r.y + r.h / 2, 0});
    EXPECT_EQ(button.currentFrame(), 2);
    runtime->deliver(InputEvent{InputEvent::Kind::Release, 0, r.x + r.w / 2, r.y + r.h / 2, 0});
    ASSERT_TRUE(game->mapAndPowersMenu->visible());
  }
  // Writes the ownership entries directly, past the chain and the price, so own({3}) sets
  // "powerUp3" to "bought" even when 1 and 2 are not owned. Icons and tooltips already on screen
  // do not follow until they are drawn again.
  void own(std::initializer_list<int> powers) {
    for (int n : powers) save().set("powerUp" + std::to_string(n), std::string("bought"));
  }
  void balance(double shards) { save().set("deathUpgradePoints", shards); }
  PointerEvent on(DisplayObject* target) {
    PointerEvent e;
    e.target = target;
    return e;
  }
  // The handler learns which power is meant from the event's target, so the icon itself has to be
  // passed.
  void select(int n) {
    PointerEvent e = on(game->powerIcon(n));
    game->powerSelect(e);
  }
  // Buys whatever select() chose before. A refused purchase passes through the same call and
  // leaves balance and ownership as they were.
  void release() {
    PointerEvent e = on(game->purchasePowerButton);
    game->unlockPower(e);
  }
  void cancel() {
    PointerEvent e = on(game->cancelButton);
    game->cancelMapAndPowersMenu(e);
  }
  int button() { return game->purchasePowerButton->currentFrame(); }
};

// The chain is judged before the price: power 3 with nothing owned shows frame 4 although 10000
// shards are there. A balance equal to the price is enough, as 1000 for power 1 leaves 0, and 6500
// for power 4 leaves 500.
TEST_F(Powers, ThePurchaseFollowsTheChainThenThePrice) {
  struct Case {
    const char* what;
    std::initializer_list<int> owned;
    double shards;
    int power;
    int frame;  // 1 can buy, 2 too few shards, 3 owned, 4 the one before is needed
    double after;
  };
  const Case cases[] = {
      {"the chain before the price", {}, 10000, 3, 4, 10000},
      {"too few shards", {1, 2}, 3999, 3, 2, 3999},
      {"exactly the price", {}, 1000, 1, 1, 0},
      {"the next in the chain", {1, 2, 3}, 6500, 4, 1, 500},
      {"already owned", {1}, 5000, 1, 3, 5000},
      {"the last of the chain", {1, 2, 3, 4, 5, 6}, 1000, 7, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game and the backend are built on the runtime, so they go first and the runtime last.
    game.reset();
    backend.reset();
    runtime.reset();
    toWindow();
    own(c.owned);
    balance(c.shards);
    select(c.power);
    EXPECT_TRUE(game->powerUpTooltip->visible());
    EXPECT_EQ(game->powerUpTooltip->currentFrame(), c.power);
    EXPECT_EQ(button(), c.frame);
    // Ownership after the release must be what it was before, or newly gained on frame 1. In the
    // already owned row, before is true and the frame is 3, so the power stays owned and the 5000
    // shards stay too.
    const bool before = game->powerBought(c.power);
    release();
    EXPECT_EQ(game->currencyBalance(), c.after);
    EXPECT_EQ(game->powerBought(c.power), before || c.frame == 1);
    if (c.frame == 1) {
      EXPECT_EQ(button(), 3);
      // Bought for good: the record on disk holds it and the lower balance.
      Messages quiet;
      // A second store opened on the same folder reads what was written to disk, not the values
      // the running game holds in memory.
      KeyValueStore disk(folder_, "DusklopeApp", quiet);
      const StoreValue key = disk.get("powerUp" + std::to_string(c.power));
      // Stops the test on a missing entry, since the next line dereferences the pointer.
      ASSERT_NE(asText(key), nullptr);
      EXPECT_EQ(*asText(key), "bought");
      EXPECT_EQ(*asNumber(disk.get("deathUpgradePoints")), c.after);
    }
  }
}

// The desktop build asks 500 for power 1, where the Android build of the table above takes 1000,
// and its controls picture is on frame 2.
TEST_F(Powers, TheTooltipNamesThePriceOfTheBuildAndItsControls) {
  toWindow(desktopDev());
  balance(500);
  select(1);
  EXPECT_EQ(moves::textChild(game->powerUpTooltip, "cost")->text, "cost: 500 lifeless shards");
  EXPECT_EQ(moves::clipChild(game->powerUpTooltip, "shieldBarrierControls")->currentFrame(), 2);
  EXPECT_EQ(game->selectedPower, "powerUp1");
  // Spends exactly the 500 shards, so power 1 is owned and power 2 is next in the chain when its
  // tooltip is read.
  release();
  select(2);
  EXPECT_EQ(moves::textChild(game->powerUpTooltip, "cost")->text, "cost: 1000 lifeless shards");
  // The desktop never offers the tilt calibration.
  own({2});
  // Selecting again redraws the tooltip with power 2 now owned, the state in which a phone does
  // show the button.
  select(2);
  EXPECT_FALSE(moves::clipChild(game->powerUpTooltip, "calibrateButton")->visible());
}

// The calibration button appears through the purchase itself, with no second select. The clip
// pointer taken before the release stays good because the tooltip keeps the same child.
TEST_F(Powers, OnAPhoneBuyingTheDragonFormOffersTheCalibrationAtOnce) {
  toWindow();
  own({1});
  balance(5000);
  select(2);
  Clip* calibrate = moves::clipChild(game->powerUpTooltip, "calibrateButton");
  EXPECT_FALSE(calibrate->visible());
  EXPECT_EQ(moves::clipChild(game->powerUpTooltip, "dragonformControls")->currentFrame(), 1);
  release();
  EXPECT_TRUE(calibrate->visible());
}

// On an icon, frame 1 means owned and frame 2 not owned. With a tooltip open, the first cancel
// puts the tooltip and purchase button away and redraws the icons, and the second closes the
// window.
TEST_F(Powers, IconsShowOwnershipWhenTheWindowIsOpenedOrSteppedBackAndCancelClosesInTwoSteps) {
  toWindow();
  own({1});
  balance(10000);
  // No tooltip is open yet, so this one cancel closes the window at once.
  cancel();
  EXPECT_FALSE(game->mapAndPowersMenu->visible());
  openWindow();  // reopened: power 1 shows owned
  EXPECT_EQ(game->powerIcon(1)->currentFrame(), 1);
  EXPECT_EQ(game->powerIcon(2)->currentFrame(), 2);
  select(2);
  release();
  EXPECT_EQ(game->powerIcon(2)->currentFrame(), 2);  // not redrawn by the purchase
  cancel();
  EXPECT_TRUE(game->mapAndPowersMenu->visible());
  EXPECT_FALSE(game->powerUpTooltip->visible());
  EXPECT_FALSE(game->purchasePowerButton->visible());
  EXPECT_EQ(game->powerIcon(2)->currentFrame(), 1);
  cancel();
  EXPECT_FALSE(game->mapAndPowersMenu->visible());
}

TEST_F(Powers, HoverFramesFollowThePointerOverIconsAndTheUnlockerOnlyWhenBuyable) {
  toWindow(desktopDev());
  Clip* icon = game->powerIcon(4);
  DisplayObject* frame = icon->childByName("mouseOverFrame");
  ASSERT_NE(frame, nullptr);
  PointerEvent over = on(icon);
  game->showPowerMouseOverFrame(over);
  EXPECT_TRUE(frame->visible());
  game->hidePowerMouseOverFrame(over);
  EXPECT_FALSE(frame->visible());
  Clip* unlocker = moves::clipChild(game->purchasePowerButton, "unlockerButton");
  // With 500 shards on the desktop, power 1 is just affordable, so the unlocker answers the
  // pointer: frame 3 for hover, 2 for press and 1 when the pointer leaves.
  balance(500);
  select(1);
  // The event still targets the icon of power 4, yet the unlocker changes, so the outcome does not
  // hang on the event's target.
  game->unlockPowerMouseOver(over);
  EXPECT_EQ(unlocker->currentFrame(), 3);
  game->unlockPowerInterfaceButton(over);
  EXPECT_EQ(unlocker->currentFrame(), 2);
  game->unlockPowerMouseOut(over);
  EXPECT_EQ(unlocker->currentFrame(), 1);
}

TEST_F(Powers, TheMenuButtonShowsItsFramesAndTheHandCursor) {
  toShell(desktopDev());
  game->showMenu();
  game->deathChatBox->setVisible(false);
  Clip& button = *game->openPowersMenu;
  const Rect r = button.boundsIn();
  runtime->deliver(InputEvent{InputEvent::Kind::Move, 0, r.x + r.w / 2, r.y + r.h / 2, 0});
  EXPECT_EQ(button.currentFrame(), 3);
  EXPECT_TRUE(button.buttonMode);
  // A point away from the button, so the runtime sends the pointer-out that brings back frame 1.
  runtime->deliver(InputEvent{InputEvent::Kind::Move, 0, 790, 470, 0});
  EXPECT_EQ(button.currentFrame(), 1);
}

// Each power once in a run.
TEST_F(Powers, EachPowerActsInPlayAsOwned) {
  toShell(androidDev());
  save().set("showTutorial", std::string("false"));
  balance(50000);
  game->beginFreshRun();
  // 1: the shield barrier's button shows at a run start only once owned.
  EXPECT_FALSE(game->blockButton->visible());
  own({1});
  // Ends the run by its flag alone, without doTheGameOver, so no score or shards are booked
  // between the steps.
  game->gameOver = true;
  game->beginFreshRun();
  EXPECT_TRUE(game->blockButton->visible());
  // 3: a bat is worth 500 from the purchase on.
  game->gameOver = true;
  game->showMenu();
  // With power 1 from above this completes the chain that power 3 needs, so the purchase below
  // goes through.
  own({2});
  PointerEvent e;
  game->showPowersMenu(e);
  select(3);
  release();
  EXPECT_TRUE(game->powerBought(3));
  EXPECT_EQ(game->batScore, 500u);
  // 4: the drop-down attack shows while the rider falls out of the dragon form.
  own({4});
  game->beginFreshRun();
  steps(2);
  game->deathHorse->gotoAndStop("_fall");
  game->deathTouchesGroundAfterFlightCancel = false;
  // Runs one pass of the loop by hand, right after the fall state is set, so no other frame can
  // change it first.
  game->runGameLoop();
  EXPECT_TRUE(moves::clipChild(game->deathHorse, "dropdownAttack")->visible());
  // 5: bought during this program start, the factors wait for the next one.
  own({5});
  EXPECT_EQ(game->doubleKillAdditionalScore, 2u);
  EXPECT_EQ(game->tripleKillAdditionalScore, 3u);
  // 7: its tooltip opens the tips page.
  game->gameOver = true;
  game->showMenu();
  // Powers 1 to 6 are now owned, which opens the last link of the chain.
  own({6});
  game->showPowersMenu(e);
  select(7);
  EXPECT_EQ(moves::clipChild(game->powerUpTooltip, "duskTips1")->currentFrame(), 1);
  release();
  EXPECT_EQ(moves::clipChild(game->powerUpTooltip, "duskTips1")->currentFrame(), 2);
}

}  // namespace
}  // namespace dusk::testing
