// The ground: three recycled platform segments, the knight cycle, the jousting set and the camera
// follow.

#include "game/core/game.h"

namespace dusk {

void Game::createPlatforms() {}
double Game::getFlightBoundries() { return 0; }
void Game::verticalCameraFollow() {}
void Game::layOutFirstPlatforms(bool) {}

}  // namespace dusk
