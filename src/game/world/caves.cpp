// The caves of the third stage: a tunnel of recycled cave segments laid one after another, with
// walls that may open up for a stretch and a floor of rock, river and empty runs. The cave start
// is tested after each platform recycling; the cave pass runs at the end of every call of the
// platform generator, places segments that have left the stage and fills those about to enter.

#include <cmath>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

// The three wall tiles of a segment, left to right, by frame.
struct CaveTiles {
  int first, middle, end;
  bool operator==(const CaveTiles&) const = default;
};
constexpr CaveTiles kEntrance{1, 1, 2};
constexpr CaveTiles kWalled{2, 1, 2};
constexpr CaveTiles kExit{2, 1, 1};
constexpr CaveTiles kOpening{2, 2, 3};
constexpr CaveTiles kOpen{3, 3, 3};
constexpr CaveTiles kClosing{3, 4, 2};

constexpr std::string_view kTileNames[] = {"firstCaveTile", "middleCaveTile", "endCaveTile"};
constexpr std::string_view kNoWall = "noCaveWall";

constexpr float kParkedX = -1000;   // every segment counts as gone, so the pass places all three
constexpr float kGoneAt = -20;      // a segment whose right end is past this has left the stage
constexpr float kOverlap = 3;       // neighbours overlap, so no seam shows
constexpr double kEntranceGap = 800, kEntranceSpread = 400;
constexpr float kFillStrip = 50;    // a segment is filled as its left end enters this strip
constexpr double kOpensChance = 0.7, kClosesChance = 0.8;
constexpr uint32_t kWalledBeforeExit = 4;

// The segment placed just before segment k: 2 before 0, 0 before 1, 1 before 2.
constexpr uint32_t placedBefore(uint32_t k) { return (k + 2) % 3; }

Clip* tile(Clip& segment, int i) { return moves::clipChild(&segment, kTileNames[i]); }

void setTiles(Clip& segment, CaveTiles t) {
  const int frames[] = {t.first, t.middle, t.end};
  for (int i = 0; i < 3; ++i)
    if (Clip* c = tile(segment, i)) c->gotoAndStop(frames[i]);
}

CaveTiles tilesOf(Clip& segment) {
  int frames[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (Clip* c = tile(segment, i)) frames[i] = c->currentFrame();
  return {frames[0], frames[1], frames[2]};
}

// Whether a tile of any segment shows no wall: a new open stretch waits until the last one has
// gone from all three.
bool anyTileOpen(Game& g) {
  for (CaveSegment& cave : g.bigCaveArray)
    for (int i = 0; i < 3; ++i)
      if (Clip* c = tile(*cave.clip, i); c && c->currentLabel() == kNoWall) return true;
  return false;
}

// The segment's five standing points: the first shown at a random point of the marker box, the
// others on the same point and hidden; all hidden unless the segment is plain walled.
void dressAccessories(Game& g, uint32_t k, bool walled) {
  const size_t first = size_t{k} * g.maxMountainAccessories;
  if (first + g.maxMountainAccessories > g.bigCaveAccessoriesArray.size()) return;
  Clip& segment = *g.bigCaveArray[k].clip;
  const Clip* ll = moves::clipChild(&segment, "mountainAccessoryLowerLeftBeacon");
  const Clip* ur = moves::clipChild(&segment, "mountainAccessoryUpperRightBeacon");
  RandomSource& random = g.runtime().random();
  float x = 0, y = 0;
  if (ll && ur) {
    x = static_cast<float>(ll->x() + (ur->x() - ll->x()) * random.next());
    y = static_cast<float>(ll->y() - (ll->y() - ur->y()) * random.next());
  }
  for (size_t a = first; a < first + g.maxMountainAccessories; ++a) {
    MountainAccessory& acc = g.bigCaveAccessoriesArray[a];
    acc.enemySpawnedAt = false;
    acc.clip->setX(x);
    acc.clip->setY(y);
    acc.clip->gotoAndStop(2);
    acc.clip->setVisible(walled && a == first);
  }
}

void placeSegment(Game& g, uint32_t k) {
  RandomSource& random = g.runtime().random();
  CaveSegment& cave = g.bigCaveArray[k];
  Clip& segment = *cave.clip;
  // 1, 2. The entrance at its reference; every later one behind the one placed before it.
  cave.createdEnemies = false;
  ++g.currentCave;
  CaveTiles tiles = kWalled;
  if (g.currentCave == 1) {
    segment.setX(static_cast<float>(g.caveEntranceLocationXReference));
    tiles = kEntrance;
  } else {
    const Clip& before = *g.bigCaveArray[placedBefore(k)].clip;
    segment.setX(before.x() + before.width() - kOverlap);
  }
  // 3. An open stretch decided at the last placement.
  if (g.firstNoWallCave) {
    tiles = kOpening;
    g.caveParalax->setX(segment.x());
    g.caveParalax->setY(0);
    moves::placeBelow(g.caveParalax, g.bigCaveArray[0].clip.get());
    g.firstNoWallCave = false;
  } else if (g.lastNoWallCave) {
    tiles = kClosing;
    g.lastNoWallCave = false;
  } else if (g.caveHasNoWall) {
    tiles = kOpen;
  }
  setTiles(segment, tiles);
  // 4. The next segment's wall. The tiles are checked after this segment's are set.
  const bool roomForStretch =
      g.currentCave >= 1 && g.caveSize >= kWalledBeforeExit &&
      g.currentCave < g.caveSize - kWalledBeforeExit;
  if (!g.caveHasNoWall && roomForStretch && random.next() > kOpensChance) {
    if (!anyTileOpen(g)) {
      g.caveHasNoWall = true;
      g.firstNoWallCave = true;
      g.lastNoWallCave = false;
    }
  } else if (g.caveHasNoWall && (g.currentCave + kWalledBeforeExit >= g.caveSize ||
                                 random.next() > kClosesChance)) {
    g.caveHasNoWall = false;
    g.lastNoWallCave = true;
  } else if (g.currentCave == g.caveSize) {
    g.caveParalax->setY(5000);
  }
  // 5. The way out, whatever the stretch would have shown.
  if (g.currentCave == g.caveSize) {
    tiles = kExit;
    setTiles(segment, tiles);
  }
  // 6, 7.
  dressAccessories(g, k, tiles == kWalled);
  for (std::string_view piece : {"1", "2", "3"}) {
    if (g.currentCaveGroundLenght == g.caveGroundLength) g.decideCaveGround();
    g.setCaveGround(piece, k);
    ++g.currentCaveGroundLenght;
  }
}

}  // namespace

