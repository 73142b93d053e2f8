// The info window: the tabs opening, switching and closing it, the slide down and up frame by
// frame, the message area's texts, the hover frames, the silent slide up at a run start and the
// phone banner while the window is down.

#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class InfoWindow : public GameFixture {
 protected:
  using Tab = void (Game::*)(PointerEvent&);
  void press(Tab tab) {
    PointerEvent e;
    ((*game).*tab)(e);
  }
  // Steps until the slide has ended; the number of frames that moved the window.
  int slide() {
    Game& g = *game;
    int moves = 0;
    float y = g.trials->y();
    for (int i = 0; i < 100 && runtime->stage().hasFrameHandler("slideTrial"); ++i) {
      steps(1);
      if (g.trials->y() != y) ++moves;
      y = g.trials->y();
    }
    return moves;
  }
  std::string title() { return moves::textChild(game->trialsMessage, "trialTextMsgTitle")->text; }
  std::string text() { return moves::textChild(game->trialsMessage, "trialTextMsg")->text; }
  const char* page() {
    Game& g = *game;
    const bool t = g.trialsGrouper->visible(), m = g.playTipsWindow->visible(), c = g.creditsWindow->visible();
    if (t + m + c != 1) return "not one page";
    return t ? "trials" : m ? "medals" : "credits";
  }
};

// By the virtual clock: 28 frames down from its place above the stage, ending 3.5 px past the
// lower mark, and 25 frames up, ending 16.8 px past the upper one; a chain sound at each start.
TEST_F(InfoWindow, ATabOpensTheWindowOnItsPageAndASecondPressClosesIt) {
  toShell(desktopDev());
  Game& g = *game;
  ASSERT_NEAR(g.trials->y(), -209.65, 1e-3);
  press(&Game::showTrialsSetUp);
  EXPECT_EQ(g.trialsSlideMode, 1u);
  EXPECT_FALSE(g.chan_chain.empty());
  EXPECT_EQ(g.trialsButton->currentFrame(), 2);
  EXPECT_STREQ(page(), "trials");
  EXPECT_EQ(title(), "trials");
  EXPECT_EQ(text(), "complete trials when you restart the game");
  EXPECT_EQ(slide(), 28);
  EXPECT_EQ(g.trialsSlideMode, 2u);
  EXPECT_NEAR(g.trials->y(), 103.55, 1e-3);
  EXPECT_EQ(g.trialsButton->currentFrame(), 2);

  g.chan_chain = {};
  press(&Game::showTrialsSetUp);
  EXPECT_EQ(g.trialsSlideMode, 3u);
  EXPECT_FALSE(g.chan_chain.empty());
  EXPECT_EQ(g.trialsButton->currentFrame(), 1);
  EXPECT_EQ(slide(), 25);
  EXPECT_EQ(g.trialsSlideMode, 0u);
  EXPECT_NEAR(g.trials->y(), -226.45, 1e-3);
}

TEST_F(InfoWindow, AnotherTabSwitchesPageWithoutSlidingAndNeverReversesASlide) {
  toShell(desktopDev());
  Game& g = *game;
  press(&Game::showTrialsSetUp);
  slide();
  g.trialsHighlight->setX(50);
  // Open on the trials page: the medals tab switches page and text, and the window stays.
  press(&Game::showPlayTipsSetUp);
  EXPECT_EQ(g.trialsSlideMode, 2u);
  EXPECT_FALSE(runtime->stage().hasFrameHandler("slideTrial"));
  EXPECT_STREQ(page(), "medals");
  EXPECT_EQ(title(), "medals");
  EXPECT_EQ(text(), "unlock medals for the challenge");
  EXPECT_EQ(g.trialsHighlight->x(), -1000);
  EXPECT_FALSE(g.trialsHighlight->visible());
  EXPECT_TRUE(g.achievesHighlight->visible());
  EXPECT_EQ(g.playTips->currentFrame(), 2);
  EXPECT_EQ(g.trialsButton->currentFrame(), 1);
  // The credits page writes its own message over the medals' one.
  press(&Game::showCreditsSetUp);
  EXPECT_STREQ(page(), "credits");
  EXPECT_EQ(title(), "credits");
  EXPECT_FALSE(g.achievesHighlight->visible());
  // Its own tab closes it; a tab pressed on the way up changes the page and not the slide.
  press(&Game::showCreditsSetUp);
  EXPECT_EQ(g.trialsSlideMode, 3u);
  steps(3);
  press(&Game::showTrialsSetUp);
  EXPECT_EQ(g.trialsSlideMode, 3u);
  EXPECT_STREQ(page(), "trials");
  slide();
  EXPECT_EQ(g.trialsSlideMode, 0u);
  // The page stays through closing and opening again.
  press(&Game::showPlayTipsSetUp);
  slide();
  EXPECT_STREQ(page(), "medals");
}

