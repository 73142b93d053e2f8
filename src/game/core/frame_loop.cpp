// The one per-frame handler of a run, its fifteen steps in a fixed order, and the developer
// build's frame counter.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

void Game::runGameLoop() {
  // 1. Clouds drift back to their resting place after the tutorial.
  clouds->setX(static_cast<float>(clouds->x() + tutorialCaseSpeed));
  if (clouds->x() < 400) {
    tutorialCaseSpeed = 0;
    clouds->setX(400);
  }
  // 2. The lance turns back towards level when not thrusting.
  if (deathLance->currentFrame() == 1) {
    if (deathLance->rotation() > 25)
      deathLance->setRotation(deathLance->rotation() - 3);
    else if (deathLance->rotation() < -9)
      deathLance->setRotation(deathLance->rotation() + 3);
  }
  // 3. The touch buttons fade once the player knows them.
  if (scoreCount > 500 && blockButton->alpha() > 0.5f) {
    blockButton->setAlpha(blockButton->alpha() - 0.001f);
    jumpButton->setAlpha(jumpButton->alpha() - 0.001f);
  }
  // 4.
  shieldCountdown();
  // 5. The drop-down attack shows only while falling or changing back from the dragon.
  if (Clip* dropdown = moves::clipChild(deathHorse, "dropdownAttack")) {
    const std::string& label = deathHorse->currentLabel();
    if (label == "_morphout" || label == "_morphoutEnd" || label == "_fall" ||
        label == "_fallLastSeconds") {
      if (!deathTouchesGroundAfterFlightCancel && powerBought(4)) dropdown->setVisible(true);
    } else {
      dropdown->setVisible(false);
    }
  }
  // 6, 7.
  flightControl();
  attachDolls();
  // 8. Lance fade-in after the spawn.
  if (deathLance->alpha() < 1) deathLance->setAlpha(deathLance->alpha() + 0.024f);
  // 9. Cave status.
  applyCaveStatus();
  // 10, 11.
  groundContactAndGravity();
  leapStep();
  // 12. After a bump the world stands still while the horse falls.
  if (!deathHorseBumpingPlatform) {
    scoreTrials();
    if (!gameOver) {
      scoreCount += scoreIncreaseSpeed;
      moves::showWhole(scoreText, scoreCount);
      showStandingCombo();
    }
    additionalBackGroundScrollSpeed = deathHorseCurrentSpeed / backGroundScrollRatioToDeathSpeed;
    if (!gameOver) scrollWorld();
    recycleBackgroundLayers();
    // Jousting platform.
    joustingPlatformStep();
    if (!gameOver) {
      deathHorse->setX(static_cast<float>(deathStartBeacon->x() + deathTiltsForwardModifier));
      if (deathHorseCurrentSpeed < deathHorseCurrentTopSpeed) {
        // Until the lance has first touched a foe the horse keeps its starting pace.
        if (deathHorseCurrentSpeed + deathHoreAcceleration > deathHorseCurrentTopSpeed)
          deathHorseCurrentSpeed = deathHorseCurrentTopSpeed;
        else if (tutorialComplete4)
          deathHorseCurrentSpeed += deathHoreAcceleration;
      } else if (deathHorseCurrentSpeed > deathHorseCurrentTopSpeed) {
        deathHorseCurrentSpeed -= deathHoreAcceleration;
      }
    }
    createPlatforms();
  }
  // 13, 14.
  tiltGeneralModifier = deathIsFlying ? tiltFlightModifier : 1;
  if (!gameOver) verticalCameraFollow();
  // 15. The enemy walk, in list order. The sweep after each turn may take entries out; the
  // walk then goes on with the entry that follows the one whose turn it was.
  for (enemyWalkAt_ = 0; enemyWalkAt_ < static_cast<int32_t>(activeDeathEnemies.size());
       ++enemyWalkAt_) {
    const uint32_t i = static_cast<uint32_t>(enemyWalkAt_);
    if (activeDeathEnemies[i]->enemyActive) {
      enemyStep(i);
      enemyHazards(i);
    }
    if (i < activeDeathEnemies.size()) lanceTest(i);
    checkBrokenCombo();
  }
  enemyWalkAt_ = -1;
}

void Game::scrollWorld() {
  const float v = static_cast<float>(deathHorseCurrentSpeed);
  auto left = [v](DisplayObject* o) { o->setX(o->x() - v); };
  for (PlatformSegment& seg : landScapeArray) left(seg.clip.get());
  for (BackgroundPiece& piece : landscapeBackgroundMountainArray) left(piece.clip.get());
  // A platform whose left end reaches the strip just past the right edge gets its enemies.
  const float right = stageRightLimitBeacon->x();
  for (uint32_t i = 0; i < landScapeArray.size(); ++i) {
    PlatformSegment& seg = landScapeArray[i];
    if (seg.clip->x() < right + 150 && seg.clip->x() > right && !seg.createdEnemies) {
      seg.createdEnemies = true;
      createEnemies(i);
    }
  }
  left(joustTent);
  left(joustFlags);
  left(caveParalax);
  for (CaveSegment& cave : bigCaveArray) left(cave.clip.get());
  left(rockSmoke);
  for (EnemyRecord* e : activeDeathEnemies)
    if (e->enemyActive) left(e->clip.get());
  scrollBackgroundLayers();
}

void Game::countFPS() {
  ++ticks;
  const double now = runtime_.clock().now();
  const double elapsed = now - lastFrame;
  if (elapsed < 1000) return;
  framesPerSecond = ticks / elapsed * 1000;
  ticks = 0;
  lastFrame = now;
  char buf[48] = "fps: ";
  const auto res = std::to_chars(buf + 5, buf + sizeof buf, framesPerSecond);
  fpsCounter->text.assign(buf, res.ptr);
}

}  // namespace dusk
