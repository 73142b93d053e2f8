// The two mercenaries. The dual-wielding one walks or stands until the rider comes close, then
// dashes at it or, with the rider high above, leaps up at it and comes down slashing; only its
// inner hit area takes the lance. The lancer stands, aims its lance at the rider and thrusts.

#include <array>
#include <string_view>

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {

constexpr double kEngageReach = 290;
constexpr double kLeapHeight = 124;  // the rider this far above it makes it leap
constexpr double kInView = 30;
constexpr double kWalkChance = 0.7;
constexpr double kWalkEnd = 160;  // it stops walking this far into its platform
constexpr double kFallGrowth = 0.3, kSlashFallGrowth = 0.25;
constexpr double kLandTop = 15, kLandBottom = 50, kLanded = 40;
constexpr double kClimbStep = 3, kClimbMost = 40;
constexpr double kTumble = 5, kTumbleDrift = 1.1, kTumbleGrowth = 0.3;

struct WeaponSpot {
  std::string_view label;
  float x, y;
};
// Where the weapon box sits inside the mercenary for each stroke of its picture.
constexpr std::array<WeaponSpot, 4> kStrokes{{{"_attackUnleashed1", -6.25f, -26.8f},
                                              {"_attackUnleashed2", -24.25f, -38.8f},
                                              {"_upLoop", 43.75f, -62},
                                              {"_airAttack", 38.75f, -76.15f}}};
constexpr WeaponSpot kDash{"_attack", -6, -26};

void placeWeapon(EnemyRecord& e, float x, float y) {
  if (DisplayObject* w = child(e, "enemyWeapon")) {
    w->setX(x);
    w->setY(y);
  }
}

void dualWieldEngaged(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  const double horseY = g.deathHorse->y();
  if (!e.DecisionTaken) {
    e.DecisionTaken = true;
    if (c.y() - horseY >= kLeapHeight) {
      playPicture(e, "_jump");
      e.identifierString = "jumpAttack";
      g.playSound(&Game::snd_dualWieldJumpAttack);
    } else {
      placeWeapon(e, kDash.x, kDash.y);
      playPicture(e, kDash.label);
      g.playSound(&Game::snd_dualWieldDashAttack);
    }
  }
  if (pictureAt(e, "_downLoop")) {
    e.identifierString = "goingDown";
    e.enemyXMoveSpeed += kFallGrowth;
    moveBy(c, 0, e.enemyXMoveSpeed);
  }
  if (e.identifierString == "goingDown") {
    Clip* q = platformOf(g, e);
    const double ground = q ? q->y() : c.y();
    if (c.y() > ground - kLandTop && c.y() <= ground + kLandBottom) {
      if (Clip* p = picture(e)) p->gotoAndStop("_airAttack");
      e.enemyXMoveSpeed += kSlashFallGrowth;
      moveBy(c, 0, e.enemyXMoveSpeed);
      if (c.y() > ground + kLanded) {
        if (Clip* p = picture(e)) p->gotoAndStop("_jump");
        c.setY(static_cast<float>(ground + kLandTop));
        e.identifierString = "landed";
      }
    }
  }
  if (e.identifierString == "jumpAttack" && c.y() - horseY >= kLeapHeight &&
      e.enemyYMoveSpeed < kClimbMost) {
    moveBy(c, -kClimbStep, -kClimbStep);
    e.enemyYMoveSpeed += kClimbStep;
  }
  for (const WeaponSpot& stroke : kStrokes)
    if (pictureAt(e, stroke.label)) placeWeapon(e, stroke.x, stroke.y);
}

}  // namespace

void dualWieldStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (e.enemyHit) {
    if (pictureAt(e, "_airDeath")) {
      moveBy(c, kTumbleDrift, kTumble + e.enemyXMoveSpeed);
      e.enemyXMoveSpeed += kTumbleGrowth;
    }
    return;
  }
  if (g.deathHorse->x() > c.x() - kEngageReach) {
    dualWieldEngaged(g, e);
    return;
  }
  if (c.x() >= rightEdge(g) + kInView) return;
  if (e.identifierString != "standStill" && e.identifierString != "karatekaWalk")
    e.identifierString = fresh(g) > kWalkChance ? "karatekaWalk" : "standStill";
  if (e.identifierString != "karatekaWalk") return;
  moveBy(c, -1, 0);
  if (!pictureAt(e, "_walk")) playPicture(e, "_walk");
  Clip* q = platformOf(g, e);
  if (q && c.x() < q->x() + kWalkEnd) {
    e.identifierString = "standStill";
    if (Clip* p = picture(e)) p->gotoAndStop(1);
  }
}

void dualWieldKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  const bool inTheAir = e.identifierString == "goingDown" || e.identifierString == "jumpAttack";
  playPicture(e, inTheAir ? "_airDeath" : "_death1");
  g.playSound(&Game::snd_dualWieldDeath);
  g.addScore(g.dualWieldMercScore, "null");
}

bool dualWieldStrikes(Game&, EnemyRecord& e) {
  for (const WeaponSpot& stroke : kStrokes)
    if (pictureAt(e, stroke.label)) return true;
  return false;
}

namespace {
constexpr double kLancerReach = 240;
constexpr double kAimLimit = 27.75;  // once the aim reaches this far down it stays
}  // namespace

void lancerStep(Game& g, EnemyRecord& e) {
  if (e.enemyHit) return;
  Clip& c = *e.clip;
  Clip* aim = pictureChild(e, "lancerTopAim");
  if (!e.DecisionTaken && aim && aim->rotation() < kAimLimit) {
    const auto angle = static_cast<float>(aimAtRider(g, c));
    aim->setRotation(angle);
    e.enemyRotationSpeed = angle;
  }
  if (g.deathHorse->x() <= c.x() - kLancerReach) return;
  auto turnTheLance = [&e] {
    const auto angle = static_cast<float>(e.enemyRotationSpeed);
    if (Clip* thrust = pictureChild(e, "lancerTopAttack")) thrust->setRotation(angle);
    if (DisplayObject* w = child(e, "enemyWeapon")) w->setRotation(angle);
  };
  if (e.DecisionTaken) {
    turnTheLance();
    return;
  }
  // The thrust: its arm is turned on its first frame before it plays.
  e.DecisionTaken = true;
  Clip* p = picture(e);
  if (p) p->gotoAndStop("_attack");
  turnTheLance();
  if (p) p->gotoAndPlay("_attack");
  g.playSound(&Game::snd_lanceAttack);
}

void lancerKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  playPicture(e, "_death1");
  g.playSound(&Game::snd_lancerDeath);
  g.addScore(g.lancerMercScore, "null");
}

bool lancerStrikes(Game&, EnemyRecord& e) {
  return pictureAt(e, "lanceFullThrust");
}

}  // namespace dusk::kinds