// Whichever page was up before, closed or open, the message area names the page that shows:
// a page that left the area alone would sit under the last page's title.
TEST_F(InfoWindow, EveryPageIsTitledByItsOwnNameWhateverCameBefore) {
  struct Page {
    Tab tab;
    const char* name;
  };
  const Page pages[] = {{&Game::showTrialsSetUp, "trials"},
                        {&Game::showPlayTipsSetUp, "medals"},
                        {&Game::showCreditsSetUp, "credits"}};
  toShell(desktopDev());
  Game& g = *game;
  for (const Page& to : pages) {
    // From the window closed as at start-up, message area still empty.
    press(to.tab);
    EXPECT_STREQ(page(), to.name);
    EXPECT_EQ(title(), to.name) << "opened on " << to.name;
    EXPECT_FALSE(text().empty()) << to.name;
    slide();
    press(to.tab);
    slide();
    ASSERT_EQ(g.trialsSlideMode, 0u);
    for (const Page& from : pages) {
      if (&from == &to) continue;
      press(from.tab);
      slide();
      ASSERT_EQ(g.trialsSlideMode, 2u);
      press(to.tab);
      EXPECT_STREQ(page(), to.name);
      EXPECT_EQ(title(), to.name) << "from " << from.name << " to " << to.name;
      // The window is still open on `to`: its tab closes it.
      press(to.tab);
      slide();
      ASSERT_EQ(g.trialsSlideMode, 0u);
    }
    moves::textChild(g.trialsMessage, "trialTextMsgTitle")->text.clear();
    moves::textChild(g.trialsMessage, "trialTextMsg")->text.clear();
  }
}

// A selected tab ignores the pointer; the others show their hover frame and drop it again.
TEST_F(InfoWindow, TabHoverFramesLeaveTheSelectedTabAlone) {
  toShell(desktopDev());
  Game& g = *game;
  press(&Game::showPlayTipsMouseOver);
  EXPECT_EQ(g.playTips->currentFrame(), 3);
  press(&Game::showPlayTipsMouseOut);
  EXPECT_EQ(g.playTips->currentFrame(), 1);
  press(&Game::showTrialsSetUp);
  press(&Game::showTrialsMouseOver);
  EXPECT_EQ(g.trialsButton->currentFrame(), 2);
  press(&Game::showTrialsMouseOut);
  EXPECT_EQ(g.trialsButton->currentFrame(), 2);
}

// The tab's press reaches the window through the menu's wiring, and a run started with the
// window down sends it up without its chain.
TEST_F(InfoWindow, ARunStartedWithTheWindowOpenSlidesItUpSilently) {
  toShell(desktopDev());
  Game& g = *game;
  const Rect tab = g.trialsButton->boundsIn();
  runtime->deliver(InputEvent{InputEvent::Kind::Press, 0, tab.x + tab.w / 2, tab.y + tab.h / 2, 0});
  runtime->deliver(InputEvent{InputEvent::Kind::Release, 0, tab.x + tab.w / 2, tab.y + tab.h / 2, 0});
  ASSERT_EQ(g.trialsSlideMode, 1u);
  slide();
  ASSERT_EQ(g.trialsSlideMode, 2u);
  g.chan_chain = {};
  g.beginFreshRun();
  EXPECT_EQ(g.trialsSlideMode, 3u);
  EXPECT_EQ(slide(), 25);
  EXPECT_EQ(g.trialsSlideMode, 0u);
  EXPECT_TRUE(g.chan_chain.empty());
}

// On a phone the banner goes while the window is fully down and comes back once it is up.
TEST_F(InfoWindow, ThePhoneBannerHidesWhileTheWindowIsDown) {
  toShell(androidDev(), true);
  auto& adverts = static_cast<SimulatedAdverts&>(runtime->adverts());
  ASSERT_TRUE(adverts.showing());
  press(&Game::showTrialsSetUp);
  steps(20);
  EXPECT_TRUE(adverts.showing());
  slide();
  EXPECT_FALSE(adverts.showing());
  press(&Game::showTrialsSetUp);
  steps(10);
  EXPECT_FALSE(adverts.showing());
  slide();
  EXPECT_TRUE(adverts.showing());
}

}  // namespace
}  // namespace dusk::testing
