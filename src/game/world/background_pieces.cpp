// Scenery behind a freshly recycled platform: a mountain with goat ledges, a village or ruins,
// and the hidden standing points that enemy placement uses.

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/display_moves.h"
#include "game/core/game.h"
#include "game/core/list_position.h"

namespace dusk {

namespace {

// A small fixed bag of looks: drawing takes an entry out, so no two slots share a look.
struct LookBag {
  std::array<int, 8> looks{};
  int size = 0;

  void add(int look) {
    if (size < static_cast<int>(looks.size())) looks[size++] = look;
  }
  bool empty() const { return size == 0; }
  // Takes the entry at a random list position among the first `usable` entries.
  int takeAt(double r, int usable) {
    if (usable <= 0) return 1;
    const auto at = static_cast<int>(randomListPosition(r, static_cast<uint32_t>(usable)));
    const int look = looks[at];
    for (int i = at; i + 1 < size; ++i) looks[i] = looks[i + 1];
    --size;
    return look;
  }
};

// Names of the house and ruin children, so no text is built while dressing.
constexpr std::array<std::string_view, 7> kHouses{"village1", "village2", "village3", "village4",
                                                  "village5", "village6", "village7"};
constexpr std::array<std::string_view, 5> kRuins{"ruin1", "ruin2", "ruin3", "ruin4", "ruin5"};

}  // namespace

void Game::dressBackgroundPiece(uint32_t index) {
  RandomSource& random = runtime_.random();
  auto r = [&random] { return random.next(); };
  const Clip& seg = *landScapeArray[index].clip;
  BackgroundPiece& piece = landscapeBackgroundMountainArray[index];
  Clip& bg = *piece.clip;

  // 1. Centred on the platform, behind the rider.
  bg.setX(seg.x() + seg.width() / 2);
  bg.setY(seg.y() - 80);
  bg.setVisible(true);
  platformsUntilMountain = 0;
  moves::placeBelow(&bg, deathLance);
  // 2. Villages only on stage 3.
  if (r() > 0.4) {
    bg.gotoAndStop("firstMountain");
    piece.bgType = "mountain";
  } else if (r() > 0.5 && saveTextIs("stageSelected", "stage3")) {
    bg.gotoAndStop("firstPeasantVillage");
    piece.bgType = "village";
  } else {
    bg.gotoAndStop("firstRuin");
    piece.bgType = "ruins";
  }
  // 3. Wider platforms take the wider variants of the run.
  const int runStart = bg.currentFrame();
  const int segFrame = seg.currentFrame();
  const int offset = segFrame % 20;
  int variant = 0;
  if (offset == 13) variant = nearestHalfUp(2 * r());
  else if (offset == 14) variant = 2 + nearestHalfUp(2 * r());
  else if (offset >= 15 && offset <= 18) variant = 3 + nearestHalfUp(2 * r());
  bg.gotoAndStop(runStart + variant);
  const std::string& label = bg.currentLabel();

  // Standing points on houses and ruins: slot numbers, 1-based.
  std::array<int, 7> spots{};
  int spotCount = 0;
  auto setLook = [&bg](std::string_view name, int look) {
    if (Clip* c = moves::clipChild(&bg, name)) c->gotoAndStop(look);
  };
  auto showsFirstLook = [&bg](std::string_view name) {
    const Clip* c = moves::clipChild(&bg, name);
    return c && c->currentFrame() == 1;
  };

  if (piece.bgType == "village") {
    // 4. House looks; look 2 is kept out of the bag except in the largest village.
    LookBag bag;
    for (int look : {1, 3, 4, 5, 6, 7}) bag.add(look);
    auto drawHouse = [&](int house) { setLook(kHouses[house - 1], bag.takeAt(r(), bag.size)); };
    int considered = 0;
    if (label == "firstPeasantVillage") {
      drawHouse(1);
      setLook(kHouses[1], 2);
      drawHouse(3);
      for (int h : {1, 3})
        if (showsFirstLook(kHouses[h - 1])) {
          spots[spotCount++] = h;
          break;
        }
    } else if (label == "peasantVillage2" || label == "peasantVillage3") {
      for (int h = 1; h <= 4; ++h) drawHouse(h);
      setLook(kHouses[r() > 0.5 ? 1 : 2], 2);
      considered = 4;
    } else if (label == "peasantVillage4") {
      for (int h = 1; h <= 5; ++h) drawHouse(h);
      if (r() > 0.6) setLook(kHouses[1], 2);
      else if (r() > 0.6) setLook(kHouses[2], 2);
      else setLook(kHouses[3], 2);
      considered = 4;  // house 5 never carries a standing point
    } else if (label == "peasantVillage5") {
      for (int h = 1; h <= 6; ++h) drawHouse(h);
      if (r() > 0.7) setLook(kHouses[1], 2);
      else if (r() > 0.7) setLook(kHouses[2], 2);
      else if (r() > 0.7) setLook(kHouses[3], 2);
      else setLook(kHouses[4], 2);
      considered = 6;
    } else if (label == "peasantVillage6") {
      bag.add(2);
      for (int h : {1, 7}) setLook(kHouses[h - 1], bag.takeAt(r(), bag.size - 1));
      for (int h = 2; h <= 6; ++h) drawHouse(h);
      considered = 7;
    }
    for (int h = 1; h <= considered; ++h)
      if (showsFirstLook(kHouses[h - 1])) {
        spots[spotCount++] = h;
        break;
      }
  } else if (piece.bgType == "ruins") {
    // 5. Ruin looks.
    LookBag bag;
    for (int look : {2, 3, 4, 5}) bag.add(look);
    int slots = 3;
    if (label == "ruins4" || label == "ruins5") slots = 4;
    else if (label == "ruins6") slots = 5;
    for (int s = 1; s <= slots; ++s) {
      const bool lookFromBag = r() > 0.7 && (s < 5 || !bag.empty());
      setLook(kRuins[s - 1], lookFromBag ? bag.takeAt(r(), bag.size) : 1);
    }
    for (int s = 1; s <= slots; ++s)
      if (showsFirstLook(kRuins[s - 1])) spots[spotCount++] = s;
  }

  // 6. The piece's five standing points.
  const size_t first = static_cast<size_t>(index) * maxMountainAccessories;
  const size_t last = std::min(first + maxMountainAccessories, landScapeMountainAccessoryArray.size());
  for (size_t a = first; a < last; ++a) {
    MountainAccessory& acc = landScapeMountainAccessoryArray[a];
    acc.clip->setVisible(false);
    acc.clip->setX(-5000);
    acc.clip->setY(-5000);
    acc.enemySpawnedAt = true;
  }
  const Clip* lowerLeft = moves::clipChild(&bg, "mountainAccessoryLowerLeftBeacon");
  const Clip* upperRight = moves::clipChild(&bg, "mountainAccessoryUpperRightBeacon");
  for (size_t a = first; a < last; ++a) {
    MountainAccessory& acc = landScapeMountainAccessoryArray[a];
    Clip& point = *acc.clip;
    acc.enemySpawnedAt = false;
    if (piece.bgType == "mountain" && lowerLeft && upperRight) {
      point.setX(static_cast<float>(lowerLeft->x() + (upperRight->x() - lowerLeft->x()) * r()));
      point.setY(static_cast<float>(lowerLeft->y() - (lowerLeft->y() - upperRight->y()) * r()));
      point.gotoAndStop(r() > 0.5 ? 2 : 1);
      point.setVisible(true);
      piece.nextMountainHasHighGround = true;
      // Ledges too close together would crowd one goat onto another.
      for (size_t o = first; o < last; ++o) {
        if (o == a) continue;
        const Clip& other = *landScapeMountainAccessoryArray[o].clip;
        if (std::abs(other.x() - point.x()) < 45 && std::abs(other.y() - point.y()) < 53) {
          point.setVisible(false);
          acc.enemySpawnedAt = true;
          break;
        }
      }
    } else if (piece.bgType == "ruins" && spotCount > 0) {
      const int pick = spots[randomListPosition(r(), static_cast<uint32_t>(spotCount))];
      const Clip* slot = moves::clipChild(&bg, kRuins[pick - 1]);
      if (!slot) continue;
      point.setX(static_cast<float>(slot->x() + 20 + (slot->width() - 40) * r()));
      point.setY(slot->y() + 5.5f);
      point.gotoAndStop(1);
      point.setVisible(false);
      piece.nextMountainHasHighGround = true;
    } else if (piece.bgType == "village" && spotCount > 0) {
      const Clip* house = moves::clipChild(&bg, kHouses[spots[0] - 1]);
      if (!house) continue;
      point.setX(house->x() + 75);
      point.setY(house->y() + 10);
      point.gotoAndStop(1);
      point.setVisible(false);
      piece.nextMountainHasHighGround = true;
    }
  }
}

}  // namespace dusk
