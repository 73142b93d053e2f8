// The jousting knight: waits on every jousting platform and duels the rider, with the dust of the
// duel while the rider is on its platform. Its rules row stays empty until the foes' behaviour
// is built.

#include "game/core/game.h"
#include "game/world/ground_kind.h"

namespace dusk {

bool Game::isDeathAtKnightPlatform() {
  if (activeLandscape >= landScapeArray.size()) return false;
  return isJoustingFrame(landScapeArray[activeLandscape].clip->currentFrame());
}

void Game::joustingPlatformStep() {
  deathHorseCurrentTopSpeed = deathHorseTopSpeed;
  if (isDeathAtKnightPlatform() && !knightIsHit) {
    // A duel is on: the dust rises from where it lies in the dust clips for this ground.
    if (horseSmokeDeath->currentLabel() == "fadingDeathSmoke") {
      const auto ground = groundKindOfFrame(landScapeArray[activeLandscape].clip->currentFrame());
      const int from = ground == GroundKind::Rock ? 1 : ground == GroundKind::Grass ? 26 : 46;
      horseSmokeDeath->gotoAndPlay(from);
      horseSmokeKnight->gotoAndPlay(from);
    }
  } else {
    horseSmokeDeath->gotoAndStop("fadingDeathSmoke");
    hideDeathSmoke();
    airborneForwardDrift();
    recoverNormalTiltForward(1);
  }
}

}  // namespace dusk
