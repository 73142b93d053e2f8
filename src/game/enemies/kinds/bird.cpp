// The bird: it flies at the rider once in view and drops when struck.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {
constexpr double kInView = 30;  // it starts flying this far past the right edge
constexpr double kDropSpeed = 10;
constexpr double kFromAbove = 25;  // the lance this far above the bird wins the trial
}  // namespace

void birdStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (e.enemyHit)
    moveBy(c, 0, kDropSpeed);
  else if (c.x() < rightEdge(g) + kInView)
    moveBy(c, -e.enemyXMoveSpeed, 0);
}

void birdKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  playPicture(e, "_death");
  g.addScore(g.flyingEnemyScore, "null");
  g.playSound(&Game::snd_bird_dies);
  if (g.deathLance->y() + kFromAbove < e.clip->y() &&
      g.completeTrial(g.trialKillBirdFromAbove, 6, g.trialMarker6))
    doubleScore(g.flyingEnemyScore);
}

}  // namespace dusk::kinds
