#include "game/core/display_moves.h"
#include "game_fixture.h"
#include "sound/sound_bank.h"

namespace dusk::testing {
namespace {

class CurrencyResults : public GameFixture {
 protected:
  // The real bank, so a sound that played is still playing when the test looks.
  void listen() {
    static const sound::SoundBank kBank;
    sounds = &kBank;
  }
  void toRun(BuildConfig config = desktopDev()) {
    toShell(config);
    game->beginFreshRun();
    ASSERT_FALSE(game->gameOver);
  }
  // Ends the run with the given kills and best combo.
  void endRun(uint32_t kills, uint32_t combo) {
    game->sessionKills = kills;
    game->sessionMaxCombo = combo;
    game->endRunBy(DeathCause::Tree);
    ASSERT_TRUE(game->gameOver);
  }
  double storedBalance() {
    // Read back from the disk: the booking is saved with the game over.
    Messages quiet;
    KeyValueStore fresh(folder_, "DusklopeApp", quiet);
    const StoreValue v = fresh.get("deathUpgradePoints");
    const double* d = asNumber(v);
    return d ? *d : -1;
  }
  TextField* line(std::string_view name) { return moves::textChild(game->currencyGained, name); }
  bool shown(std::string_view name) { return line(name)->visible(); }
  Clip& back() { return *moves::clipChild(game->currencyGained, "back"); }
  double now() { return runtime->clock().now(); }
  void stepTo(double t) {
    while (now() < t) steps(1);
  }
  void pressBack() {
    const Rect r = back().boundsIn();
    pressAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  // Steps until the panel shows; the time it did.
  double toPanel() {
    EXPECT_TRUE(stepUntil([&] { return game->currencyGained->visible(); }, 200));
    return now();
  }
};

TEST_F(CurrencyResults, ARunEarnsKillsTimesBestComboUpToTheCap) {
  struct Case {
    double before;
    uint32_t kills, combo;
    double after;
  };
  const Case cases[] = {
      {0, 0, 0, 0},             // no kills
      {0, 1, 2, 2},             // one kill counts at a combo of two
      {100, 23, 9, 307},        //
      {49998, 1, 2, 50000},     // exactly to the cap
      {49999, 1, 2, 50000},     // over it by one
      {49900, 50, 10, 50000},   // the cap holds the balance, not the run
      {50000, 10, 10, 50000},
  };
  toShell(desktopDev());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + c.kills * c.combo);
    save().set("deathUpgradePoints", c.before);
    game->beginFreshRun();
    endRun(c.kills, c.combo);
    EXPECT_EQ(storedBalance(), c.after);
    EXPECT_EQ(line("currencyTotal")->text, std::to_string(c.kills * c.combo));
    EXPECT_EQ(line("acumulatedCurrency")->text, std::to_string(static_cast<int>(c.after)));
    EXPECT_EQ(line("maxKills")->text, std::to_string(c.kills));
    EXPECT_EQ(line("maxCombo")->text, std::to_string(c.combo));
    game->gameOver = true;  // back in the shell for the next run
  }
}

TEST_F(CurrencyResults, ABalanceTheGameCannotHaveWrittenCountsAsItsDefaultAndIsNeverWrittenBackWrong) {
  struct Case {
    StoreValue stored;
    uint32_t reads;
  };
  const Case cases[] = {
      {-250.0, 0}, {std::string("lots"), 0}, {true, 0}, {12.5, 12}, {1e12, 50000}, {700.0, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reads);
    // A fresh program each time: the last one lets go of the save.
    game.reset();
    backend.reset();
    runtime.reset();
    seedSave({{"deathUpgradePoints", c.stored}, {"powerUp1", std::string("yes")}});
    toRun();
    EXPECT_EQ(game->currencyBalance(), c.reads);
    EXPECT_FALSE(game->powerBought(1));
    endRun(1, 2);
    EXPECT_EQ(storedBalance(), std::min(c.reads + 2, 50000u));
  }
}

TEST_F(CurrencyResults, TheCountShowsALineASecondWithItsSoundThenArmsTheBackButton) {
  listen();
  toRun();
  endRun(23, 9);
  EXPECT_FALSE(game->currencyGained->visible());
  // A press before the panel shows changes nothing.
  pressAt(400, 240);
  EXPECT_EQ(game->currencyGainedLittleTimer, 0u);
  const double t0 = toPanel();
  EXPECT_EQ(game->deathHorse->currentLabel(), "deathIsDespawned");
  for (const char* name : {"maxKills", "maxCombo", "currencyTotal", "acumulatedCurrency"})
    EXPECT_FALSE(shown(name)) << name;
  EXPECT_FALSE(back().visible());
  stepTo(t0 + 800);
  EXPECT_FALSE(shown("maxKills"));
  stepTo(t0 + 1000);
  EXPECT_TRUE(shown("maxKills"));
  EXPECT_TRUE(game->chan_deathCurrencyGainStatsBreakdown.valid());
  EXPECT_FALSE(shown("maxCombo"));
  stepTo(t0 + 2000);
  EXPECT_TRUE(shown("maxCombo"));
  EXPECT_FALSE(shown("currencyTotal"));
  stepTo(t0 + 3000);
  EXPECT_TRUE(shown("currencyTotal"));
  EXPECT_TRUE(shown("acumulatedCurrency"));
  EXPECT_TRUE(back().visible());
  EXPECT_EQ(back().currentFrame(), 1);
  EXPECT_FALSE(game->TimerCurrencyGained->running());
  const double tTotal = now();
  // Within 300 ms the back button does nothing; then it takes the player to the menu.
  pressBack();
  EXPECT_TRUE(game->currencyGained->visible());
  stepTo(tTotal + 320);
  pressBack();
  EXPECT_FALSE(game->currencyGained->visible());
  EXPECT_TRUE(stepUntil([&] { return game->retryButton->visible(); }, 20));
  EXPECT_TRUE(game->currencyGained->parent() != nullptr);  // off the display at the next run
  game->beginFreshRun();
  EXPECT_EQ(game->currencyGained->parent(), nullptr);
}

TEST_F(CurrencyResults, APressWhileCountingShowsEverythingAtTheNextTickWithOnlyTheTotalSound) {
  listen();
  toRun();
  endRun(3, 4);
  const double t0 = toPanel();
  stepTo(t0 + 300);
  pressAt(400, 240);
  EXPECT_FALSE(shown("maxKills"));
  stepTo(now() + 100);
  for (const char* name : {"maxKills", "maxCombo", "currencyTotal", "acumulatedCurrency"})
    EXPECT_TRUE(shown(name)) << name;
  EXPECT_FALSE(game->chan_deathCurrencyGainStatsBreakdown.valid());
  EXPECT_TRUE(game->chan_deathCurrencyGainTotal.valid());
}

TEST_F(CurrencyResults, ThePowersWindowBalanceFollowsTheSaveWithinItsRefresh) {
  toShell(desktopDev());
  save().set("deathUpgradePoints", 1234.0);
  steps(1);
  EXPECT_EQ(moves::textChild(game->mapAndPowersMenu, "currencyText")->text, "1234");
}

}  // namespace
}  // namespace dusk::testing
