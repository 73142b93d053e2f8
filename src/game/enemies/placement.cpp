// Enemy placement: a ground platform is filled as its left end nears the view. A jousting
// platform gets its knight; an ordinary one gives each resting instance of the pool one attempt
// per free slot: the spawn director names a kind, the placement table (placement_kinds.cpp)
// sets it up, and a kind that would crowd another is cancelled.

#include "game/core/display_moves.h"
#include "game/core/game.h"
#include "game/core/list_position.h"
#include "game/enemies/placement_kinds.h"
#include "game/world/ground_kind.h"

namespace dusk {

namespace {

bool needsHold(const Game& g, uint32_t needs, const GroundSlot& p) {
  auto lacks = [needs](PlacementNeed n) { return (needs & n) != 0; };
  if (lacks(kNoLeper) && g.leperDetected) return false;
  if (lacks(kNoStraightArrow) && g.straightArrowDetected) return false;
  if (lacks(kNoArcher) && g.archerDetected) return false;
  if (lacks(kNoFallingStone) && g.stuckRockDetected) return false;
  if (lacks(kNoHuman) && g.humanWithoutLeperDiseaseDetected) return false;
  if (lacks(kBigPlatform) && p.segment.nextPlatformIsSmall) return false;
  return true;
}

// The kinds that may stand close to others: they keep to their own places (ledges, the sky,
// the platform's far end) or move on at once.
bool needsRoom(const EnemyRecord& e) {
  const std::string& label = e.clip->currentLabel();
  for (std::string_view free :
       {"lightning", "goat", "peasant", "flyingKnight", "straightArrow", "leper"})
    if (label == free) return false;
  return e.identifierString != "bouncy";
}

}  // namespace

bool Game::isBouncingStone(const EnemyRecord& enemy) const {
  const auto frame = static_cast<uint32_t>(enemy.clip->currentFrame());
  return frame >= bouncyRockStartFrame && frame <= bouncyRockEndFrame;
}

void Game::createEnemies(uint32_t platformIndex) {
  if (platformIndex >= landScapeArray.size()) return;
  PlatformSegment& segment = landScapeArray[platformIndex];
  Clip& ground = *segment.clip;
  const auto kind = groundKindOfFrame(ground.currentFrame());
  const bool grass = kind == GroundKind::Grass;
  if (segment.isAKnightPlatform) {
    placeJoustingKnight(segment);
    return;
  }

  static_cast<PlatformPlacementState&>(*this) = {};
  platformTypeShiftY = grass ? toU32(7.5) : 0;
  currentPlatformIndex = toU32(ground.parent() ? ground.parent()->getChildIndex(ground) : 0);
  decideEnemiesModifier = "undecided";

  GroundSlot slot{
      platformIndex, segment,    nullptr,        {},
      ground.x(),    ground.y(), ground.width(), static_cast<double>(platformTypeShiftY)};
  if (platformIndex < landscapeBackgroundMountainArray.size()) {
    slot.piece = &landscapeBackgroundMountainArray[platformIndex];
    const size_t first = size_t{platformIndex} * maxMountainAccessories;
    if (first + maxMountainAccessories <= landScapeMountainAccessoryArray.size())
      slot.accessories =
          std::span(landScapeMountainAccessoryArray).subspan(first, maxMountainAccessories);
  }

  for (EnemyRecord& enemy : deathEnemiesArray) {
    if (enemy.enemyActive || currentEnemiesSpawned >= currentEnemiesPerPlatform ||
        flyingDuelWithKnight)
      continue;
    enemyCheckForSpawn = true;
    decideEnemies("expansion1", platformIndex);
    startLightningWave(segment);
    const PlacementRule* rule = nullptr;
    for (const PlacementRule& candidate : groundPlacementRules()) {
      if (!candidate.answer.empty() && candidate.answer != decideEnemiesChoice) continue;
      if (!needsHold(*this, candidate.needs, slot)) continue;
      if (candidate.alsoNeeds && !candidate.alsoNeeds(*this, slot)) continue;
      rule = &candidate;
      break;
    }
    if (!rule || !rule->place(*this, enemy, slot)) {
      cancelAttempt(enemy);
      continue;
    }
    if (needsRoom(enemy)) {
      for (const EnemyRecord* other : activeDeathEnemies)
        if (std::abs(other->clip->x() - enemy.clip->x()) < 105) {
          cancelAttempt(enemy);
          break;
        }
      if (!enemyCheckForSpawn) continue;
    }
    activateOnGround(enemy, slot, kind == GroundKind::Snow, grass);
  }
}

void Game::cancelAttempt(EnemyRecord& enemy) {
  enemyCheckForSpawn = false;
  initializeDeathsEnemiesVariables(enemy);
}

// A wave of one or two clouds, when lightning is drawn where it may strike: never on the last
// platforms before a joust, nor while a cave is under way.
void Game::startLightningWave(const PlatformSegment& segment) {
  if (lightningCloudConsecutiveAttacks != 0 || !allowLightningCloudSpawn ||
      decideEnemiesChoice != art::foeKindRow(art::FoeKind::Lightning).spawnTag || bigCavernActive ||
      segment.platformCount >= static_cast<int32_t>(platformsUntilKnightAppears) - 1)
    return;
  lightningCloudConsecutiveAttacks = toU32(1 + nearestHalfUp(runtime_.random().next()));
  allowLightningCloudSpawn = false;
  sortOutArray.assign({1, 2, 3});
  lastLightningTimer = 0;
}

void Game::activateOnGround(EnemyRecord& enemy, const GroundSlot& slot, bool snow, bool grass) {
  activateEnemy(enemy, slot.segment.nextPlatform);
  Clip& ground = *slot.segment.clip;
  moves::placeAbove(enemy.clip.get(), &ground);
  ++currentEnemiesSpawned;
  const std::string& label = enemy.clip->currentLabel();
  const bool stone = label == "roundRockEnemy" || isBouncingStone(enemy);
  if (snow) {
    Clip* pic = moves::clipChild(enemy.clip.get(), "mortalityGraphic");
    if (pic && stone) pic->gotoAndStop("snowRoundRock");
    if (pic && label == "treeEnemy") pic->gotoAndStop("snowTree");
  }
  // In front of rock and snow (the arrow nearest, then stones, the rest, trees); behind grass.
  platformHierarchyShift = grass ? hierarchyTopDisplay + 1 : 0;
  const int front = static_cast<int>(currentPlatformIndex) + static_cast<int>(hierarchyTopDisplay) -
                    static_cast<int>(platformHierarchyShift);
  if (label == "goat") {
    if (slot.piece) moves::placeAbove(enemy.clip.get(), slot.piece->clip.get());
  } else if (label == "lightning") {
    moves::moveToDepth(enemy.clip.get(), static_cast<int>(currentPlatformIndex));
  } else {
    const int behind = label == "straightArrow" ? 0 : stone ? 1 : label == "treeEnemy" ? 3 : 2;
    moves::moveToDepth(enemy.clip.get(), front - behind);
  }
}

void Game::placeJoustingKnight(PlatformSegment& segment) {
  for (EnemyRecord& knight : deathEnemiesArray) {
    if (knight.enemyActive) continue;
    Clip& clip = *knight.clip;
    clip.gotoAndStop("knight");
    if (Clip* pic = moves::clipChild(&clip, "mortalityGraphic")) pic->gotoAndPlay(1);
    for (std::string_view part : {"enemyWeapon", "knightHeadShot"})
      if (DisplayObject* o = clip.childByName(part)) o->setVisible(false);
    knight.applyTilt = false;
    // The tent stands 150 px before the platform's far end; the knight's height comes with the
    // duel.
    clip.setX(joustTent->x() - 25);
    knight.hasAttackWeapon = true;
    knight.enemyXMoveSpeed =
        knightRunForwardSpeedMin + knightRunForwardSpeedMax * runtime_.random().next();
    knight.enemyHit = false;
    knightIsHit = false;  // a duel is on
    activateEnemy(knight, segment.nextPlatform);
    moves::placeBelow(&clip, joustFlags);
    return;
  }
}

}  // namespace dusk
