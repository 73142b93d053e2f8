// The bot in the shell presses what a player would: the next power of the chain when the
// purchase button offers it, the newest stage the map has opened, the way out of a window
// whose price is too high, and a fresh run once that is done.

#include "app/bot_shell.h"

#include <gtest/gtest.h>

#include <vector>

namespace dusk {
namespace {

constexpr Vec2 kOpenPowers{50, 130}, kOpenMap{50, 180}, kRetry{450, 210}, kCancel{700, 60},
    kPurchase{600, 400}, kPlay{600, 420};

Vec2 iconAt(int i) {
  return Vec2{float(100 + 60 * i), 200};
}
Vec2 placeAt(int k) {
  return Vec2{float(200 + 150 * k), 250};
}

// The powers window open on its list: `owned` powers owned, the purchase button's frame given
// when a power's description is up.
ShellSight powersWindow(int owned, std::optional<int> purchaseFrame = {}) {
  ShellSight s;
  s.window = s.powersView = true;
  s.cancel = kCancel;
  for (int i = 0; i < 7; ++i) s.powers[i] = ControlSight{iconAt(i), i < owned ? 1 : 2};
  if (purchaseFrame) {
    s.tooltip = true;
    s.purchase = ControlSight{kPurchase, *purchaseFrame};
  }
  return s;
}

ShellSight mapWindow(int open, bool tooltip = false) {
  ShellSight s;
  s.window = true;
  s.cancel = kCancel;
  for (int k = 0; k < 3; ++k) s.stages[k] = ControlSight{placeAt(k), k < open ? 1 : 3};
  if (tooltip) {
    s.tooltip = true;
    s.play = ControlSight{kPlay, 1};
  }
  return s;
}

ShellSight menu() {
  ShellSight s;
  s.openPowers = kOpenPowers;
  s.openMap = kOpenMap;
  s.retry = kRetry;
  return s;
}

struct Presses {
  Runtime rt;
  std::vector<Vec2> at;
  Presses() {
    rt.setInputRecorder([this](uint64_t, const InputEvent& e) {
      if (e.kind == InputEvent::Kind::Press) at.push_back(Vec2{float(e.x), float(e.y)});
    });
  }
};

// Plays frames until the bot presses something; the place pressed, if it did within `frames`.
std::optional<Vec2> nextPress(ShellPlayer& bot, Presses& p, const ShellSight& s, int frames = 200) {
  const size_t before = p.at.size();
  for (int f = 0; f < frames && p.at.size() == before; ++f) bot.act(p.rt, s);
  if (p.at.size() == before) return std::nullopt;
  return p.at.back();
}

void expectPress(std::optional<Vec2> got, Vec2 want, const char* why) {
  ASSERT_TRUE(got) << why;
  EXPECT_EQ(got->x, want.x) << why;
  EXPECT_EQ(got->y, want.y) << why;
}

// The retry button (at the desktop the bot now and then takes the space bar instead, which
// presses nothing, and then the button).
void expectRetry(ShellPlayer& bot, Presses& p, const char* why) {
  std::optional<Vec2> next;
  for (int tries = 0; tries < 20 && !next; ++tries) next = nextPress(bot, p, menu());
  expectPress(next, kRetry, why);
}

TEST(BotInTheShell, BuysTheChainAsTheBalanceAllowsThenPicksTheNewestStageAndRides) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    RandomSource random(3);
    ShellPlayer bot(random, touch);
    Presses p;
    expectPress(nextPress(bot, p, menu()), kOpenPowers, "the menu: the powers window first");
    expectPress(nextPress(bot, p, powersWindow(1)), iconAt(1), "the next power of the chain");
    expectPress(nextPress(bot, p, powersWindow(1, 1)), kPurchase, "offered: bought");
    expectPress(nextPress(bot, p, powersWindow(1, 3)), kCancel, "bought: a step back");
    expectPress(nextPress(bot, p, powersWindow(2)), iconAt(2), "then the one after");
    expectPress(nextPress(bot, p, powersWindow(2, 2)), kCancel, "too dear: a step back");
    expectPress(nextPress(bot, p, powersWindow(2)), kCancel, "and out, not asking again");
    expectPress(nextPress(bot, p, menu()), kOpenMap, "a stage opened: the map");
    expectPress(nextPress(bot, p, mapWindow(3)), placeAt(2), "the newest stage open");
    expectPress(nextPress(bot, p, mapWindow(3, true)), kPlay, "and played");
    bot.runBegun();
    expectPress(nextPress(bot, p, menu()), kOpenPowers, "after a run: the powers again");
    expectPress(nextPress(bot, p, powersWindow(2)), iconAt(2), "the price asked again");
    expectPress(nextPress(bot, p, powersWindow(2, 2)), kCancel, "still too dear");
    expectPress(nextPress(bot, p, powersWindow(2)), kCancel, "out");
    expectRetry(bot, p, "nothing new on the map: the next run");
  }
}

// A player who comes back with stages open plays the one chosen before, until another opens.
TEST(BotInTheShell, KeepsToTheStoredStageUntilANewOneOpens) {
  RandomSource random(5);
  ShellPlayer bot(random, false);
  Presses p;
  expectPress(nextPress(bot, p, menu()), kOpenPowers, "the powers window");
  expectPress(nextPress(bot, p, powersWindow(5)), iconAt(5), "the sixth power");
  expectPress(nextPress(bot, p, powersWindow(5, 2)), kCancel, "too dear");
  expectPress(nextPress(bot, p, powersWindow(5)), kCancel, "out");
  expectRetry(bot, p, "the stored stage, not the map");
}

TEST(BotInTheShell, TheResultsAreSkippedOrWaitedForAndLeftByTheBackButton) {
  int skipped = 0, waited = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    RandomSource random(seed);
    ShellPlayer bot(random, false);
    Presses p;
    ShellSight counting;
    counting.results = true;
    counting.resultsPanel = Vec2{400, 240};
    const std::optional<Vec2> first = nextPress(bot, p, counting, 100);
    (first ? skipped : waited) += 1;
    if (first) expectPress(first, *counting.resultsPanel, "a skip presses the panel");
    EXPECT_FALSE(nextPress(bot, p, counting, 100)) << "one skip is enough";
    ShellSight counted = counting;
    counted.resultsBack = Vec2{400, 400};
    expectPress(nextPress(bot, p, counted), *counted.resultsBack, "then back to the menu");
  }
  EXPECT_GT(skipped, 0);
  EXPECT_GT(waited, 0);
}

}  // namespace
}  // namespace dusk
