// The archer, who aims at the rider and looses one arrow that flies on even after the archer has
// died, and the straight arrow, which flies in level at the rider's height.

#include <cmath>

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {

constexpr double kLooseInside = 20;  // the archer counts once this far inside the right edge
constexpr double kPatience = 30;     // the count at which it looses anyway
constexpr double kLooseReach = 300;  // or when the horse comes this close
constexpr double kArrowSpeed = 7;
constexpr double kArrowHeight = 60;  // below the horse's origin
constexpr double kGone = -20;

}  // namespace

void archerStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  Clip* top = pictureChild(e, "top");
  DisplayObject* arrow = child(e, "enemyWeapon");
  if (c.x() > horseFront(g) && !e.enemyHit && top && pictureAt(e, "_aim") &&
      top->currentLabel() == "_aim") {
    const auto aim = static_cast<float>(aimAtRider(g, c));
    top->setRotation(aim);
    if (e.enemyXMoveSpeed == 0 && arrow) arrow->setRotation(aim);  // still on the string
  }
  if (c.x() >= rightEdge(g) - kLooseInside) return;
  e.thinkingDecision += e.thinkingSpeed;
  if (e.enemyXMoveSpeed == 0 &&
      (e.thinkingDecision >= kPatience || g.deathHorse->x() > c.x() - kLooseReach)) {
    if (top) top->gotoAndPlay("_fire");
    if (arrow && arrow->asClip()) arrow->asClip()->gotoAndPlay("_flight");
    const double angle = fromDegrees(g, top ? top->rotation() : 0);
    e.enemyXMoveSpeed = std::cos(angle);
    e.enemyYMoveSpeed = std::sin(angle);
    g.playSound(&Game::snd_bowShot);
  } else if (!e.attackBlocked) {
    if (arrow && arrow->x() + c.x() > 0)
      moveBy(*arrow, -kArrowSpeed * e.enemyXMoveSpeed, -kArrowSpeed * e.enemyYMoveSpeed);
  } else if (arrow) {
    moveBy(*arrow, scroll(g), 0);  // it rides along on the shield
  }
}

void archerKill(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  playPicture(e, "_death");
  g.playSound(&Game::snd_archerDeath);
  g.addScore(g.archerScore, "null");
}

void straightArrowStep(Game& g, EnemyRecord& e) {
  Clip& c = *e.clip;
  if (e.enemyHit) {
    // Destroyed on the shield: it stays there until its breaking ends.
    if (!pictureAt(e, "arrowHitEnd")) moveBy(c, scroll(g), 0);
    return;
  }
  if (!platformActive(g, e)) return;
  moveBy(c, -e.enemyXMoveSpeed, 0);
  if (e.enemyYMoveSpeed == 0 && (g.deathIsFlying || g.deathIsGrounded || c.x() < kGone)) {
    // It takes the rider's height once.
    e.enemyYMoveSpeed = 1;
    c.setY(static_cast<float>(g.deathHorse->y() + kArrowHeight));
    g.playSound(eitherSound(g, &Game::snd_arrow, &Game::snd_arrow2));
  }
}

void straightArrowKill(Game&, EnemyRecord& e) {
  e.enemyHit = true;
  playPicture(e, "_hit");
}

}  // namespace dusk::kinds
