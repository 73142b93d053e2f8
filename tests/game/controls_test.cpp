// The control table: what start-up wires in each build, what the menu takes off with it, and the
// shared body of the button-frame handlers.

#include "game/core/control_table.h"
#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class Controls : public GameFixture {
 protected:
  // Takes one build through three states in order: as started, after menuHandlers(false), and
  // after menuHandlers(true). Each check relies on the listeners the previous step left behind.
  void expectWiring(BuildConfig config);
};

// A row without an object listens on the stage. Otherwise the row holds a pointer to a Game
// member, resolved against this game, and that member must not be null.
DisplayObject& objectOf(Game& g, Runtime& rt, const ControlRow& row) {
  if (!row.object) return rt.stage();
  return *(g.*row.object);
}

void Controls::expectWiring(BuildConfig config) {
  toShell(config);
  Game& g = *game;
  const bool pc = g.PCRelease;
  // Rows outside these three cases must have no listener, so the comparison below catches surplus
  // wiring as well as missing wiring.
  auto wired = [&](const ControlRow& row) {
    return row.wiring == Wiring::Start || (row.wiring == Wiring::Desktop && pc) ||
           (row.wiring == Wiring::KeyboardAndMouse && !g.mobileVersion);
  };
  for (const ControlRow& row : controlTable())
    EXPECT_EQ(objectOf(g, *runtime, row).hasListener(row.event, row.handler), wired(row))
        << row.handler << (pc ? " on the desktop" : " on a phone");
  g.menuHandlers(false);
  for (const ControlRow& row : controlTable()) {
    // A row wired at Start with InMenu::Desktop loses its listener here on the desktop but keeps
    // it on a phone. A row that was never wired must still be absent.
    const bool menus = row.inMenu == InMenu::Yes || (row.inMenu == InMenu::Desktop && pc);
    EXPECT_EQ(objectOf(g, *runtime, row).hasListener(row.event, row.handler), wired(row) && !menus)
        << row.handler << (pc ? " on the desktop" : " on a phone");
  }
  g.menuHandlers(true);
  EXPECT_TRUE(g.retryButton->hasListener(PointerEventType::Release, "clickToRetry"));
}

TEST_F(Controls, TheDesktopWiresItsRowsAndTheMenuTakesOffItsOwnWithTheHovers) {
  expectWiring(desktopDev());
}

TEST_F(Controls, APhoneWiresNoDesktopRowAndKeepsItsHoversInRuns) {
  expectWiring(androidDev());
}

TEST_F(Controls, ButtonFrameHandlersShowTheirFrameOnTheirClip) {
  toShell(desktopDev());
  Game& g = *game;
  struct Case {
    Clip* listened;
    PointerEventType type;
    Clip* shown;
    int frame;
  };
  // Cases share one game, and each expects a different frame from the case before it on the same
  // clip, so a handler that does nothing fails.
  const Case cases[] = {
      {g.howToBeginGame, PointerEventType::Press, g.playButtonState, 2},
      {g.howToBeginGame, PointerEventType::Over, g.playButtonState, 3},
      {g.howToBeginGame, PointerEventType::Out, g.playButtonState, 1},
      {g.retryButton, PointerEventType::Over, g.retryButton, 3},
      {g.retryButton, PointerEventType::Press, g.retryButton, 2},
      {g.retryButton, PointerEventType::Out, g.retryButton, 1},
      // The touch buttons look held down while a finger is on them.
      {g.jumpButton, PointerEventType::TouchBegin, g.jumpButton, 2},
      {g.jumpButton, PointerEventType::TouchEnd, g.jumpButton, 1},
      {g.blockButton, PointerEventType::TouchBegin, g.blockButton, 2},
      {g.blockButton, PointerEventType::TouchEnd, g.blockButton, 1},
  };
  for (const Case& c : cases) {
    PointerEvent e;
    e.type = c.type;
    // The event is built by hand without a position, so both targets are set to the listening
    // clip, which may differ from the clip whose frame changes.
    e.target = e.currentTarget = c.listened;
    c.listened->dispatchHere(e);
    EXPECT_EQ(c.shown->currentFrame(), c.frame) << c.shown->name << " after " << int(c.type);
  }
}

// Every row answers its event: one that only listened would leave its button looking dead.
TEST(ControlTable, EveryRowActsOrShowsAFrame) {
  for (const ControlRow& row : controlTable())
    EXPECT_TRUE(row.operation || row.frame.clip) << row.handler;
}

