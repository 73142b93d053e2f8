// The stones: a rolling stone (or a falling one, until it lands and becomes a bump in the ground),
// a bouncing stone that leaps at the rider from its landing frame, and the landed stone that trips
// the horse.

#include "game/enemies/kinds/kind_tools.h"
#include "game/enemies/kinds/kinds.h"

namespace dusk::kinds {

namespace {

constexpr double kRollHearing = 350;  // the rolling sound starts this far past the right edge

Sound Game::*landingSound(Game& g) {
  Clip* ground = activePlatform(g);
  const int frame = ground ? ground->currentFrame() : 1;
  return frame < 21   ? &Game::snd_rockstuck
         : frame < 41 ? &Game::snd_rockstuckgrass
                      : &Game::snd_rockstucksnow;
}

// The stone breaks: behind the ground, its spin and turn undone, its picture played on.
void breakStone(Game& g, EnemyRecord& e) {
  e.enemyHit = true;
  if (Clip* ground = activePlatform(g)) moves::placeBelow(e.clip.get(), ground);
  e.enemyRotationSpeed = 0;
  if (Clip* p = picture(e)) p->setRotation(0);
}

// A stone moves only while the rider is on its platform: it rolls toward the rider and spins.
// Answers the ground it rolls on, or null when it waits.
Clip* rollAndSpin(Game& g, EnemyRecord& e) {
  if (!platformActive(g, e)) return nullptr;
  Clip* ground = activePlatform(g);
  if (!ground) return nullptr;
  moveBy(*e.clip, -e.enemyXMoveSpeed, 0);
  if (Clip* p = picture(e))
    p->setRotation(static_cast<float>(p->rotation() - e.enemyRotationSpeed));
  return ground;
}

}  // namespace

void roundRockStep(Game& g, EnemyRecord& e) {
  Clip* ground = rollAndSpin(g, e);
  if (!ground) return;
  Clip& c = *e.clip;
  const double rest = ground->y() + g.stuckRock;  // where a falling stone lands
  const bool inView = c.x() < rightEdge(g);
  if (e.enemyYMoveSpeed > 0 && c.y() < rest - e.enemyYMoveSpeed && inView) {
    moveBy(c, 0, e.enemyYMoveSpeed);
    e.enemyYMoveSpeed += g.fallingRockAcceleration;
  } else if (e.enemyYMoveSpeed > 0 && e.enemyXMoveSpeed == 0 && inView) {
    // It lands and from now on is a bump in the ground, without a step of its own.
    moves::placeAbove(&c, ground);
    c.setY(static_cast<float>(rest));
    const bool snow = pictureAt(e, "snowRoundRock");
    c.gotoAndPlay("stuckRockFrameLabel");
    if (Clip* p = picture(e)) {
      p->gotoAndStop(snow ? 2 : 1);
      if (DisplayObject* dust = p->childByName("stuckRockAnimation"))
        if (Clip* anim = dust->asClip()) anim->gotoAndPlay(1);
    }
    g.playSound(landingSound(g));
  } else if (e.enemyYMoveSpeed == 0 && c.x() < rightEdge(g) + kRollHearing && e.enemyActive &&
             !e.enemyHit && g.chan_rockroll.empty()) {
    // One rolling sound a platform: the channel is emptied when the platform changes.
    g.playSound(&Game::snd_rockroll);
  }
}

void roundRockKill(Game& g, EnemyRecord& e) {
  breakStone(g, e);
  playPictureOn(e);
  g.addScore(g.stoneGroundScore, "null");
  g.stopRollingRockSound();
  g.playSound(&Game::snd_rockbreak);
}

void bouncyRockStep(Game& g, EnemyRecord& e) {
  Clip* ground = rollAndSpin(g, e);
  if (!ground) return;
  Clip& c = *e.clip;
  if (c.currentFrame() != static_cast<int>(g.bouncyRockStartFrame)) return;
  // On its landing frame: dust (not on grass), a thud, and the next arc.
  const int groundFrame = ground->currentFrame();
  if ((groundFrame < 21 || groundFrame > 41) && g.rockSmoke) {
    g.rockSmoke->setX(static_cast<float>(c.x() + g.rockSmokeDropStoneX));
    g.rockSmoke->setY(static_cast<float>(c.y() + g.rockSmokeDropStoneY));
    g.rockSmoke->gotoAndPlay(1);
  }
  g.playSound(landingSound(g));
  c.gotoAndPlay(static_cast<int>(g.bouncyRockStartFrame) + 1);
  if (groundFrame >= 41 && !e.enemyHit)
    if (Clip* p = picture(e)) p->gotoAndStop("snowRoundRock");
}

void bouncyRockKill(Game& g, EnemyRecord& e) {
  breakStone(g, e);
  e.clip->stop();  // the arc freezes where it is
  playPictureOn(e);
  g.addScore(g.stoneBounceScore, "null");
  g.playSound(&Game::snd_rockbreak);
}

bool stuckRockUnderHoof(Game& g, EnemyRecord& e) {
  DisplayObject* front = g.deathHorseHitBox->findByPath("deathHorseFrontalHitBox");
  DisplayObject* body = child(e, "mortalityBoundingBox");
  if (!front || !body || !hitTestObject(*body, *front)) return false;
  // The horse sinks in front of the stone it tripped on.
  moves::placeAbove(g.deathHorse, e.clip.get());
  return true;
}

}  // namespace dusk::kinds

namespace dusk {

void Game::stopRollingRockSound() {
  if (chan_rockroll.valid()) chan_rockroll.stop();
  chan_rockroll = ChannelRef{};
}

}  // namespace dusk
