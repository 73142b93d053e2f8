// The cave status of each frame: the mist and the darkness as a cave comes and goes, and the end
// of a run that sinks too deep inside the cave.

#include <algorithm>

#include "game/core/game.h"

namespace dusk {

namespace {

constexpr float kCaveFloorY = 420;  // the rider's y past which the cave has swallowed it
// The mist thins as a cave comes and thickens again after it, held within 0..1.
constexpr float kMistFalls = 0.0075f, kMistRises = 0.015f;

}  // namespace

void Game::applyCaveStatus() {
  if (caveIsComingStatus == "lastCaveIsGone") {
    mist->setAlpha(std::min(1.0f, mist->alpha() + kMistRises));
    darkness->setVisible(true);
  } else if (caveIsComingStatus == "firstCaveIsComing") {
    mist->setAlpha(std::max(0.0f, mist->alpha() - kMistFalls));
  } else if (caveIsComingStatus == "pastFirstCaveEntrance") {
    if (death->y() > kCaveFloorY) endRunBy(DeathCause::CaveTooDeep);
    mist->setAlpha(std::max(0.0f, mist->alpha() - kMistFalls));
    darkness->setVisible(false);
  }
}

}  // namespace dusk