void Game::checkCaveStart(uint32_t recycledSegment) {
  if (bigCaveArray.size() < 3 || recycledSegment >= landScapeArray.size()) return;
  if (!saveTextIs("stageSelected", "stage3") || bigCavernActive || platformsAfterCave <= 8 ||
      flyingDuelWithKnight || !allowLightningCloudSpawn)
    return;
  RandomSource& random = runtime_.random();
  if (!(random.next() > 0.5)) return;
  // 1.
  caveXPlatformOffsetUsed = false;
  platformsAfterCave = 0;
  caveSize = 4 + static_cast<uint32_t>(std::trunc(10 * random.next()));
  currentCave = 0;
  caveGroundLength = 0;
  currentCaveGroundLenght = 0;
  // 2.
  const Clip& recycled = *landScapeArray[recycledSegment].clip;
  caveEntranceLocationXReference =
      recycled.x() + recycled.width() + kEntranceGap + kEntranceSpread * random.next();
  // 3. Parked past the left edge, the pass of this same call places all three.
  for (CaveSegment& cave : bigCaveArray) {
    cave.clip->setX(kParkedX);
    cave.clip->setY(0);
    cave.clip->setVisible(true);
    moves::placeBelow(cave.clip.get(), deathLance);
  }
  for (MountainAccessory& acc : bigCaveAccessoriesArray) {
    acc.clip->setVisible(false);
    acc.enemySpawnedAt = false;
  }
  // 4.
  bigCavernActive = true;
}

void Game::runCavePass() {
  if (bigCaveArray.size() < 3) return;
  for (uint32_t k = 0; k < 3; ++k) {
    CaveSegment& cave = bigCaveArray[k];
    Clip& segment = *cave.clip;
    // A. A segment that has left the stage is laid again ahead, until the cave is complete.
    if (bigCavernActive && segment.x() + segment.width() < kGoneAt) {
      if (currentCave == caveSize)
        bigCavernActive = false;
      else
        placeSegment(*this, k);
    }
    // B. A segment about to enter the view gets its foes.
    const float right = stageRightLimitBeacon->x();
    if (segment.x() > right && segment.x() < right + kFillStrip && !cave.createdEnemies) {
      enemiesCanSpawonOnCaveWall = tilesOf(segment) == kWalled;
      cave.createdEnemies = true;
      createCaveEnemies(k);
    }
  }
}

void Game::decideCaveGround() {
  RandomSource& random = runtime_.random();
  if (random.next() >= 0.7)
    caveGroundType = "river";
  else
    caveGroundType = random.next() > 0.7 ? "emptySpace" : "rocks";
  caveGroundLength = static_cast<uint32_t>(std::trunc(2 + 7 * random.next()));
  currentCaveGroundLenght = 0;
}

void Game::setCaveGround(std::string_view piece, uint32_t segment) {
  if (segment >= bigCaveArray.size()) return;
  char name[] = "caveGround0";
  if (piece.size() != 1 || piece[0] < '1' || piece[0] > '3') return;
  name[sizeof name - 2] = piece[0];
  Clip* floor = moves::clipChild(bigCaveArray[segment].clip.get(), name);
  if (!floor) return;
  // A run shows a start piece, its middle pieces and an end piece; empty space is all alike.
  const uint32_t i = currentCaveGroundLenght;
  const uint32_t last = caveGroundLength > 0 ? caveGroundLength - 1 : 0;
  const int part = i == 0 ? 0 : i == last ? 2 : 1;
  if (caveGroundType == "river")
    floor->gotoAndStop(4 + part);
  else if (caveGroundType == "rocks")
    floor->gotoAndStop(1 + part);
  else
    floor->gotoAndStop(7);
}

}  // namespace dusk