// The push buttons of the shell, each on the screen where the player meets it, with the clip
// that shows its frames (the begin control and the map's play button show them on a child).
enum class Screen { FirstMenu, Menu, MapWindow, MedalsPage };
struct PushButton {
  const char* name;
  Screen screen;
  bool desktopOnly;
  Clip* (*button)(Game&);
  Clip* (*shown)(Game&);
};
Clip* itself(Game&) {
  return nullptr;
}
const PushButton kPushButtons[] = {
    {"howToBeginGame", Screen::FirstMenu, false, [](Game& g) { return g.howToBeginGame; },
     [](Game& g) { return g.playButtonState; }},
    {"retryButton", Screen::Menu, false, [](Game& g) { return g.retryButton; }, itself},
    {"openPowersMenu", Screen::Menu, false, [](Game& g) { return g.openPowersMenu; }, itself},
    {"openMapMenu", Screen::Menu, false, [](Game& g) { return g.openMapMenu; }, itself},
    {"sendScore", Screen::Menu, true, [](Game& g) { return g.sendScore; }, itself},
    {"viewScore", Screen::Menu, true, [](Game& g) { return g.viewScore; }, itself},
    {"cancelButton", Screen::MapWindow, false, [](Game& g) { return g.cancelButton; }, itself},
    {"playMapLocationButton", Screen::MapWindow, false,
     [](Game& g) { return g.playMapLocationButton; },
     [](Game& g) { return moves::clipChild(g.playMapLocationButton, "playUnlocker"); }},
    {"resetAchievements", Screen::MedalsPage, false, [](Game& g) { return g.resetAchievements; },
     itself},
};

// Whether `inner` is `outer` or lies inside it.
bool within(const DisplayObject& outer, const DisplayObject* inner) {
  for (; inner; inner = inner->parent())
    if (inner == &outer) return true;
  return false;
}

