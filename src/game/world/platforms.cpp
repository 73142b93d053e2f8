// The ground: three recycled platform segments, the knight cycle, the jousting set and the camera
// follow. Each segment is moved behind the newest one once it has left the stage on the left.

#include <cmath>

#include "game/core/game.h"
#include "game/world/ground_kind.h"

namespace dusk {

namespace {

// The segment placed just before segment k: 2 before 0, 0 before 1, 1 before 2.
constexpr uint32_t predecessorOf(uint32_t k) { return (k + 2) % 3; }

}  // namespace

void Game::createPlatforms() {
  if (landScapeArray.size() < 3) return;
  // Active segment: the first one under the horse's front; in a gap the old one stays.
  const float front = deathHorse->x() + deathHorse->width();
  for (uint32_t k = 0; k < 3; ++k) {
    const Clip& seg = *landScapeArray[k].clip;
    if (seg.x() > front || front > seg.x() + seg.width()) continue;
    activeLandscape = k;
    const uint32_t pred = predecessorOf(k);
    if (lastActivePlatform == pred) {
      PlatformSegment& behind = landScapeArray[pred];
      behind.nextPlatform = pred;
      behind.nextPlatformPreviousOne = predecessorOf(pred);
      behind.nextPlatformCreated = false;
      lastActivePlatform = k;
      stopRollingRockSound();
    }
    break;
  }
  // The grass hides the hooves, so the horse stands lower in it.
  if (const auto kind = groundKindOfFrame(landScapeArray[activeLandscape].clip->currentFrame()))
    deathToPlatformModifier = *kind == GroundKind::Grass ? grassGroundModifier : normalGroundModifier;

  for (uint32_t i = 0; i < 3; ++i) {
    PlatformSegment& seg = landScapeArray[i];
    if (seg.clip->x() + seg.clip->width() < 0 && !seg.nextPlatformCreated) recyclePlatform(i);
  }
  runCavePass();
}

void Game::recyclePlatform(uint32_t index) {
  RandomSource& random = runtime_.random();
  auto r = [&random] { return random.next(); };
  PlatformSegment& fresh = landScapeArray[index];
  const PlatformSegment& prevSeg = landScapeArray[fresh.nextPlatformPreviousOne % 3];
  Clip& clip = *fresh.clip;
  const Clip& prev = *prevSeg.clip;

  // 1.
  fresh.nextPlatformCreated = true;
  stopGoatIdleSounds = false;
  // 2. The knight cycle pauses during a flying duel and while lightning is locked out.
  if (!flyingDuelWithKnight && allowLightningCloudSpawn) {
    fresh.platformCount = prevSeg.platformCount + 1;
    ++platformsAfterCave;
    ++platformsUntilMountain;
  } else {
    fresh.platformCount = prevSeg.platformCount;
  }
  // 3. A finished cycle moves on to the next ground kind.
  if (fresh.platformCount > static_cast<int32_t>(platformsUntilKnightAppears)) {
    fresh.platformCount = 0;
    platformType = (platformType + 1) % 3;
    if (!saveTextIs("stageSelected", "stage2") && (saveTextIs("stageSelected", "stage3") ||
                                                   saveTextIs("stageSelected", "stage1")) &&
        currentEnemiesPerPlatform < enemiesPerPlatform)
      ++currentEnemiesPerPlatform;
  }
  // 4. Height: never more than three rises or three drops in a row.
  const bool dropWanted = goingUpCounter >= 3 || r() > 0.5;
  if (dropWanted && goingDownCounter < 3) {
    clip.setY(static_cast<float>(prev.y() + landScapeMaxNextPlatformMinVariation +
                                 landScapeMaxNextPlatformMaxVariationDOWN * r()));
    goingUpCounter = 0;
    goingDownCounter += 1;
  } else {
    clip.setY(static_cast<float>(prev.y() - landScapeMaxNextPlatformMinVariation -
                                 landScapeMaxNextPlatformMaxVariationUP * r()));
    goingUpCounter += 1;
    goingDownCounter = 0;
  }
  // 5. Size: two big ones after a small one, then perhaps a third big or a medium, then small.
  const int kindBase = static_cast<int>(platformType % 3) * 20;
  const int tillSmall = static_cast<int>(platformsTillsSmallOne);
  const int inARow = static_cast<int>(bigPlatformsInARow);
  bool sized = false;
  if (r() >= smallerPlatformChance && inARow < tillSmall + static_cast<int>(std::trunc(2 * r()))) {
    clip.gotoAndStop(kindBase + 13 + static_cast<int>(std::trunc(6 * r())));
    fresh.nextPlatformIsSmall = false;
    ++bigPlatformsInARow;
    sized = true;
  }
  if (!sized && r() >= 0.5 && inARow < tillSmall + static_cast<int>(std::trunc(2 * r()))) {
    clip.gotoAndStop(kindBase + 5 + static_cast<int>(std::trunc(6 * r())));
    fresh.nextPlatformIsSmall = true;
    ++bigPlatformsInARow;
    sized = true;
  }
  if (!sized) {
    const int smallFrame = platformType % 3 == 0 ? 2 + static_cast<int>(std::trunc(3 * r()))
                                                 : kindBase + 1 + static_cast<int>(std::trunc(4 * r()));
    clip.gotoAndStop(smallFrame);
    fresh.nextPlatformIsSmall = true;
    bigPlatformsInARow = 0;
  }
  // 6.
  jumpHighToLowModifier = clip.y() > prev.y() ? toU32(clip.y() - prev.y()) : 0;
  easyPlatforms = killedFirstKnight ? 1 : 2;
  // 7. The gap: past the whole cave right after one begins, else by speed and drop.
  if (bigCavernActive && !caveXPlatformOffsetUsed && !bigCaveArray.empty()) {
    clip.setX(static_cast<float>(prev.x() + prev.width() +
                                 (caveSize + 1.0) * bigCaveArray[0].clip->width() + 400 +
                                 400 * r()));
    caveXPlatformOffsetUsed = true;
    clip.setY(prev.y());
  } else {
    const double v = deathHorseCurrentSpeed;
    const double r1 = r();
    const double r2 = r();
    const double gap = (jumpHighToLowModifier + landScapeMinX + landScapeHorseSpeedX * r1 * v +
                        landScapeHorseSpeedMinX * v + landScapeXvariation * r2) /
                       easyPlatforms;
    clip.setX(static_cast<float>(prev.x() + prev.width() + gap));
  }
  // 8. The last platform of a cycle is the jousting ground.
  if (fresh.platformCount == static_cast<int32_t>(platformsUntilKnightAppears)) {
    fresh.isAKnightPlatform = true;
    clip.gotoAndStop(kindBase + 20);
    joustFlags->setX(clip.x() + 200);
    joustFlags->setY(clip.y() + 15.1f);
    joustTent->setX(clip.x() + clip.width() - 150);
    joustTent->setY(clip.y() + 59.75f);
    joustFlags->setVisible(true);
    joustTent->setVisible(true);
  } else {
    fresh.isAKnightPlatform = false;
  }
  // 9.
  fresh.createdEnemies = false;
  // 10. Scenery behind big ordinary platforms of stages 2 and 3.
  if (index < landscapeBackgroundMountainArray.size()) {
    BackgroundPiece& piece = landscapeBackgroundMountainArray[index];
    piece.nextMountainHasHighGround = false;
    piece.bgType = "none";
    if ((saveTextIs("stageSelected", "stage2") || saveTextIs("stageSelected", "stage3")) &&
        (r() > 0.7 || platformsUntilMountain >= 5) && !fresh.nextPlatformIsSmall &&
        fresh.platformCount < 8)
      dressBackgroundPiece(index);
  }
  // 11.
  checkCaveStart(index);
}

double Game::getFlightBoundries() const {
  if (landScapeArray.empty()) return 0;
  return landScapeArray[activeLandscape % landScapeArray.size()].clip->y() -
         static_cast<double>(deathToPlatformModifier) + 10;
}

void Game::verticalCameraFollow() {
  if (gameOver || landScapeArray.size() < 3) return;
  const double a = landScapeArray[activeLandscape % 3].clip->y();
  const double f = tiltGeneralModifier != 0 ? tiltGeneralModifier : 1;
  auto moveWorld = [this](float dy) {
    for (PlatformSegment& seg : landScapeArray) seg.clip->setY(seg.clip->y() + dy);
    for (BackgroundPiece& piece : landscapeBackgroundMountainArray)
      piece.clip->setY(piece.clip->y() + dy);
    for (Clip* c : {joustTent, joustFlags, rockSmoke, horseSmokeDeath}) c->setY(c->y() + dy);
    for (EnemyRecord* e : activeDeathEnemies)
      if (e->enemyActive && e->applyTilt) e->clip->setY(e->clip->y() + dy);
  };
  const bool rising = gravityPull < 0 && !deathIsGrounded;
  const bool platformHigh =
      !deathHorseBumpingPlatform &&
      (a < landScapeMinTopnHeight || (deathIsFlying && a < landScapeMinTopnHeightFlying));
  if (rising || platformHigh) {
    const auto dy = static_cast<float>(tiltCameraSpeedDown / f);
    moveWorld(dy);
    // Trees ahead of the view would be placed too low; only those on screen follow.
    for (Clip* tree : {paralaxtree1, paralaxtree2})
      if (tree->x() < stageRightLimitBeacon->x()) tree->setY(tree->y() + dy);
    if ((deathIsGrounded || deathIsFlying) && flightDirection >= 0)
      deathHorse->setY(deathHorse->y() + dy);
  } else if ((a > landScapeMinHeight && gravityPull > 0 && !deathIsFlying) ||
             (deathIsFlying && a > landScapeMinHeightFlying)) {
    const auto dy = static_cast<float>(tiltCameraSpeedUp / f);
    moveWorld(-dy);
    if (deathHorse->y() > deathHorseUpBoundry && flightDirection <= 0)
      deathHorse->setY(deathHorse->y() - dy);
  }
}

void Game::layOutFirstPlatforms(bool tutorial) {
  if (landScapeArray.size() < 3) return;
  const float startX = deathStartBeacon->x();
  const float startY = deathStartBeacon->y();
  Clip& p0 = *landScapeArray[0].clip;
  Clip& p1 = *landScapeArray[1].clip;
  Clip& p2 = *landScapeArray[2].clip;
  for (PlatformSegment& seg : landScapeArray) {
    seg.clip->setVisible(true);
    seg.isAKnightPlatform = false;
  }
  for (uint32_t k = 0; k < 3; ++k) landScapeArray[k].nextPlatformPreviousOne = predecessorOf(k);
  // The tutorial's ground is fixed; its long last segment holds the first tree.
  p0.gotoAndStop(tutorial ? 19 : 15);
  p0.setX(startX - (tutorial ? 250.0f : 300.0f));
  p0.setY(199);
  p1.gotoAndStop(tutorial ? 10 : 2 + static_cast<int>(std::trunc(runtime_.random().next() * 3)));
  p1.setX(p0.x() + p0.width() + 40);
  p1.setY(startY + 40);
  p2.gotoAndStop(tutorial ? 1 : 4);
  p2.setX(p1.x() + p1.width() + 50);
  p2.setY(startY + (tutorial ? 30.0f : 20.0f));
  for (PlatformSegment& seg : landScapeArray) {
    seg.createdEnemies = true;
    seg.platformCount = 0;
  }
}

}  // namespace dusk
