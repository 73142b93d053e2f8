// Ground contact, gravity and the leap: the rider's vertical motion, one step per frame.

#include "game/core/game.h"

namespace dusk {

void Game::groundContactAndGravity() {}
void Game::leapStep() {}
void Game::airborneForwardDrift() {}
void Game::recoverNormalTiltForward(uint32_t) {}
void Game::hideDeathSmoke() {}
void Game::attachDolls() {}
void Game::pcJUmp() {}
void Game::pcJUmpRelease() {}

}  // namespace dusk
