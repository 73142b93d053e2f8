// The currency, lifeless shards: a run's kills times its best combo booked at game over, the
// balance held to its cap; the results panel that counts a run out line by line, its skip and
// its back button; and the balance shown in the powers window while the shell is up.

#include <cmath>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr uint32_t kCurrencyCap = 50000;
constexpr std::string_view kBalanceKey = "deathUpgradePoints";

// The balance a stored value stands for: a whole number of shards from 0 to the cap; anything
// else (not a number, negative, not finite) is no shards, and more than the cap is the cap.
uint32_t balanceOf(std::optional<double> stored) {
  if (!stored || !std::isfinite(*stored) || *stored < 0) return 0;
  return *stored >= kCurrencyCap ? kCurrencyCap : static_cast<uint32_t>(*stored);
}

}  // namespace

uint32_t Game::currencyBalance() const { return balanceOf(saveNumber(kBalanceKey)); }

void Game::bookRunCurrency() {
  if (!DuskSaveState) return;
  const uint64_t shards = static_cast<uint64_t>(sessionKills) * sessionMaxCombo;
  const uint64_t balance = std::min<uint64_t>(currencyBalance() + shards, kCurrencyCap);
  DuskSaveState->set(kBalanceKey, static_cast<double>(balance));
}

void Game::checkSavedProgress() {
  // A balance or a power the game cannot have written is read as its default and told once; the
  // record keeps it until the game writes that key again, with a sound value.
  const StoreValue balance = saveValue(kBalanceKey);
  const double* number = asNumber(balance);
  if (!isAbsent(balance) &&
      (!number || static_cast<double>(currencyBalance()) != *number))
    runtime_.messages().tell("The save's shard balance is not a whole number from 0 to 50000; "
                             "it counts as " + std::to_string(currencyBalance()) + ".");
  for (int power = 1; power <= 7; ++power) {
    const std::string key = "powerUp" + std::to_string(power);
    const StoreValue v = saveValue(key);
    if (!isAbsent(v) && !saveTextIs(key, "bought"))
      runtime_.messages().tell("The save holds something other than \"bought\" under \"" + key +
                               "\"; that power counts as not owned.");
  }
}

void Game::currencyViewerSetup() {
  // 1. The run's earnings before any cap, the balance after it.
  auto line = [this](std::string_view name, uint64_t n) {
    TextField* t = moves::textChild(currencyGained, name);
    moves::showNumber(t, "", n);
    if (t) t->setVisible(false);
  };
  line("maxKills", sessionKills);
  line("maxCombo", sessionMaxCombo);
  line("currencyTotal", static_cast<uint64_t>(sessionKills) * sessionMaxCombo);
  line("acumulatedCurrency", currencyBalance());
  currencyBackButton->setVisible(false);
  // 2-5.
  currencyGainedLittleTimer = 0;
  root().addChild(*currencyGained);
  currencyGained->setVisible(false);
  subscriptions_.addStageListener(PointerEventType::Press, "skipCurrency",
                               [this](PointerEvent& e) { skipCurrency(e); });
  TimerCurrencyGained->start();
}

void Game::showCurrencyGained() {
  const uint32_t mark = currencyGainedTimerMark;
  auto showText = [this](std::string_view name) {
    if (TextField* t = moves::textChild(currencyGained, name)) t->setVisible(true);
  };
  // 1. The count waits for the rider to have vanished.
  if (deathHorse->currentLabel() == "deathIsDespawned") {
    if (currencyGainedLittleTimer < 3 * mark) ++currencyGainedLittleTimer;
    if (!currencyGained->visible()) {
      // The pause controls stay above the panel.
      for (Clip* c : {currencyGained, pauseBackground, pauseGameButton, pauseText, calibratePause})
        moves::bringToTop(c);
      currencyGained->setVisible(true);
      if (mobileVersion && runtime_.adverts().isSupported()) {
        pauseGameButton->setVisible(false);
        score->setVisible(false);
        runtime_.adverts().show(AdvertPosition::Top);
      }
      bindControlNamed("currencyBackMouseOver", true);
      bindControlNamed("currencyBackMouseOut", true);
      horseSmokeKnight->setVisible(false);
      for (EnemyRecord* e : activeDeathEnemies) e->clip->setVisible(false);
    }
  }
  // 2, 3. A line a second, each with its sound.
  if (currencyGainedLittleTimer == mark) {
    showText("maxKills");
    playSound(&Game::snd_deathCurrencyGainStatsBreakdown);
  }
  if (currencyGainedLittleTimer == 2 * mark) {
    showText("maxCombo");
    playSound(&Game::snd_deathCurrencyGainStatsBreakdown);
  }
  // 4. The total, or everything at once after a skip.
  if (currencyGainedLittleTimer >= 3 * mark) {
    if (currencyGainedLittleTimer == 4 * mark) {
      showText("maxKills");
      showText("maxCombo");
    }
    TimerCurrencyGained->stop();
    showText("currencyTotal");
    showText("acumulatedCurrency");
    currencyBackButton->gotoAndStop(1);
    currencyBackButton->setVisible(true);
    playSound(&Game::snd_deathCurrencyGainTotal);
    TimerAddCurrencyBackListener->start();
  }
}

void Game::skipCurrency(PointerEvent&) {
  if (currencyGained->parent() && currencyGained->visible())
    currencyGainedLittleTimer = 4 * currencyGainedTimerMark;
}

void Game::addCurrencyBackListener() {
  TimerAddCurrencyBackListener->stop();
  bindControlNamed("currencyBack", true);
  bindControlNamed("currencyBackInterfaceButton", true);
}

void Game::currencyBack(PointerEvent&) {
  subscriptions_.removeStageListener(PointerEventType::Press, "skipCurrency");
  for (std::string_view handler : {"currencyBack", "currencyBackInterfaceButton",
                                   "currencyBackMouseOver", "currencyBackMouseOut"})
    bindControlNamed(handler, false);
  currencyGained->setVisible(false);
  TimerGoBackToShellAfterDeath->start();
}

void Game::showCurrency() {
  moves::showNumber(moves::textChild(mapAndPowersMenu, "currencyText"), "", currencyBalance());
}

}  // namespace dusk