// The shell driven by the pointer alone, as a player would: moves, presses and releases on the
// stage, reaching the buttons through their hit areas.
class PointerPlay : public GameFixture {
 protected:
  Vec2 centreOf(const DisplayObject& o) {
    const Rect r = o.boundsIn();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void moveTo(Vec2 p) { runtime->deliver(InputEvent{InputEvent::Kind::Move, 0, p.x, p.y, 0}); }
  void deliverAt(InputEvent::Kind kind, Vec2 p) {
    runtime->deliver(InputEvent{kind, 0, p.x, p.y, 0});
  }
  void click(const DisplayObject& o) {
    const Vec2 c = centreOf(o);
    moveTo(c);
    deliverAt(InputEvent::Kind::Press, c);
    deliverAt(InputEvent::Kind::Release, c);
  }

  // Brings up the screen: the first menu is there after the intro; the menu after a run ended;
  // the map window with the first stage chosen; the info window down on the medals page.
  void reach(Screen screen) {
    Game& g = *game;
    switch (screen) {
      case Screen::FirstMenu:
        return;
      case Screen::Menu:
        click(*g.howToBeginGame);
        ASSERT_FALSE(g.gameOver);
        steps(3);
        g.doTheGameOver("_ban_default");
        throughResults();
        ASSERT_TRUE(stepUntil([&] { return g.retryButton->visible(); }, 400));
        return;
      case Screen::MapWindow:
        click(*g.openMapMenu);
        ASSERT_TRUE(g.mapAndPowersMenu->visible());
        click(*moves::clipChild(g.mapMenu, "mapLocation1"));
        ASSERT_TRUE(g.playMapLocationButton->visible());
        return;
      case Screen::MedalsPage:
        // Out of the map window, step by step as its cancel button goes.
        click(*g.cancelButton);
        click(*g.cancelButton);
        ASSERT_FALSE(g.mapAndPowersMenu->visible());
        click(*g.playTips);
        ASSERT_TRUE(stepUntil([&] { return g.trialsSlideMode == 2; }, 100));
        return;
    }
  }

  // Over, press, and off the button before letting go, which cancels the press: frames 3, 2, 1.
  void expectFrames(const PushButton& b, Vec2 away) {
    Game& g = *game;
    Clip* button = b.button(g);
    ASSERT_NE(button, nullptr) << b.name;
    Clip* shown = b.shown(g) ? b.shown(g) : button;
    ASSERT_NE(shown, nullptr) << b.name;
    const Vec2 c = centreOf(*button);
    ASSERT_TRUE(within(*button, runtime->stage().hitTarget(c.x, c.y))) << b.name << " is covered";
    ASSERT_FALSE(within(*button, runtime->stage().hitTarget(away.x, away.y))) << b.name;
    EXPECT_EQ(shown->currentFrame(), 1) << b.name << " at rest";
    moveTo(c);
    EXPECT_EQ(shown->currentFrame(), 3) << b.name << " under the pointer";
    deliverAt(InputEvent::Kind::Press, c);
    EXPECT_EQ(shown->currentFrame(), 2) << b.name << " pressed";
    moveTo(away);
    EXPECT_EQ(shown->currentFrame(), 1) << b.name << " left";
  }

  void expectEveryButton(BuildConfig config) {
    toShell(config);
    const Vec2 away{300, 470};  // the bottom of the backdrop, clear of every control
    for (Screen screen : {Screen::FirstMenu, Screen::Menu, Screen::MapWindow, Screen::MedalsPage}) {
      reach(screen);
      if (HasFatalFailure()) return;
      moveTo(away);
      for (const PushButton& b : kPushButtons)
        if (b.screen == screen && (game->PCRelease || !b.desktopOnly)) expectFrames(b, away);
    }
  }
};

TEST_F(PointerPlay, EveryPushButtonShowsItsFramesUnderThePointerOnTheDesktop) {
  expectEveryButton(desktopDev());
}

TEST_F(PointerPlay, EveryPushButtonShowsItsFramesUnderThePointerOnAPhone) {
  expectEveryButton(androidDev());
}

// The score buttons do nothing but show their frames: a release on one puts it back at rest.
TEST_F(PointerPlay, AScoreButtonsReleaseLeavesItAtRest) {
  toShell(desktopDev());
  reach(Screen::Menu);
  for (Clip* b : {game->sendScore, game->viewScore}) {
    const Vec2 c = centreOf(*b);
    moveTo(c);
    deliverAt(InputEvent::Kind::Press, c);
    ASSERT_EQ(b->currentFrame(), 2) << b->name;
    deliverAt(InputEvent::Kind::Release, c);
    EXPECT_EQ(b->currentFrame(), 1) << b->name;
    EXPECT_TRUE(game->gameOver);
  }
}

// The store buttons: live with their page set, faded and without the hand cursor without it,
// in the same place either way, a press landing on them and opening only a set page.
TEST_F(PointerPlay, AStoreButtonIsFadedAndInertUntilItsPageIsSet) {
  struct Case {
    const char* ios;
    const char* android;
  };
  const Case cases[] = {
      {"", ""},
      {"https://stores.example/ios/dusklope", ""},
      {"", "https://stores.example/android/dusklope"},
      {"https://stores.example/ios/dusklope", "https://stores.example/android/dusklope"}};
  Rect placedIos{}, placedAndroid{};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ios) + " / " + c.android);
    game.reset();
    backend.reset();
    runtime.reset();
    settings.iosStorePage = c.ios;
    settings.androidStorePage = c.android;
    toShell(desktopDev());
    Game& g = *game;
    if (&c == &cases[0]) {
      placedIos = g.appStore->boundsIn();
      placedAndroid = g.androidMarket->boundsIn();
    }
    struct Link {
      Clip* button;
      std::string address;
      Rect placed;
    };
    for (const Link& link :
         {Link{g.appStore, c.ios, placedIos}, Link{g.androidMarket, c.android, placedAndroid}}) {
      const bool live = !link.address.empty();
      const Rect r = link.button->boundsIn();
      EXPECT_EQ(r.x, link.placed.x);
      EXPECT_EQ(r.y, link.placed.y);
      EXPECT_EQ(r.w, link.placed.w);
      EXPECT_EQ(r.h, link.placed.h);
      EXPECT_TRUE(link.button->visible());
      EXPECT_EQ(link.button->alpha() == 1, live)
          << link.button->name << " alpha " << link.button->alpha();
      EXPECT_GT(link.button->alpha(), 0) << link.button->name;
      const Vec2 at = centreOf(*link.button);
      ASSERT_TRUE(within(*link.button, runtime->stage().hitTarget(at.x, at.y)))
          << link.button->name;
      moveTo(at);
      EXPECT_EQ(runtime->stage().handCursor(), live) << link.button->name;
      const size_t opened = runtime->services().openedUrls().size();
      deliverAt(InputEvent::Kind::Press, at);
      deliverAt(InputEvent::Kind::Release, at);
      ASSERT_EQ(runtime->services().openedUrls().size(), opened + (live ? 1 : 0))
          << link.button->name;
      if (live) {
        EXPECT_EQ(runtime->services().openedUrls().back(), link.address);
      }
      moveTo({300, 470});
    }
    // The menu after a run keeps the look that start-up gave.
    reach(Screen::Menu);
    EXPECT_EQ(g.appStore->alpha() == 1, *c.ios != 0);
    EXPECT_EQ(g.androidMarket->alpha() == 1, *c.android != 0);
  }
}

}  // namespace
}  // namespace dusk::testing
