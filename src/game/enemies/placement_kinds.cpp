// Where each kind stands on an ordinary ground platform, how it starts, and what it raises for
// the rest of the platform. Fields a rule does not name keep the record's defaults.

#include "game/enemies/placement_kinds.h"

#include "game/core/display_moves.h"
#include "game/core/game.h"
#include "game/core/list_position.h"

namespace dusk {

namespace {

// The formulas below treat each draw as lying between 0 and 1. Each call takes a fresh draw, so a
// value needed twice must be kept, as placeFallingStone keeps x.
double r(Game& g) {
  return g.runtime().random().next();
}

Clip* picture(EnemyRecord& e) {
  return moves::clipChild(e.clip.get(), "mortalityGraphic");
}
Clip* pictureChild(EnemyRecord& e, std::string_view name) {
  return moves::clipChild(picture(e), name);
}
Clip* child(EnemyRecord& e, std::string_view name) {
  return moves::clipChild(e.clip.get(), name);
}

// Null is accepted here and in the stop and play helpers below, so a lookup that finds no clip can
// be passed straight in and the step is skipped.
void hide(DisplayObject* o) {
  if (o) o->setVisible(false);
}
void stopOn(Clip* c, int frame) {
  if (c) c->gotoAndStop(frame);
}
void stopOn(Clip* c, std::string_view label) {
  if (c) c->gotoAndStop(label);
}
void playFrom(Clip* c, std::string_view label) {
  if (c) c->gotoAndPlay(label);
}
void at(EnemyRecord& e, double x, double y) {
  e.clip->setX(static_cast<float>(x));
  e.clip->setY(static_cast<float>(y));
}
// The arrow is a child of the enemy clip, so these are offsets from the archer and still hold when
// placeArcher moves it to a ledge afterwards.
void armArcher(Game& g, EnemyRecord& e) {
  if (Clip* arrow = child(e, "enemyWeapon")) {
    arrow->setX(static_cast<float>(g.saveArcherArrowX));
    arrow->setY(static_cast<float>(g.saveArcherArrowY));
  }
}
// A ledge of the scenery, in stage pixels.
void onLedge(EnemyRecord& e, const GroundSlot& p, const MountainAccessory& ledge) {
  // The piece is not checked, so callers must know it exists: placeArcher tests it first, and the
  // goat's rule requires it through onMountain.
  const Clip& piece = *p.piece->clip;
  at(e, ledge.clip->x() + piece.x(), ledge.clip->y() + piece.y());
}

// Like the other placers in kRules, it returns whether the enemy stands: on false createEnemies
// cancels the attempt, on true it still checks the room around the kinds that need it.
bool placeDualWieldMercenary(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("dualWieldMercenary");
  stopOn(picture(e), 1);
  hide(pictureChild(e, "specificBoundingBox"));
  Clip* weapon = child(e, "enemyWeapon");
  hide(weapon);
  // On a platform 1000 wide the offset runs from 150 to 750, which keeps clear of both ends. The
  // shift is non-zero only on grass.
  at(e, p.x + 150 + r(g) * (p.w - 400), p.y + 14 + p.shiftY);
  // Out of reach until an attack puts it in place.
  if (weapon) {
    weapon->setX(300);
    weapon->setY(300);
  }
  // needsHold reads this for kNoHuman, which among the rules only the leper asks for, so humans
  // may still join one another.
  g.humanWithoutLeperDiseaseDetected = true;
  // Read by noStuckRockConflict, which then refuses a falling stone.
  g.enemyConflictsStuckRock = true;
  e.isBlockeable = true;
  e.hasAttackWeapon = true;
  ++g.numberSpawnedOnPlatformDuelWieldMerc;
  return true;
}

bool placeLancerMercenary(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("lancerMercenary");
  stopOn(picture(e), 1);
  hide(child(e, "enemyWeapon"));
  if (Clip* aim = pictureChild(e, "lancerTopAim")) aim->setRotation(0);
  at(e, p.x + 55 + (p.w - 300) * r(g), p.y + 14 + p.shiftY);
  g.humanWithoutLeperDiseaseDetected = true;
  e.isBlockeable = true;
  e.hasAttackWeapon = true;
  return true;
}

bool placeArcher(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("Archer");
  stopOn(picture(e), 1);
  stopOn(picture(e), "_aim");
  stopOn(pictureChild(e, "top"), "_aim");
  if (Clip* arrow = child(e, "enemyWeapon")) {
    arrow->gotoAndPlay("_idle");
    arrow->setVisible(true);
  }
  // Keeps out kinds that ask for kNoArcher. The archer's own rule does not, so a second archer can
  // follow.
  g.archerDetected = true;
  g.humanWithoutLeperDiseaseDetected = true;
  e.thinkingSpeed = 1 + r(g) * 4;
  at(e, p.x + 55 + (p.w - 300) * r(g), p.y + 14 + p.shiftY);
  armArcher(g, e);
  e.isBlockeable = true;
  e.hasAttackWeapon = true;
  // High ground: the first free ledge that the draw grants takes it, unless that ledge lies
  // on the platform's near half; without one it keeps to the ground.
  if (!p.piece || !p.piece->nextMountainHasHighGround) return true;
  for (MountainAccessory& ledge : p.accessories) {
    // A taken ledge costs no draw. With two free ledges the first is taken half the time, the
    // second a quarter, and the archer stays on the ground for the remaining quarter.
    if (ledge.enemySpawnedAt || r(g) >= 0.5) continue;
    onLedge(e, p, ledge);
    ledge.enemySpawnedAt = true;
    // With the platform at x 200 and 1000 wide, a ledge at 700 or beyond is accepted; a nearer one
    // returns false and createEnemies cancels the archer.
    return e.clip->x() >= p.x + p.w / 2;
  }
  return true;
}

bool placeGoat(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("goat");
  stopOn(picture(e), "_idle");
  g.stopGoatIdleSounds = false;
  if (r(g) > 0.5) e.clip->setScaleX(-1);
  // Each ledge passed over cancels the goat (and undoes its facing); a later one can still
  // take it.
  bool stands = false;
  for (MountainAccessory& ledge : p.accessories) {
    // A free ledge is taken with a chance of 0.8, so two free ones leave the goat without a place
    // about 4 times in 100.
    if (!ledge.enemySpawnedAt && r(g) < 0.8) {
      onLedge(e, p, ledge);
      ledge.enemySpawnedAt = true;
      stands = true;
      break;
    }
    stands = false;
    g.initializeDeathsEnemiesVariables(e);
  }
  // Unlike the archer, the goat has no place on the ground: with no ledge taken, or no accessories
  // at all, the attempt fails.
  return stands;
}

bool placePeasant(Game& g, EnemyRecord& e, GroundSlot& p) {
  g.enemyConflictsStuckRock = true;
  g.humanWithoutLeperDiseaseDetected = true;
  e.clip->gotoAndStop("peasant");
  if (r(g) > 0.5)
    stopOn(picture(e), "_stand");
  else
    playFrom(picture(e), "_walk");
  // The pace is 2 to 3 either way and so never zero; its sign decides the facing and the
  // identifier below.
  e.enemyXMoveSpeed = 2 + r(g);
  if (r(g) > 0.5) e.enemyXMoveSpeed = -e.enemyXMoveSpeed;
  // Frames 1 and 4 of each body part are the female looks, 5 and 8 the male ones; the back
  // limbs wear what the front ones do.
  const bool male = r(g) > 0.5;
  // The value records which look was drawn, 1 for male and 2 for female.
  e.enemyYMoveSpeed = male ? 1 : 2;
  // Adding 0 or 3 to the base gives frame 5 or 8, or else 1 or 4. The parts draw separately, so
  // looks mix, but only within one sex.
  const int base = male ? 5 : 1;
  for (std::string_view part : {"body", "frontArm", "frontLeg", "frontThigh"})
    stopOn(pictureChild(e, part), base + 3 * nearestHalfUp(r(g)));
  const std::pair<std::string_view, std::string_view> pairs[] = {
      {"backArm", "frontArm"}, {"backLeg", "frontLeg"}, {"backThigh", "frontThigh"}};
  // This must follow the loop above, since it copies the frames the front limbs have already
  // stopped on.
  for (const auto& [back, front] : pairs)
    if (Clip* f = pictureChild(e, front)) stopOn(pictureChild(e, back), f->currentFrame());
  if (e.enemyXMoveSpeed >= 0) {
    e.clip->setScaleX(-1);
    e.identifierString = "goingRight";
  } else {
    e.identifierString = "goingLeft";
  }
  e.thinkingSpeed = 1;
  at(e, p.x + 150 + r(g) * (p.w - 300), p.y + p.shiftY + 4);
  return true;
}

bool placeFlyingKnight(Game& g, EnemyRecord& e, GroundSlot& p) {
  // createEnemies tests this for each record, so the rest of this platform's pool is passed over
  // as well.
  g.flyingDuelWithKnight = true;  // no platform gets enemies until it falls
  g.humanWithoutLeperDiseaseDetected = true;
  e.clip->gotoAndStop("flyingKnight");
  playFrom(picture(e), "_flight");
  hide(child(e, "knightHeadShot"));
  hide(child(e, "enemyWeapon"));
  at(e, p.x + p.w / 2, 0);
  e.isBlockeable = true;
  e.hasAttackWeapon = true;
  e.thinkingDecision = 0;
  e.thinkingSpeed = 4;
  return true;
}

bool placeLightningCloud(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("lightning");
  Clip* bolt = picture(e);
  stopOn(bolt, 1);
  hide(bolt);
  // Each part draws for itself and stops on frame 1 or 3.
  for (std::string_view part : {"lightningBolt.lightningPart1", "lightningBolt.lightningPart2",
                                "lightningBolt.lightningPart3"})
    stopOn(pictureChild(e, part), 1 + 2 * nearestHalfUp(r(g)));
  stopOn(child(e, "cloud"), "_idle");
  e.isKilleable = false;
  e.applyTilt = false;
  at(e, p.x, -30);
  // The clouds of a wave stand at distinct distances from the right limit.
  e.enemyXMoveSpeed = 150;
  // startLightningWave fills the list with 1, 2 and 3, and erasing the drawn entry keeps two
  // clouds from sharing a slot. Slot 1 stays at 150, slot 2 gives 267 to 280 and slot 3 gives 384
  // to 410, so the ranges cannot overlap.
  if (!g.sortOutArray.empty()) {
    g.sortOutChoice = randomListPosition(r(g), toU32(g.sortOutArray.size()));
    const uint32_t slot = g.sortOutArray[g.sortOutChoice];
    g.sortOutArray.erase(g.sortOutArray.begin() + g.sortOutChoice);
    if (slot == 2) e.enemyXMoveSpeed += 130 - 13 * r(g);
    if (slot == 3) e.enemyXMoveSpeed += 2 * (130 - 13 * r(g));
  }
  // The timer starts at 0 with the wave, so the first cloud gets 30 and the second 50.
  e.thinkingDecision = 30 + g.lastLightningTimer;
  g.lastLightningTimer += 20;
  // The count is what keeps waveUnderWay true. In a wave of two, the first cloud leaves 1, and the
  // second leaves 0 and takes the closing identifier and the sound.
  if (g.lightningCloudConsecutiveAttacks > 0) --g.lightningCloudConsecutiveAttacks;
  if (g.lightningCloudConsecutiveAttacks == 0) {
    e.identifierString = "lastLightningCloud";
    // The callback holds the game by reference, so the game must outlive the sound.
    g.playSound(&Game::snd_lightningCloud).onComplete([&g] { g.lightningCloudLoop(); });
  }
  return true;
}

bool placeStraightArrow(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("straightArrow");
  playFrom(picture(e), "_flight");
  e.enemyXMoveSpeed = 8;
  // Bars the kinds that ask for kNoStraightArrow; goats, flying knights, lightning clouds and
  // further arrows do not ask for it.
  g.straightArrowDetected = true;
  e.isBlockeable = true;
  e.isKilleable = false;
  ++g.numberSpawnedOnPlatformSTRAIGHTARROW;
  at(e, p.x + p.w, p.y);  // from the platform's far end
  e.enemyYMoveSpeed = 0;
  return true;
}

bool placeRollingStone(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.isBlockeable = true;
  e.clip->gotoAndStop("roundRockEnemy");
  stopOn(picture(e), 1);
  e.enemyXMoveSpeed = g.groundenemyXMoveSpeed;
  e.enemyRotationSpeed = g.rockRotationSpeed;
  ++g.numberSpawnedOnPlatformROCKS;
  // Between the middle and three quarters of the platform: 500 to 750 along one that is 1000 wide.
  at(e, p.x + p.w / 2 + (p.w / 4) * r(g), p.y + g.groundRockObstacleHeight);
  return true;
}

bool placeFallingStone(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("roundRockEnemy");
  stopOn(picture(e), 1);
  stopOn(picture(e), "irregularRock");
  // A falling stone shares its clip label and step with the rolling one. roundRockStep tells them
  // apart by speed: it falls while the vertical speed is above zero, and lands only if the
  // horizontal speed is zero.
  e.enemyXMoveSpeed = 0;
  e.enemyYMoveSpeed += 2;
  e.enemyRotationSpeed = 0;
  ++g.numberSpawnedOnPlatformROCKS;
  const double x = p.x + p.w / 2 + (p.w / 4) * r(g);
  // The second draw adds to the minimum height: with a minimum of 100 and a top of 200, the stone
  // starts 100 to 300 above the platform.
  at(e, x, p.y - g.fallingObstacleMinHeight - r(g) * g.fallingObstacleTopHeight);
  g.stuckRockDetected = true;
  e.isKilleable = false;
  return true;
}

bool placeBouncingStone(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.isBlockeable = true;
  e.clip->gotoAndPlay("bouncyRock");  // stops at once on the landing frame
  stopOn(picture(e), 1);
  e.enemyXMoveSpeed = g.bounceenemyXMoveSpeed;
  e.enemyRotationSpeed = g.bounceRockRockRotationSpeed;
  if (Clip* pic = picture(e)) pic->setRotation(0);
  ++g.numberSpawnedOnPlatformROCKS;
  // needsRoom looks for this string, so a bouncing stone is exempt from the 105 pixel spacing.
  e.identifierString = "bouncy";
  at(e, p.x + p.w / 2 + (p.w / 2) * r(g), p.y + g.bounceRockObstacleHeight);
  e.enemyYMoveSpeed = 0;
  return true;
}

bool placeLeper(Game& g, EnemyRecord& e, GroundSlot& p) {
  g.enemyConflictsStuckRock = true;
  g.leperDetected = true;
  ++g.numberSpawnedOnPlatformLEPER;
  e.clip->gotoAndStop("leper");
  playFrom(picture(e), "_run");
  hide(g.horseSmokeKnight);
  // Between one eighth and three eighths of the platform, so 125 to 375 along a width of 1000, on
  // the near half.
  at(e, p.x + p.w / 8 + r(g) * (p.w / 4), p.y - 9 + p.shiftY);
  e.isKilleable = true;
  return true;
}

bool placeBird(Game& g, EnemyRecord& e, GroundSlot& p) {
  ++g.numberSpawnedOnPlatformBIRD;
  e.clip->gotoAndStop("bird");
  playFrom(picture(e), "_fly");
  e.enemyXMoveSpeed = g.flyingEnemyMinSpeed + g.enemyXMoveSpeedMaxVariation;
  hide(g.horseSmokeKnight);
  const double x = p.x + p.w / 2 + r(g) * (p.w / 2);
  // The bird starts 50 to 130 above the platform, over its far half.
  at(e, x, p.y - 50 - 80 * r(g));
  return true;
}

bool placeTree(Game& g, EnemyRecord& e, GroundSlot& p) {
  e.clip->gotoAndStop("treeEnemy");
  stopOn(picture(e), 1);
  e.enemyXMoveSpeed = 0;
  e.enemyRotationSpeed = 0;
  if (Clip* pic = picture(e)) pic->setRotation(0);
  ++g.numberSpawnedOnPlatformTREE;
  at(e, p.x + 75 + (p.w - 280) * r(g), p.y + 15);
  e.enemyYMoveSpeed = 0;
  return true;
}

bool onMountain(const Game&, const GroundSlot& p) {
  return p.piece && p.piece->bgType == "mountain";
}
// The platform limit is the one startLightningWave uses: if the knight is due after 10 platforms,
// the count must be below 9.
bool flyingDuelMayStart(const Game& g, const GroundSlot& p) {
  return !g.flyingDuelWithKnight && g.flyingDuelPlatformsRestored && !g.bigCavernActive &&
         p.segment.platformCount < static_cast<int32_t>(g.platformsUntilKnightAppears) - 1;
}
// createEnemies starts a wave before it scans the rules, so the first cloud can take the same
// attempt that drew it.
bool waveUnderWay(const Game& g, const GroundSlot&) {
  return g.lightningCloudConsecutiveAttacks > 0;
}
bool noStuckRockConflict(const Game& g, const GroundSlot&) {
  return !g.enemyConflictsStuckRock;
}
bool knightHasFallen(const Game& g, const GroundSlot&) {
  return g.killedFirstKnight;
}

constexpr uint32_t kNoRival = kNoLeper | kNoStraightArrow | kNoArcher | kNoFallingStone;

// Order matters, because createEnemies takes the first row that fits and an empty answer fits any
// draw. During a wave, a row above the cloud's still wins when its needs hold; otherwise the cloud
// takes the slot, and the rows below it are not reached.
constexpr PlacementRule kRules[] = {
    {"spawn_dualWieldMercenary", kNoRival | kBigPlatform, nullptr, placeDualWieldMercenary},
    {"spawn_lancerMercenary", kNoRival, nullptr, placeLancerMercenary},
    {"spawn_archer", kNoLeper | kNoStraightArrow, nullptr, placeArcher},
    {"spawn_goat", 0, onMountain, placeGoat},
    {"spawn_peasants", kNoLeper | kNoStraightArrow | kBigPlatform | kNoFallingStone, nullptr,
     placePeasant},
    {"spawn_flyingKnight", kNoLeper, flyingDuelMayStart, placeFlyingKnight},
    {"", 0, waveUnderWay, placeLightningCloud},  // a wave's clouds take whatever was drawn
    {"spawn_straightArrow", kNoArcher | kBigPlatform, nullptr, placeStraightArrow},
    {"spawn_rockRolling", kNoStraightArrow | kBigPlatform, nullptr, placeRollingStone},
    {"spawn_rockStuck", kNoStraightArrow | kBigPlatform, noStuckRockConflict, placeFallingStone},
    {"spawn_rockBounce", kNoStraightArrow | kBigPlatform, knightHasFallen, placeBouncingStone},
    {"spawn_leper", kNoStraightArrow | kNoHuman | kNoArcher | kBigPlatform | kNoFallingStone,
     nullptr, placeLeper},
    {"spawn_bird", kNoStraightArrow | kBigPlatform, nullptr, placeBird},
    {"spawn_tree", kNoStraightArrow, nullptr, placeTree},
};

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const PlacementRule> groundPlacementRules() {
  return kRules;
}

}  // namespace dusk
