// The goat on its mountain ledge: it bleats now and then until one is in view, and tumbles off
// the mountain when struck.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {
constexpr double kBleatReach = 400;  // a goat this far past the right edge may start the bleats
constexpr double kTumble = 5, kTumbleGrowth = 0.3, kTumbleDrift = 2;
}  // namespace

void goatStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (c.x() < rightEdge(g)) g.stopGoatIdleSounds = true;
  if (e.enemyHit) {
    moveBy(c, kTumbleDrift, kTumble + e.enemyYMoveSpeed);
    e.enemyYMoveSpeed += kTumbleGrowth;
  } else if (c.x() < rightEdge(g) + kBleatReach && !g.TimerGoatIdle->running() &&
             !g.stopGoatIdleSounds) {
    g.TimerGoatIdle->start();
  }
}

void goatKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  playPicture(e, "_death");
  g.addScore(g.goatScore, "null");
  g.playSound(eitherSound(g, &Game::snd_goatDeath1, &Game::snd_goatDeath2));
  // It tumbles down over the ground it stood behind.
  moves::placeAbove(e.clip.get(), activePlatform(g));
  g.considerPortalMedal();
}

}  // namespace dusk::kinds
