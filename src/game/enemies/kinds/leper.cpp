// The leper: it runs away from the rider along its platform and, at the far end, drops into the
// gap, out of reach of the lance.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {
constexpr double kEdgeMargin = 45;  // how far before its platform's end it falls
constexpr double kFallSpeed = 10;
}  // namespace

void leperStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  Clip* q = platformOf(g, e);
  if (q && c.x() > q->x() + q->width() - kEdgeMargin) {
    e.isKilleable = false;
    if (Clip* p = picture(e)) p->gotoAndStop("_fall");
    moveBy(c, 0, kFallSpeed);
    // The first leper to throw itself off in a program start wins its trial.
    if (g.completeTrial(g.trialWatchLeeperSuicide, 4, g.trialMarker4)) doubleScore(g.leeperScore);
  } else if ((c.x() < rightEdge(g) || g.gameOver) && !e.enemyHit) {
    moveBy(c, g.LeperFleeSpeed, 0);
  }
}

void leperKill(Game& g, EnemyRecord& e) {
  if (!e.isKilleable) return;  // a falling leper is left alone
  e.enemyHit = true;
  playPicture(e, "_death");
  g.playSound(&Game::snd_leperdies);
  g.addScore(g.leeperScore, "null");
}

}  // namespace dusk::kinds
