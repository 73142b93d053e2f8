// The reset panel: the best score and the medals, each wiped only on a yes, and nothing else
// with them.

#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

// Drives the menu's two reset buttons and the yes/no panel against a seeded save, so that a wiped
// value can be told from one that was never there.
class ResetPanel : public GameFixture {
 protected:
  // The save is seeded before the shell starts, because the game loads its best score and medals
  // from it. The last score and the trial flag are set afterwards on the running game, to show
  // later that a reset leaves them alone.
  void toMenu() {
    seedSave({{"firstStartUp", std::string("false")},
              {"topScore", 500.0},
              {"achieve1", 2.0},
              {"achieve3", 2.0},
              {"achieve9", 2.0},
              {"powerUp1", std::string("bought")},
              {"deathUpgradePoints", 300.0}});
    toShell(desktopDev());
    game->showMenu();
    game->currentScore = 120;  // the last run's
    game->trial1000get = true;
  }
  void clickCentre(DisplayObject& obj) {
    const Rect r = obj.boundsIn();
    pressAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  void answer(const char* name) { clickCentre(*game->resetPanel->childByName(name)); }
  // A missing field gives a marker text, so the comparison fails with a readable message instead
  // of a null access.
  std::string shown(const char* name) {
    TextField* t = moves::textChild(game->youScored, name);
    return t ? t->text : "<missing>";
  }
  // Takes n from 1 to 9 without a check. The list is built on each call because its pointers
  // belong to the current game, which the tests replace.
  int medalFrame(int n) {
    Clip* medals[] = {game->achieve1, game->achieve2, game->achieve3, game->achieve4, game->achieve5,
                      game->achieve6, game->achieve7, game->achieve8, game->achieve9};
    return medals[n - 1]->currentFrame();
  }
};

// Runs all four pairs of reset kind and answer, each on a new game.
TEST_F(ResetPanel, EachResetAsksFirstAndOnlyAYesWipesItsOwnRecord) {
  for (bool medals : {false, true}) {
    for (bool yes : {false, true}) {
      SCOPED_TRACE(std::string(medals ? "medals" : "best score") + (yes ? ", yes" : ", no"));
      // Empties the save folder so that a record wiped in one pass cannot reach the next.
      std::filesystem::remove_all(folder_);
      std::filesystem::create_directories(folder_);
      toMenu();
      Game& g = *game;
      ASSERT_EQ(g.topScore, 500u);
      ASSERT_EQ(medalFrame(3), 2);
      PointerEvent e;
      if (medals) {
        // Puts the button on its pressed frame first, so the return to frame 1 checked below is a
        // real change.
        g.resetAchievements->gotoAndStop(2);
        g.resetTheAchievements(e);
        EXPECT_EQ(g.resetAchievements->currentFrame(), 1);
      } else {
        clickCentre(*g.resetHiScore);
      }
      EXPECT_EQ(g.resetType, medals ? 2u : 1u);
      ASSERT_TRUE(g.resetPanel->visible());
      EXPECT_EQ(moves::clipChild(g.resetPanel, "resetPanelText")->currentFrame(), medals ? 2 : 1);
      const Container& parent = *g.resetPanel->parent();
      // The panel has to be the last child of its parent, which draws it above its siblings and
      // lets it take the presses.
      EXPECT_EQ(parent.getChildIndex(*g.resetPanel), parent.numChildren() - 1);

      // A press on the panel's face answers nothing.
      clickCentre(*moves::clipChild(g.resetPanel, "resetPanelText"));
      EXPECT_TRUE(g.resetPanel->visible());

      answer(yes ? "resetYes" : "resetNo");
      EXPECT_FALSE(g.resetPanel->visible());
      // At most one of the two is true. For the best score with yes, bestGone is true and the
      // score falls from 500 to 0 while the medals stay on frame 2; with no, both are false and
      // nothing moves.
      const bool bestGone = yes && !medals, medalsGone = yes && medals;
      EXPECT_EQ(g.topScore, bestGone ? 0u : 500u);
      // The fallback of -1 tells a missing entry from a stored 0: the reset has to write the zero,
      // not drop the entry.
      EXPECT_EQ(g.saveNumber("topScore").value_or(-1), bestGone ? 0 : 500);
      if (bestGone) {
        // The menu's text changes at once, without reopening, and the last run's 120 stays beside
        // it.
        EXPECT_EQ(shown("topScoredText"), "0");
        EXPECT_EQ(shown("youScoredText"), "120");
      }
      // These are the medals seeded as won. A reset stores 1 for them, matching the frame of a
      // medal not won.
      for (int m : {1, 3, 9}) {
        EXPECT_EQ(medalFrame(m), medalsGone ? 1 : 2) << m;
        if (medalsGone) {
          EXPECT_EQ(g.saveNumber("achieve" + std::to_string(m)).value_or(-1), 1) << m;
        }
      }
      // Untouched by either: the balance, the powers, the trials and the last score.
      EXPECT_EQ(g.saveNumber("deathUpgradePoints").value_or(-1), 300);
      EXPECT_TRUE(g.saveTextIs("powerUp1", "bought"));
      EXPECT_TRUE(g.trial1000get);
      EXPECT_EQ(g.currentScore, 120u);
      game.reset();
      backend.reset();
      runtime.reset();
    }
  }
}

// With the best score at 0, a run of 40 beats it, although it would have been far below the old
// 500. The best score in memory and the new-best flag both have to follow.
TEST_F(ResetPanel, AfterTheBestScoreResetAnyScoredRunIsTheNewBest) {
  toMenu();
  clickCentre(*game->resetHiScore);
  answer("resetYes");
  ASSERT_EQ(game->topScore, 0u);
  clickCentre(*game->retryButton);
  ASSERT_FALSE(game->gameOver);
  game->scoreCount = 40;
  game->doTheGameOver("_ban_default");
  EXPECT_EQ(game->topScore, 40u);
  EXPECT_TRUE(game->sendNewHiScore);
}

TEST_F(ResetPanel, TheResetButtonsShowTheirHoverAndPressFrames) {
  toMenu();
  Clip& best = *game->resetHiScore;
  Clip& medals = *game->resetAchievements;
  // Sends the event straight to the clip with target and currentTarget both set, so no hit testing
  // is involved.
  auto send = [](Clip& c, PointerEventType type) {
    PointerEvent e;
    e.type = type;
    e.target = e.currentTarget = &c;
    c.dispatchHere(e);
  };
  send(best, PointerEventType::Over);
  EXPECT_EQ(best.currentFrame(), 2);
  send(best, PointerEventType::Out);
  EXPECT_EQ(best.currentFrame(), 1);
  // The two buttons number their frames differently: hover is frame 2 on the best-score button but
  // frame 3 here, where frame 2 is the press.
  send(medals, PointerEventType::Over);
  EXPECT_EQ(medals.currentFrame(), 3);
  send(medals, PointerEventType::Press);
  EXPECT_EQ(medals.currentFrame(), 2);
  send(medals, PointerEventType::Out);
  EXPECT_EQ(medals.currentFrame(), 1);
}

}  // namespace
}  // namespace dusk::testing
