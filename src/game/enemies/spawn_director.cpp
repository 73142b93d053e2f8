// The spawn director: which kind the next slot of a platform or cave segment tries. A shuffle
// bag per area, drawn at a random list position and refilled only once empty; above ground a
// mood taken from the scenery behind the platform, the lightning lock-out, and limits per
// platform and per knight cycle that turn a draw into "noChoice".

#include <algorithm>
#include <span>

#include "game/core/game.h"
#include "game/core/list_position.h"

namespace dusk {

namespace {

using art::FoeKind;

constexpr std::string_view kNoChoice = "noChoice";

// A bag's make-up, in the order its entries are appended (the order matters to the draw: the
// first and last positions come up half as often). Counts per stage 1, 2, 3.
struct BagRow {
  FoeKind kind;
  uint8_t count[3];
};
constexpr BagRow kGroundBag[] = {
    {FoeKind::RoundRock, {5, 5, 5}},
    {FoeKind::StuckRock, {5, 5, 5}},
    {FoeKind::BouncyRock, {5, 5, 5}},
    {FoeKind::Leper, {4, 4, 4}},
    {FoeKind::Bird, {5, 5, 5}},
    {FoeKind::Tree, {5, 5, 5}},
    {FoeKind::Archer, {0, 6, 2}},
    {FoeKind::Goat, {0, 5, 5}},
    {FoeKind::Peasant, {0, 5, 5}},
    {FoeKind::StraightArrow, {0, 2, 2}},
    {FoeKind::FlyingKnight, {0, 0, 1}},
    {FoeKind::Lightning, {0, 0, 1}},
    {FoeKind::DualWieldMercenary, {0, 0, 8}},
    {FoeKind::LancerMercenary, {0, 0, 8}},
};
// The cave's is the same on every stage (caves come on stage 3 only).
constexpr BagRow kCaveBag[] = {{FoeKind::Archer, {2, 2, 2}},
                               {FoeKind::Ore, {15, 15, 15}},
                               {FoeKind::Bat, {5, 5, 5}},
                               {FoeKind::FallingRockCave, {3, 3, 3}}};

constexpr uint32_t bagSize(std::span<const BagRow> rows, int stage) {
  uint32_t n = 0;
  for (const BagRow& row : rows) n += row.count[stage];
  return n;
}
constexpr uint32_t kLargestBag = std::max(
    {bagSize(kGroundBag, 0), bagSize(kGroundBag, 1), bagSize(kGroundBag, 2), bagSize(kCaveBag, 0)});

void fill(std::vector<std::string_view>& bag, std::span<const BagRow> rows, int stage) {
  for (const BagRow& row : rows)
    bag.insert(bag.end(), row.count[stage], art::foeKindRow(row.kind).spawnTag);
}

constexpr std::string_view tagOf(FoeKind kind) {
  return art::foeKindRow(kind).spawnTag;
}

}  // namespace

void Game::clearPreventSpawn() {
  preventSpawn_Knight = 0;
  preventSpawn_Lightning = 0;
  preventSpawn_Leper = 0;
}

void Game::emptySpawnLists() {
  // Room for the largest bag once, so refills never allocate.
  for (auto* bag : {&decideEnemiesArrayExpansion1, &decideEnemiesArrayExpansion1Cave}) {
    bag->clear();
    bag->reserve(kLargestBag);
  }
  sortOutArray.reserve(6);
}

void Game::decideEnemies(std::string_view area, uint32_t platformIndex) {
  RandomSource& random = runtime_.random();
  // A draw leaves its position in decideEnemiesChoiceToSplice.
  auto draw = [&](const std::vector<std::string_view>& bag) {
    decideEnemiesChoiceToSplice = randomListPosition(random.next(), toU32(bag.size()));
    return bag[decideEnemiesChoiceToSplice];
  };
  auto removeDrawn = [this](std::vector<std::string_view>& bag) {
    if (decideEnemiesChoiceToSplice < bag.size())
      bag.erase(bag.begin() + decideEnemiesChoiceToSplice);
  };

  if (area == "caveExpansion1") {
    std::vector<std::string_view>& bag = decideEnemiesArrayExpansion1Cave;
    if (bag.empty()) fill(bag, kCaveBag, 0);
    decideEnemiesChoice = draw(bag);
    removeDrawn(bag);
    return;
  }
  if (area != "expansion1") return;

  std::vector<std::string_view>& bag = decideEnemiesArrayExpansion1;
  if (bag.empty()) {
    const int stage = saveTextIs("stageSelected", "stage3")   ? 2
                      : saveTextIs("stageSelected", "stage2") ? 1
                                                              : 0;
    fill(bag, kGroundBag, stage);
  }
  if (decideEnemiesModifier == "undecided") {
    const std::string_view scenery = platformIndex < landscapeBackgroundMountainArray.size()
                                         ? landscapeBackgroundMountainArray[platformIndex].bgType
                                         : std::string_view("none");
    if (scenery == "mountain")
      decideEnemiesModifier = random.next() > 0.7 ? "goatSpree" : "goWithCompleteRandom";
    else if (scenery == "ruins")
      decideEnemiesModifier = random.next() > 0.7 ? "ruinsArcher" : "goWithCompleteRandom";
    else if (scenery == "village")
      decideEnemiesModifier = random.next() > 0.7 ? "villageArcher" : "peasantMob";
    else
      decideEnemiesModifier = "goWithCompleteRandom";
  }

  // Only a drawn entry leaves the bag: a mood's forced answer was never taken from it.
  bool drawn = false;
  if (!allowLightningCloudSpawn) {
    decideEnemiesChoice = kNoChoice;  // a lightning wave holds everything else back
  } else if (decideEnemiesModifier == "goatSpree") {
    decideEnemiesChoice = tagOf(FoeKind::Goat);
  } else if (decideEnemiesModifier == "ruinsArcher" || decideEnemiesModifier == "villageArcher") {
    decideEnemiesChoice = tagOf(FoeKind::Archer);
    decideEnemiesModifier = "undecided";  // the next slot decides afresh
  } else if (decideEnemiesModifier == "peasantMob") {
    decideEnemiesChoice = tagOf(FoeKind::Peasant);
  } else {
    decideEnemiesChoice = limitedChoice(draw(bag));
    drawn = true;
  }
  if (drawn && decideEnemiesChoice != kNoChoice) removeDrawn(bag);
}

// The limits of a platform and of a knight cycle on a drawn tag. The counts raised here stay
// raised even when placement then refuses the kind.
std::string_view Game::limitedChoice(std::string_view drawn) {
  const std::optional<FoeKind> kind = art::foeKindOfSpawnTag(drawn);
  if (!kind) return drawn;
  const bool firstSlot = currentEnemiesSpawned == 0;
  switch (*kind) {
    case FoeKind::FlyingKnight:
      if (preventSpawn_Knight != 0 || !firstSlot) return kNoChoice;
      ++preventSpawn_Knight;
      return drawn;
    case FoeKind::Lightning:
      if (preventSpawn_Lightning != 0 || !firstSlot) return kNoChoice;
      ++preventSpawn_Lightning;
      return drawn;
    case FoeKind::StraightArrow:
      return numberSpawnedOnPlatformSTRAIGHTARROW > 0 || !firstSlot ? kNoChoice : drawn;
    case FoeKind::RoundRock:
    case FoeKind::StuckRock:
    case FoeKind::BouncyRock:
      if (numberSpawnedOnPlatformROCKS > 0) return kNoChoice;
      if (*kind == FoeKind::BouncyRock && !killedFirstKnight)
        return runtime_.random().next() > 0.5 ? tagOf(FoeKind::RoundRock)
                                              : tagOf(FoeKind::StuckRock);
      return drawn;
    case FoeKind::Leper:
      if (numberSpawnedOnPlatformLEPER > 0 || humanWithoutLeperDiseaseDetected ||
          preventSpawn_Leper > 4)
        return kNoChoice;
      ++preventSpawn_Leper;
      return drawn;
    case FoeKind::Bird:
      return numberSpawnedOnPlatformBIRD > 3 ? kNoChoice : drawn;
    case FoeKind::Tree:
      return numberSpawnedOnPlatformTREE > 2 ? kNoChoice : drawn;
    case FoeKind::DualWieldMercenary:
      return numberSpawnedOnPlatformDuelWieldMerc > 0 ? kNoChoice : drawn;
    default:
      return drawn;
  }
}

}  // namespace dusk
