// The lightning cloud: the clouds of a wave come down into place; once all are down each one
// glows, strikes, and rises away as the scroll carries it off. Its bolt, once shown, ends the run
// of a rider who touches it.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {

constexpr double kHoldUntil = -85;  // from below this count the cloud no longer holds its place
constexpr double kDownAt = 20, kDescent = 2;
constexpr double kGlowFrom = 30;
constexpr double kRiseFrom = -45, kRiseTop = -20, kRise = 2;

}  // namespace

// A wave is ready once every member of its kind in the active list is in place.
bool waveInPlace(Game& g, std::string_view label) {
  for (EnemyRecord* other : g.activeDeathEnemies)
    if (other->clip->currentLabel() == label && !other->DecisionTaken) return false;
  return true;
}

void lightningStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (!(c.x() < rightEdge(g) - e.enemyXMoveSpeed && c.y() < g.fallBeacon->y())) return;
  if (e.thinkingDecision >= kHoldUntil) moveBy(c, scroll(g), 0);
  if (c.y() < kDownAt && !e.DecisionTaken)
    moveBy(c, 0, kDescent);
  else
    e.DecisionTaken = true;
  if (!g.lightningCloudsAreReadyToRock)
    g.lightningCloudsAreReadyToRock = waveInPlace(g, "lightning");
  if (!g.lightningCloudsAreReadyToRock) return;
  if (e.thinkingDecision > 0 && e.thinkingDecision < kGlowFrom) {
    Clip* cloud = childClip(e, "cloud");
    if (cloud && cloud->currentLabel() == "_idle") cloud->gotoAndPlay("_shine");
  } else if (e.thinkingDecision == 0) {
    Clip* bolt = picture(e);
    if (bolt && bolt->currentFrame() == 1) {
      bolt->gotoAndPlay(1);
      bolt->setVisible(true);
      g.playSound(eitherSound(g, &Game::snd_lightningStrike, &Game::snd_lightningStrike2));
    }
    e.thinkingDecision = -1;
  } else if (e.thinkingDecision <= kRiseFrom && c.y() > kRiseTop) {
    moveBy(c, 0, -kRise);
  }
  if (e.thinkingDecision != 0) e.thinkingDecision -= 1;
}

bool boltShown(Game&, EnemyRecord& e) {
  Clip* bolt = picture(e);
  return bolt && bolt->visible();
}

}  // namespace dusk::kinds
