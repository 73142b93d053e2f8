// Enemy placement in a cave segment as it nears the view: the mouth's teeth over the entrance
// and the exit, the ceiling stones of a falling wave, ore and archers on plain walls, and bats
// in any slot that nothing else takes. The cave bag names a kind per slot; the cave's own rules
// decide what stands.

#include <cmath>
#include <span>

#include "game/core/display_moves.h"
#include "game/core/game.h"
#include "game/core/list_position.h"

namespace dusk {

namespace {

using moves::clipChild;

constexpr uint32_t kWalledBeforeExit = 4;  // no falling wave starts this near the exit
constexpr double kJawBase = 20, kJawStep = 40;
constexpr double kStoneBase = 130, kStoneStep = 64;
constexpr double kStoneWarn = 90, kStoneInterval = 60;
constexpr double kOreRoomX = 150, kOreRoomY = 100;   // from any foe in play
constexpr double kLedgeRoomX = 100, kLedgeRoomY = 55;  // from any standing point
constexpr uint32_t kMostBats = 3;

struct CaveSlot {
  uint32_t index;
  Clip& segment;
  const Clip* lowerLeft;
  const Clip* upperRight;
  std::span<MountainAccessory> accessories;
};

double r(Game& g) { return g.runtime().random().next(); }

Clip* picture(EnemyRecord& e) { return clipChild(e.clip.get(), "mortalityGraphic"); }

void at(EnemyRecord& e, double x, double y) {
  e.clip->setX(static_cast<float>(x));
  e.clip->setY(static_cast<float>(y));
}

bool onFrame(Clip& segment, std::string_view tile, int frame) {
  const Clip* c = clipChild(&segment, tile);
  return c && c->currentFrame() == frame;
}

// A random point of the segment's marker box, in stage pixels.
void inMarkerBox(Game& g, EnemyRecord& e, const CaveSlot& k) {
  const double llx = k.lowerLeft ? k.lowerLeft->x() : 0, lly = k.lowerLeft ? k.lowerLeft->y() : 0;
  const double urx = k.upperRight ? k.upperRight->x() : 0, ury = k.upperRight ? k.upperRight->y() : 0;
  const double x = k.segment.x() + llx + (urx - llx) * r(g);
  at(e, x, k.segment.y() + lly - (lly - ury) * r(g));
}

void placeMouth(Game& g, EnemyRecord& e, const CaveSlot& k) {
  e.clip->gotoAndStop("caveEntrance");
  Clip* pic = picture(e);
  if (pic) pic->gotoAndStop(1);
  e.clip->setY(0);
  Clip* upper = clipChild(pic, "topCaveEntrance");
  Clip* lower = clipChild(pic, "bottomCaveEntrance");
  for (Clip* box : {clipChild(upper, "specificBox1"), clipChild(lower, "specificBox2")})
    if (box) box->setVisible(false);
  e.isKilleable = false;
  // The teeth part 40, 80 or 120 px wider than at rest.
  const double raise = kJawBase + kJawStep * nearestHalfUp(r(g));
  if (upper) upper->setY(static_cast<float>(g.saveCaveEntranceTopY - raise));
  const double lowerBy = kJawBase + kJawStep * nearestHalfUp(r(g));
  if (lower) lower->setY(static_cast<float>(g.saveCaveEntranceBottomY + lowerBy));
  if (onFrame(k.segment, "firstCaveTile", 1)) {
    e.clip->setScaleX(1);
    e.clip->setX(k.segment.x());
    g.caveIsComingStatus = "firstCaveIsComing";
  } else {
    e.clip->setScaleX(-1);
    e.clip->setX(k.segment.x() + k.segment.width() + e.clip->width() / 1.5f - 100);
  }
  g.currentEnemiesSpawned = g.currentEnemiesPerPlatform;  // the mouth is alone in its segment
}

void placeFallingStone(Game& g, EnemyRecord& e, const CaveSlot& k) {
  e.clip->gotoAndStop("fallingRockCave");
  if (Clip* pic = picture(e)) pic->gotoAndStop("irregularRock");
  if (DisplayObject* sand = e.clip->childByName("sandsOfTime")) sand->setVisible(false);
  e.applyTilt = false;
  e.isKilleable = false;
  at(e, k.segment.x(), -30);
  // Its distance left of the right limit: a slot of the wave, each taken once.
  e.enemyXMoveSpeed = kStoneBase;
  if (!g.sortOutArray.empty()) {
    g.sortOutChoice = randomListPosition(r(g), toU32(g.sortOutArray.size()));
    const uint32_t slot = g.sortOutArray[g.sortOutChoice];
    g.sortOutArray.erase(g.sortOutArray.begin() + g.sortOutChoice);
    if (slot >= 1 && slot <= 6) e.enemyXMoveSpeed = kStoneBase + kStoneStep * (slot - 1);
  }
  e.thinkingDecision = kStoneWarn + g.lastCaveTimer;
  g.lastCaveTimer += kStoneInterval;
  if (g.caveRockConsecutiveAttacks > 0) --g.caveRockConsecutiveAttacks;
  if (g.caveRockConsecutiveAttacks == 0) e.identifierString = "lastCaveFallingRock";
}

// Ore keeps its room from every foe in play and from every standing point, the points each
// taken at its own offset but measured from this segment's origin.
bool placeOre(Game& g, EnemyRecord& e, const CaveSlot& k) {
  e.clip->gotoAndStop("ore");
  if (Clip* pic = picture(e)) pic->gotoAndStop(1);
  e.applyTilt = false;
  e.isKilleable = false;
  inMarkerBox(g, e, k);
  const double x = e.clip->x(), y = e.clip->y();
  for (const EnemyRecord* other : g.activeDeathEnemies)
    if (std::abs(other->clip->x() - x) < kOreRoomX && std::abs(other->clip->y() - y) < kOreRoomY)
      return false;
  const double localX = x - k.segment.x(), localY = y - k.segment.y();
  for (const MountainAccessory& acc : g.bigCaveAccessoriesArray)
    if (std::abs(acc.clip->x() - localX) < kLedgeRoomX &&
        std::abs(acc.clip->y() - localY) < kLedgeRoomY)
      return false;
  return true;
}

// An archer takes the segment's first free standing point (taken ones are passed over); with
// none free it cannot stand. It shoots only when the rider comes close.
bool placeArcher(Game& g, EnemyRecord& e, const CaveSlot& k) {
  e.clip->gotoAndStop("Archer");
  Clip* pic = picture(e);
  if (pic) {
    pic->gotoAndStop(1);
    pic->gotoAndStop("_aim");
  }
  if (Clip* arrow = clipChild(e.clip.get(), "enemyWeapon")) {
    arrow->setVisible(true);
    arrow->setX(static_cast<float>(g.saveArcherArrowX));
    arrow->setY(static_cast<float>(g.saveArcherArrowY));
  }
  if (Clip* top = clipChild(pic, "top")) top->gotoAndStop("_aim");
  e.applyTilt = false;
  e.isBlockeable = true;
  e.hasAttackWeapon = true;
  for (MountainAccessory& ledge : k.accessories) {
    if (ledge.enemySpawnedAt) continue;
    at(e, ledge.clip->x() + k.segment.x(), ledge.clip->y() + k.segment.y());
    ledge.enemySpawnedAt = true;
    return true;
  }
  return false;
}

void placeBat(Game& g, EnemyRecord& e, const CaveSlot& k) {
  e.clip->gotoAndStop("bat");
  if (Clip* pic = picture(e)) pic->gotoAndPlay("_flight");
  e.thinkingSpeed = 1;
  e.applyTilt = false;
  inMarkerBox(g, e, k);
  ++g.currentBatsOnScreen;
}

enum class Placed { Nothing, Mouth, Stone, Ore, Archer, Bat };

Placed tryKind(Game& g, EnemyRecord& e, const CaveSlot& k) {
  if (onFrame(k.segment, "firstCaveTile", 1) || onFrame(k.segment, "endCaveTile", 1)) {
    placeMouth(g, e, k);
    return Placed::Mouth;
  }
  if (g.caveRockConsecutiveAttacks > 0) {
    placeFallingStone(g, e, k);
    return Placed::Stone;
  }
  const std::string_view answer = g.decideEnemiesChoice;
  if (answer == "spawn_ore" && g.enemiesCanSpawonOnCaveWall)
    return placeOre(g, e, k) ? Placed::Ore : Placed::Nothing;
  if (answer == "spawn_archer" && g.enemiesCanSpawonOnCaveWall)
    return placeArcher(g, e, k) ? Placed::Archer : Placed::Nothing;
  if (g.currentBatsOnScreen < kMostBats && g.currentCave + 1 <= g.caveSize) {
    placeBat(g, e, k);
    return Placed::Bat;
  }
  return Placed::Nothing;
}

}  // namespace

void Game::createCaveEnemies(uint32_t caveIndex) {
  if (caveIndex >= bigCaveArray.size()) return;
  Clip& segment = *bigCaveArray[caveIndex].clip;
  CaveSlot k{caveIndex, segment, clipChild(&segment, "mountainAccessoryLowerLeftBeacon"),
             clipChild(&segment, "mountainAccessoryUpperRightBeacon"), {}};
  const size_t first = size_t{caveIndex} * maxMountainAccessories;
  if (first + maxMountainAccessories <= bigCaveAccessoriesArray.size())
    k.accessories = std::span(bigCaveAccessoriesArray).subspan(first, maxMountainAccessories);

  // 1. The platform's flags and counts are left as they are.
  currentEnemiesSpawned = 0;
  currentCaveIndex = toU32(segment.parent() ? segment.parent()->getChildIndex(segment) : 0);
  for (EnemyRecord& enemy : deathEnemiesArray) {
    if (enemy.enemyActive || currentEnemiesSpawned >= currentEnemiesPerPlatform) continue;
    // 2.1, 2.2. A falling wave starts on a drawn stone, away from the exit.
    enemyCheckForSpawn = true;
    decideEnemies("caveExpansion1", 0);
    if (caveRockConsecutiveAttacks == 0 && allowRockCaveSpawn &&
        decideEnemiesChoice == "spawn_fallingRock" && currentCave + kWalledBeforeExit <= caveSize) {
      caveRockConsecutiveAttacks = toU32(1 + nearestHalfUp(2 * runtime_.random().next()));
      allowRockCaveSpawn = false;
      sortOutArray.assign({1, 2, 3, 4, 5, 6});
      lastCaveTimer = 0;
    }
    // 2.3.
    const Placed placed = tryKind(*this, enemy, k);
    if (placed == Placed::Nothing) {
      cancelAttempt(enemy);
      continue;
    }
    // 2.4.
    activateEnemy(enemy, std::nullopt);
    moves::placeAbove(enemy.clip.get(), &segment);
    ++currentEnemiesSpawned;
    const int j = static_cast<int>(currentCaveIndex), t = static_cast<int>(hierarchyTopDisplay);
    switch (placed) {
      case Placed::Stone: moves::moveToDepth(enemy.clip.get(), j + t); break;
      case Placed::Ore: moves::placeBelow(enemy.clip.get(), deathHorse); break;
      case Placed::Archer: moves::moveToDepth(enemy.clip.get(), j + t - 2); break;
      case Placed::Bat: moves::moveToDepth(enemy.clip.get(), j + t - 3); break;
      default: break;
    }
  }
}

}  // namespace dusk
