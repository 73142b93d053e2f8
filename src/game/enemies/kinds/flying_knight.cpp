// The flying knight: it hovers ahead of and below the rider, now and then choosing a new distance,
// and when the rider comes close either backs off or attacks, closing in, striking and backing off
// from a thrusting lance, then hovers again. It leaves the stage only when killed.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {

constexpr double kBelowMost = 100, kBelowLeast = 80, kClimb = 2;
constexpr double kHoverFar = 270, kHoverNear = 265, kHoverIn = 2, kHoverOut = 0.4;
constexpr double kThinkFrom = 50, kRethinkFrom = 60;
// thinkingDecision is a counter while the knight hovers and a state once it has chosen. These
// marks lie far above kRethinkFrom, and the attack pair must stay the highest, since the step
// tests for >= kAttackChosen first.
constexpr double kRetreating = 888, kAttackChosen = 1000, kAttacking = 1001;
constexpr double kStrikeReach = 120, kCloseFrom = 40, kDodgeReach = 90, kDodgeEnd = 150;
constexpr double kDodgeSpeed = 4.5, kCloseSpeed = 6.5;
constexpr double kNoticeReach = 150, kRetreatChance = 0.7, kRetreatSpeed = 3, kRetreatRoom = 100;
// One more than kNoticeReach, so a knight that ends its retreat at this gap doesn't react to the
// rider again at once.
constexpr double kLoseInterest = 151;
constexpr double kNewDistanceChance = 0.5, kMostExtraDistance = 30;
constexpr double kWingSoundChance = 0.6;
constexpr double kFall = 5, kFallGrowth = 0.3;

void wingSound(Game& g, EnemyRecord& e) {
  if (!g.mustRestartKnightFlyingSound || !pictureAt(e, "playFlyingSound") || g.slowMotion) return;
  if (g.chan_knightFlight.valid()) g.chan_knightFlight.stop();
  // Each test takes a new draw, so with even draws from 0 to 1 the four sounds come with chances
  // 0.4, 0.24, 0.144 and 0.216.
  Sound Game::*sound = fresh(g) > kWingSoundChance   ? &Game::snd_knightFlight
                       : fresh(g) > kWingSoundChance ? &Game::snd_knightFlight2
                       : fresh(g) > kWingSoundChance ? &Game::snd_knightFlight3
                                                     : &Game::snd_knightFlight4;
  g.mustRestartKnightFlyingSound = false;
  g.playSound(sound).onComplete([&g] { g.restartKnightFlyingSound(); });
}

void attack(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  const double front = horseFront(g);
  // With the knight at x 500 the blow starts once the front passes 380. Moving on to kAttacking
  // keeps it from starting again every frame.
  if (e.thinkingDecision == kAttackChosen && front > c.x() - kStrikeReach) {
    e.thinkingDecision = kAttacking;
    e.attackBlocked = false;  // a new blow: the shield must stop it again
    playPicture(e, "_attack");
    g.playSound(&Game::snd_wingedKnightAttack);
  }
  if (front < c.x() - kCloseFrom) {
    const bool lanceNear = g.deathLance->currentFrame() != 1 && front > c.x() - kDodgeReach;
    // The string keeps a dodge going even when the lance is back on frame 1. At x 500 a dodge
    // begins with the front between 410 and 460, and it lasts until the gap exceeds 150.
    if (lanceNear || e.identifierString == "quickAttackingRetreat") {
      moveBy(c, kDodgeSpeed, 0);
      e.identifierString = "quickAttackingRetreat";
      if (front < c.x() - kDodgeEnd) e.identifierString = "stop";
    } else {
      moveBy(c, -kCloseSpeed, 0);
    }
  }
  // The attack ends only when the picture reaches this label. Clearing both fields returns the
  // knight to hovering with its count at 0.
  if (pictureAt(e, "_endAttack")) {
    playPicture(e, "_flight");
    e.thinkingDecision = 0;
    e.DecisionTaken = false;
  }
}

