// The reset panel: the menu's best-score reset and the medals page's medal reset each ask first,
// and only a yes wipes, writing the save record at once. Neither touches the balance, the powers,
// the trials or the last run's score.

#include <array>
#include <string>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr uint32_t kResetBestScore = 1;
constexpr uint32_t kResetMedals = 2;

}  // namespace

void Game::resetTheHiScore(PointerEvent&) {
  resetType = kResetBestScore;
  if (Clip* question = moves::clipChild(resetPanel, "resetPanelText")) question->gotoAndStop(1);
  resetPanel->setVisible(true);
  moves::bringToTop(resetPanel);
}

void Game::resetTheAchievements(PointerEvent&) {
  resetType = kResetMedals;
  if (Clip* question = moves::clipChild(resetPanel, "resetPanelText")) question->gotoAndStop(2);
  resetPanel->setVisible(true);
  resetAchievements->gotoAndStop(1);
  moves::bringToTop(resetPanel);
}

void Game::resetPanelChoice(PointerEvent& e) {
  const std::string_view answer = e.target ? std::string_view(e.target->name) : "";
  if (answer == "resetNo") {
    resetPanel->setVisible(false);
    return;
  }
  if (answer != "resetYes") return;  // a press on the panel's face answers nothing
  if (resetType == kResetBestScore) {
    topScore = 0;
    if (DuskSaveState) DuskSaveState->set("topScore", 0.0);
    moves::setText(youScored, "youScoredText", std::to_string(currentScore));
    moves::setText(youScored, "topScoredText", "0");
  } else if (resetType == kResetMedals) {
    const std::array<Clip*, 9> medals{achieve1, achieve2, achieve3, achieve4, achieve5,
                                      achieve6, achieve7, achieve8, achieve9};
    for (size_t i = 0; i < medals.size(); ++i) {
      medals[i]->gotoAndStop(1);
      if (DuskSaveState) DuskSaveState->set("achieve" + std::to_string(i + 1), 1.0);
    }
  } else {
    return;
  }
  flushSave();
  resetPanel->setVisible(false);
}

}  // namespace dusk
