#pragma once
// The catalogue of foe kinds: one row per kind that both the enemy clip's art and the game's
// rules read. A kind is the label that the outer timeline of the enemy clip "mortalityLIB"
// stands on; each row says where that label sits, what the kind's picture is called, which
// labels and children the rules set or read on it, the spawn tag that asks for it and the field
// that holds its points. The game's own table of behaviour (src/game/enemies/kinds/) is indexed
// by the same FoeKind.
//
// Adding a kind: a FoeKind, a row here (the last enumerator is named in the order check), a rules
// row in the game's table and the kind's file.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "art/palette.h"

namespace dusk::art {

enum class FoeKind : uint8_t {
  Leper,
  Bird,
  Tree,
  RoundRock,  // a rolling stone, or a falling stone still in the air
  BouncyRock,
  StuckRock,  // a falling stone that has landed
  Knight,
  Goat,
  Peasant,
  Archer,
  StraightArrow,
  FlyingKnight,
  Lightning,
  DualWieldMercenary,
  LancerMercenary,
  Bat,
  Ore,
  FallingRockCave,
  CaveEntrance,
};

// A label on a timeline and the frame it marks.
struct FrameLabel {
  std::string_view label;
  int frame;
};

// A named child of the enemy clip on this kind's frames, where it sits, and whether it is shown
// (hidden children are pure hit areas).
struct FoeChild {
  std::string_view name;
  std::string_view symbol;
  float x, y;
  bool shown;
};

struct FoeKindRow {
  FoeKind kind;
  std::string_view label;       // the kind label on the outer timeline
  std::string_view spawnTag;    // the tag the spawn director draws; "" when a rule places it
  std::string_view scoreField;  // the tuning field holding its points; "" when it never scores
  std::string_view criticalScoreField;  // points of a head hit, where there is one
  // Outer timeline: the kind's frames and any further labels inside them.
  int firstFrame, lastFrame;
  std::span<const FrameLabel> outerLabels;
  // The picture `mortalityGraphic`: its symbol, labels, length and the children the rules touch.
  std::string_view picture;
  std::span<const FrameLabel> pictureLabels;
  int pictureFrames;
  std::span<const std::string_view> pictureChildren;
  // Children of the enemy clip beside the picture and `mortalityBoundingBox`.
  std::span<const FoeChild> children;
  // The body in stage pixels (the picture's and the body box's size) and the stand-in look.
  float width, height;
  Color look;
};

namespace foe_rows {
namespace pal = palette;
using L = FrameLabel;
using N = std::string_view;

inline constexpr L kLeper[] = {{"_run", 1}, {"_fall", 9}, {"_death", 12}};
inline constexpr L kBird[] = {{"_fly", 1}, {"_death", 9}};
inline constexpr L kTree[] = {{"snowTree", 13}};
inline constexpr L kRoundRock[] = {{"irregularRock", 9}, {"snowRoundRock", 17}};
inline constexpr L kBouncyRockOuter[] = {{"getBouncyRockFrameReference", 79}};
inline constexpr L kBouncyRock[] = {{"snowRoundRock", 9}};
inline constexpr N kStuckRockParts[] = {"stuckRockAnimation"};
inline constexpr L kKnight[] = {{"_death1", 13}, {"_death2", 25}};
inline constexpr FoeChild kKnightChildren[] = {
    {"knightHeadShot", "knightHeadBox", 0, 0, false},
    {"enemyWeapon", "knightLanceBox", 0, 0, false}};
inline constexpr L kGoat[] = {{"_idle", 1}, {"_death", 13}};
inline constexpr L kPeasant[] = {{"_stand", 1},   {"_walk", 5},    {"_duck", 13},  {"_death1", 17},
                                 {"_death2", 25}, {"_death3", 33}, {"_death4", 41}};
inline constexpr N kPeasantParts[] = {"body",    "frontArm", "frontLeg", "frontThigh",
                                      "backArm", "backLeg",  "backThigh"};
inline constexpr L kArcher[] = {{"_aim", 1}, {"_death", 9}};
inline constexpr N kArcherParts[] = {"top"};
inline constexpr FoeChild kArcherChildren[] = {{"enemyWeapon", "archerArrow", 0, -40, true}};
inline constexpr L kStraightArrow[] = {{"_flight", 1}, {"_hit", 5}, {"arrowHitEnd", 12}};
inline constexpr L kFlyingKnight[] = {{"_flight", 1},     {"playFlyingSound", 5}, {"_attack", 13},
                                      {"_attackHit", 19}, {"_endAttack", 23},     {"_death", 29},
                                      {"_headshot", 41}};
inline constexpr FoeChild kFlyingKnightChildren[] = {
    {"knightHeadShot", "flyingKnightHeadBox", 0, 0, false},
    {"enemyWeapon", "flyingKnightLanceBox", 0, 0, false}};
inline constexpr N kLightningParts[] = {"lightningBolt"};
inline constexpr FoeChild kLightningChildren[] = {{"cloud", "lightningCloud", 0, 0, true}};
inline constexpr L kDualWield[] = {{"_walk", 2},
                                   {"_attack", 10},
                                   {"_jump", 16},
                                   {"_attackUnleashed1", 22},
                                   {"_attackUnleashed2", 26},
                                   {"_upLoop", 30},
                                   {"_downLoop", 34},
                                   {"_airAttack", 38},
                                   {"_death1", 44},
                                   {"_airDeath", 56}};
inline constexpr N kDualWieldParts[] = {"specificBoundingBox"};
inline constexpr FoeChild kDualWieldChildren[] = {
    {"enemyWeapon", "dualWieldBladeBox", -20, -40, false}};
inline constexpr L kLancer[] = {{"_attack", 2}, {"lanceFullThrust", 8}, {"_death1", 14}};
inline constexpr N kLancerParts[] = {"lancerTopAim", "lancerTopAttack"};
// The spear's box turns with the aim about the lancer's shoulder.
inline constexpr FoeChild kLancerChildren[] = {{"enemyWeapon", "lancerSpearBox", 1, -58, false}};
inline constexpr L kBat[] = {{"_flight", 1}, {"_death", 9}};
inline constexpr L kFallingRockCave[] = {{"irregularRock", 1}};
inline constexpr FoeChild kFallingRockCaveChildren[] = {
    {"sandsOfTime", "sandsOfTimeLIB", 0, 0, false}};
inline constexpr N kCaveEntranceParts[] = {"topCaveEntrance", "bottomCaveEntrance"};

inline constexpr Color kStone = shade(pal::farHills, 1.3f);
inline constexpr Color kLandedStone = shade(pal::farHills, 1.1f);
}  // namespace foe_rows

// In FoeKind order (checked below). Frame 1 of the outer timeline is the rest frame.
// clang-format off
inline constexpr auto kFoeKinds = [] {
  using namespace foe_rows;
  using K = FoeKind;
  return std::to_array<FoeKindRow>({
  // kind, label, spawn tag, score field, head-hit score field,
  //   outer frames, further outer labels, picture, its labels, its frames, its children,
  //   clip children, width, height, look
  {K::Leper, "leper", "spawn_leper", "leeperScore", "",
     2, 2, {}, "enemyLeper", kLeper, 24, {}, {}, 30, 60, pal::bone},
  {K::Bird, "bird", "spawn_bird", "flyingEnemyScore", "",
     3, 3, {}, "enemyBird", kBird, 20, {}, {}, 40, 20, pal::night},
  {K::Tree, "treeEnemy", "spawn_tree", "treeScore", "",
     4, 4, {}, "enemyTree", kTree, 24, {}, {}, 70, 160, pal::nearHills},
  {K::RoundRock, "roundRockEnemy", "spawn_rockRolling", "stoneGroundScore", "",
     5, 5, {}, "enemyRoundRock", kRoundRock, 24, {}, {}, 40, 40, kStone},
  {K::BouncyRock, "bouncyRock", "spawn_rockBounce", "stoneBounceScore", "",
     6, 80, kBouncyRockOuter, "enemyBouncyRock", kBouncyRock, 16, {}, {}, 40, 40, kStone},
  // Born in the air as "roundRockEnemy" with its picture at "irregularRock".
  {K::StuckRock, "stuckRockFrameLabel", "spawn_rockStuck", "", "",
     81, 90, {}, "enemyStuckRock", {}, 2, kStuckRockParts, {}, 40, 30, kLandedStone},
  {K::Knight, "knight", "", "KnightScore", "KnightScoreCritical",
     91, 91, {}, "enemyKnight", kKnight, 36, {}, kKnightChildren, 90, 110, pal::knightRed},
  {K::Goat, "goat", "spawn_goat", "goatScore", "",
     92, 92, {}, "enemyGoat", kGoat, 24, {}, {}, 40, 36, pal::bone},
  {K::Peasant, "peasant", "spawn_peasants", "peasantScore", "",
     93, 93, {}, "enemyPeasant", kPeasant, 48, kPeasantParts, {}, 26, 60, pal::nearHills},
  {K::Archer, "Archer", "spawn_archer", "archerScore", "",
     94, 94, {}, "enemyArcher", kArcher, 20, kArcherParts, kArcherChildren, 30, 64, pal::nearHills},
  {K::StraightArrow, "straightArrow", "spawn_straightArrow", "", "",
     95, 95, {}, "enemyStraightArrow", kStraightArrow, 12, {}, {}, 50, 6, pal::bone},
  {K::FlyingKnight, "flyingKnight", "spawn_flyingKnight", "flyingKnightScore", "flyingKnightScoreCritical",
     96, 96, {}, "enemyFlyingKnight", kFlyingKnight, 52, {}, kFlyingKnightChildren, 90, 80, pal::knightRed},
  {K::Lightning, "lightning", "spawn_lightning", "", "",
     97, 97, {}, "enemyLightning", {}, 24, kLightningParts, kLightningChildren, 20, 160, pal::lightning},
  {K::DualWieldMercenary, "dualWieldMercenary", "spawn_dualWieldMercenary", "dualWieldMercScore", "",
     98, 98, {}, "enemyDualWieldMercenary", kDualWield, 68, kDualWieldParts, kDualWieldChildren, 34, 64, pal::nearHills},
  {K::LancerMercenary, "lancerMercenary", "spawn_lancerMercenary", "lancerMercScore", "",
     99, 99, {}, "enemyLancerMercenary", kLancer, 26, kLancerParts, kLancerChildren, 34, 64, pal::nearHills},
  // Also fills any cave slot that nothing else takes.
  {K::Bat, "bat", "spawn_bat", "batScore", "",
     100, 100, {}, "enemyBat", kBat, 20, {}, {}, 30, 16, pal::night},
  {K::Ore, "ore", "spawn_ore", "", "",
     101, 101, {}, "enemyOre", {}, 1, {}, {}, 40, 30, pal::ore},
  // Its tag starts a wave of falling stones.
  {K::FallingRockCave, "fallingRockCave", "spawn_fallingRock", "", "",
     102, 102, {}, "enemyFallingRockCave", kFallingRockCave, 8, {}, kFallingRockCaveChildren, 40, 40, kLandedStone},
  {K::CaveEntrance, "caveEntrance", "", "", "",
     103, 103, {}, "enemyCaveEntrance", {}, 1, kCaveEntranceParts, {}, 120, 420, pal::nearHills},
  });
}();
// clang-format on
inline constexpr std::size_t kFoeKindCount = kFoeKinds.size();

inline constexpr int kFoeClipFrames = 103;  // the outer timeline's length

constexpr const FoeKindRow& foeKindRow(FoeKind kind) {
  return kFoeKinds[static_cast<std::size_t>(kind)];
}

// The kind whose frames hold `label` (a kind label or a further label inside a kind's frames).
constexpr std::optional<FoeKind> foeKindOfLabel(std::string_view label) {
  if (label.empty()) return std::nullopt;
  for (const FoeKindRow& row : kFoeKinds) {
    if (row.label == label) return row.kind;
    for (const FrameLabel& extra : row.outerLabels)
      if (extra.label == label) return row.kind;
  }
  return std::nullopt;
}

// The kind that a spawn tag asks for; "noChoice" and unknown tags ask for none.
constexpr std::optional<FoeKind> foeKindOfSpawnTag(std::string_view tag) {
  if (tag.empty()) return std::nullopt;
  for (const FoeKindRow& row : kFoeKinds)
    if (row.spawnTag == tag) return row.kind;
  return std::nullopt;
}

namespace foe_rows {
constexpr bool rowsInOrder() {
  int nextFrame = 2;  // frame 1 is the rest frame
  for (std::size_t i = 0; i < kFoeKinds.size(); ++i) {
    const FoeKindRow& row = kFoeKinds[i];
    if (static_cast<std::size_t>(row.kind) != i) return false;
    if (row.firstFrame != nextFrame || row.lastFrame < row.firstFrame) return false;
    for (const FrameLabel& extra : row.outerLabels)
      if (extra.frame <= row.firstFrame || extra.frame > row.lastFrame) return false;
    nextFrame = row.lastFrame + 1;
  }
  return nextFrame == kFoeClipFrames + 1 &&
         kFoeKinds.size() == static_cast<std::size_t>(FoeKind::CaveEntrance) + 1;
}
static_assert(rowsInOrder(), "foe rows in FoeKind order, their frames one after another");
}  // namespace foe_rows

}  // namespace dusk::art
