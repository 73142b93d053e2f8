// The control table: what start-up wires in each build, what the menu takes off with it, and the
// shared body of the button-frame handlers.

#include "game/core/control_table.h"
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

}  // namespace
}  // namespace dusk::testing
