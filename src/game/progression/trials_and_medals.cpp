// Trials and medals: the score trials of a run, a trial completed once per program start, and a
// medal won for good.

#include "game/core/game.h"

namespace dusk {

bool Game::completeTrial(bool& done, uint32_t trial, Clip* marker) {
  if (done) return false;
  done = true;
  showTrialComplete(trial);
  marker->setVisible(false);
  return true;
}

bool Game::awardMedal(Clip* medal, uint32_t banner) {
  // A medal clip shows frame 2 once won.
  if (medal->currentFrame() != 1) return false;
  medal->gotoAndStop(2);
  showTrialComplete(banner);
  return true;
}

void Game::scoreTrials() {
  if (scoreCount < 1000) return;
  // Each doubles the running score's growth.
  if (completeTrial(trial1000get, 1, trialMarker1)) scoreIncreaseSpeed *= 2;
  if (scoreCount >= 5000 && completeTrial(trial5000get, 2, trialMarker2)) {
    scoreIncreaseSpeed *= 2;
    considerPortalMedal();
  }
  if (scoreCount >= 10000 && completeTrial(trial10000get, 3, trialMarker3)) {
    scoreIncreaseSpeed *= 2;
    considerPortalMedal();
  }
}

}  // namespace dusk
