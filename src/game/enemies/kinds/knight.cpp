// The jousting knight: waits on every jousting platform and duels the rider, with the dust of the
// duel while the rider is on its platform. Struck by a rider who has landed since the last flight
// it dies and the duel slows time; struck from the dragon form it still dies, and dishonours the
// rider.

#include "game/core/game.h"
#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"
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

namespace dusk::kinds {

namespace {

constexpr float kDustX = 15, kDustY = -30;
constexpr double kChargeFrom = 30;  // the charge starts this far into the jousting platform
constexpr double kChargeSlack = 5;
constexpr float kDustRise = 0.01f, kDustFull = 0.6f;

// The knight's height on its platform by the platform's kind.
double saddleHeight(uint32_t platformType) {
  return platformType == 0 ? 13 : platformType == 2 ? 20.5 : 13.5;
}

bool headHit(Game& g, EnemyRecord& e) {
  DisplayObject* head = child(e, "knightHeadShot");
  return head && hitTestObject(*g.deathsGrip, *head);
}

}  // namespace

void knightStep(Game& g, EnemyRecord& e) {
  if (!g.isDeathAtKnightPlatform() || !platformActive(g, e)) return;
  Clip& c = *e.clip;
  Clip* q = platformOf(g, e);
  Clip* ground = activePlatform(g);
  if (!q || !ground) return;
  g.horseSmokeKnight->setX(c.x() + kDustX);
  g.horseSmokeKnight->setY(c.y() + kDustY);
  c.setY(static_cast<float>(q->y() + saddleHeight(g.platformType)));
  if (!e.enemyHit) {
    // The rider charges.
    const double target = g.deathTiltsForwardAgainstKnight;
    const bool onTheField = g.deathHorse->x() > ground->x() + kChargeFrom;
    if (g.deathTiltsForwardModifier < target) {
      if (onTheField) g.deathTiltsForwardModifier += g.deathTiltForwardSpeed;
    } else if (g.deathTiltsForwardModifier > target + kChargeSlack && onTheField) {
      g.deathTiltsForwardModifier -= 2 * g.deathTiltForwardSpeed;
    }
    Clip& dust = *g.horseSmokeDeath;
    if (dust.alpha() < 0) dust.setAlpha(0);
    if (dust.alpha() < kDustFull) dust.setAlpha(dust.alpha() + kDustRise);
  } else if (c.x() < -10 || c.x() > rightEdge(g)) {
    g.recoverNormalTiltForward(2);
    g.hideDeathSmoke();
  }
  // Its charge carries on after it is hit.
  moveBy(c, -e.enemyXMoveSpeed, 0);
  g.horseSmokeKnight->setVisible(true);
}

void knightKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  const bool head = headHit(g, e);
  if (!g.deathTouchesGroundAfterFlightCancel) {
    // Struck from the dragon form, or before landing since: no honour, no points.
    playPicture(e, head ? "_death1" : "_death2");
    g.playSound(&Game::snd_knight_dies1);
    g.endRunBy(DeathCause::DishonouredDuel);
    return;
  }
  g.clearPreventSpawn();
  g.killedFirstKnight = true;
  g.knightIsHit = true;
  if (head) {
    playPicture(e, "_death1");
    g.addScore(g.KnightScoreCritical, "horseKnightCritical");
  } else {
    playPicture(e, "_death2");
    g.addScore(g.KnightScore, "null");
  }
  g.playSound(&Game::snd_knight_dies1);
  ++g.knightKillCount;
  g.activateSlowMotion();
  // Struck in mid-jump: the aerial trial.
  if (!g.deathIsGrounded && !g.deathIsFlying &&
      g.completeTrial(g.trialAerialKnightKill, 7, g.trialMarker7)) {
    doubleScore(g.KnightScore);
    doubleScore(g.KnightScoreCritical);
  }
}

}  // namespace dusk::kinds