void backOffOrAttack(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  // A draw above 0.7 gives about three retreats in ten. The string holds a retreat once begun, or
  // a later frame's draw could turn it into an attack.
  if (fresh(g) > kRetreatChance || e.identifierString == "quickRetreat") {
    e.identifierString = "quickRetreat";
    e.DecisionTaken = true;
    e.thinkingDecision = kRetreating;
    auto settle = [&e] {
      e.identifierString = "nothing";
      e.thinkingDecision = 0;
      e.DecisionTaken = false;
    };
    if (c.x() < rightEdge(g) + kRetreatRoom)
      moveBy(c, kRetreatSpeed, 0);
    else
      settle();
    if (horseFront(g) < c.x() - kLoseInterest) settle();
  } else {
    e.DecisionTaken = true;
    e.thinkingDecision = kAttackChosen;
  }
}

}  // namespace

void flyingKnightStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (e.enemyHit) {
    moveBy(c, 0, kFall + e.enemyYMoveSpeed);
    e.enemyYMoveSpeed += kFallGrowth;
    return;
  }
  const double horseY = g.deathHorse->y();
  if (c.y() > horseY + kBelowMost)
    moveBy(c, 0, -kClimb);
  else if (c.y() < horseY + kBelowLeast)
    moveBy(c, 0, kClimb);
  // A retreat can run past the right edge, so a knight with a decision taken keeps stepping out
  // there. Otherwise it waits until it is in view.
  if (!(c.x() < rightEdge(g) || e.DecisionTaken)) return;
  wingSound(g, e);
  if (!e.DecisionTaken && !g.gameOver) {
    e.thinkingDecision += e.thinkingSpeed;
    const double horseX = g.deathHorse->x();
    // enemyXMoveSpeed is extra distance here, not a speed: at 12 the knight settles 277 to 282
    // ahead of the horse's x.
    if (c.x() > horseX + kHoverFar + e.enemyXMoveSpeed)
      moveBy(c, -kHoverIn, 0);
    else if (c.x() < horseX + kHoverNear + e.enemyXMoveSpeed)
      moveBy(c, kHoverOut, 0);
  }
  moveBy(c, scroll(g), 0);  // it holds its place on screen
  if (e.thinkingDecision < kThinkFrom) return;
  if (e.thinkingDecision >= kAttackChosen) {
    attack(g, e);
  } else if (e.thinkingDecision == kRetreating || horseFront(g) > c.x() - kNoticeReach) {
    backOffOrAttack(g, e);
  } else if (e.thinkingDecision >= kRethinkFrom) {
    // A new distance leaves the count standing, so the draw repeats next frame until one of 0.5 or
    // less sets the count to 0.
    if (fresh(g) > kNewDistanceChance)
      e.enemyXMoveSpeed = kMostExtraDistance * fresh(g);
    else
      e.thinkingDecision = 0;
  }
}

void flyingKnightKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  DisplayObject* head = child(e, "knightHeadShot");
  if (head && hitTestObject(*g.deathsGrip, *head)) {
    playPicture(e, "_headshot");
    g.playSound(&Game::snd_wingedKnightDeathCritical);
    g.addScore(g.flyingKnightScoreCritical, "flyingKnightCritical");
  } else {
    playPicture(e, "_death");
    g.playSound(&Game::snd_wingedKnightDeathNormal);
    g.addScore(g.flyingKnightScore, "null");
  }
  g.playSound(&Game::snd_wingedKnightHit);
  // Spawning and the knights' cycle go on.
  g.flyingDuelWithKnight = false;
  g.flyingDuelNoPlatforms = false;
  g.activateSlowMotion();
  g.considerPortalMedal();
}

// The rules table gives this kind no body test, so its touch ends the run only while the picture
// is at this label.
bool flyingKnightStrikes(Game&, EnemyRecord& e) {
  return pictureAt(e, "_attackHit");
}

}  // namespace dusk::kinds
