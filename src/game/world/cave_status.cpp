// The cave status of each frame: the mist and the darkness as a cave comes and goes, and the end
// of a run that sinks too deep inside the cave.

#include "game/core/game.h"

namespace dusk {

namespace {

constexpr float kCaveFloorY = 420;  // the rider's y past which the cave has swallowed it

}  // namespace

void Game::applyCaveStatus() {
  if (caveIsComingStatus == "lastCaveIsGone") {
    mist->setAlpha(mist->alpha() < 1 ? mist->alpha() + 0.015f : 1.0f);
    darkness->setVisible(true);
  } else if (caveIsComingStatus == "firstCaveIsComing") {
    mist->setAlpha(mist->alpha() > 0 ? mist->alpha() - 0.0075f : 0.0f);
  } else if (caveIsComingStatus == "pastFirstCaveEntrance") {
    if (death->y() > kCaveFloorY) endRunBy(DeathCause::CaveTooDeep);
    mist->setAlpha(mist->alpha() > 0 ? mist->alpha() - 0.0075f : 0.0f);
    darkness->setVisible(false);
  }
}

}  // namespace dusk
