#pragma once
// How each kind sits in the enemy clip: where its picture's origin stands (the rules place a
// kind's origin where its own numbers want it, the pictures stand their feet on y = 0) and its
// hidden body box, drawn to the silhouette: a little inside it where the body kills the rider,
// a little outside where only the lance meets it. Also the names of the symbols the pictures
// and the clip's children share.

#include <array>
#include <string_view>

#include "art/foes/foe_kinds.h"
#include "platform/geometry.h"

namespace dusk::art::foes {

struct FoeLook {
  FoeKind kind;
  Vec2 picture;        // the picture's origin in the enemy clip
  Rect body;           // `mortalityBoundingBox`, in the enemy clip
  Rect innerBox = {};  // the dual-wield mercenary's `specificBoundingBox`, about its hip
};

// In FoeKind order (checked below).
inline constexpr auto kFoeLooks = std::to_array<FoeLook>({
    {FoeKind::Leper, {0, 9}, {-11, -39, 22, 47}},
    {FoeKind::Bird, {0, 0}, {-14, -9, 30, 16}},
    {FoeKind::Tree, {0, -15}, {-13, -150, 26, 135}},
    {FoeKind::RoundRock, {0, 0}, {-16, -16, 32, 32}},
    {FoeKind::BouncyRock, {0, -23}, {-16, -39, 32, 32}},
    {FoeKind::StuckRock, {0, 0}, {-15, -15, 30, 23}},
    {FoeKind::Knight, {0, -13}, {-42, -100, 84, 88}},
    {FoeKind::Goat, {0, 0}, {-20, -34, 38, 34}},
    {FoeKind::Peasant, {0, -4}, {-9, -62, 18, 58}},
    {FoeKind::Archer, {0, -14}, {-11, -74, 22, 60}},
    {FoeKind::StraightArrow, {0, 0}, {-24, -3, 44, 6}},
    {FoeKind::FlyingKnight, {0, 0}, {-26, -98, 50, 78}},
    // The strike's sheet of arcs along the rider's lane (see the bolt's picture).
    {FoeKind::Lightning, {0, 0}, {-520, 120, 532, 180}},
    {FoeKind::DualWieldMercenary, {0, -14}, {-15, -78, 30, 64}, {-8, -22, 16, 22}},
    {FoeKind::LancerMercenary, {0, -14}, {-12, -76, 24, 62}},
    {FoeKind::Bat, {0, 0}, {-13, -7, 26, 14}},
    {FoeKind::Ore, {0, 0}, {-18, -12, 36, 24}},
    {FoeKind::FallingRockCave, {0, 0}, {-16, -18, 32, 34}},
    {FoeKind::CaveEntrance, {0, 0}, {0, 0, 130, 480}},
});

constexpr const FoeLook& foeLook(FoeKind kind) {
  return kFoeLooks[static_cast<size_t>(kind)];
}

constexpr bool looksInOrder() {
  for (size_t i = 0; i < kFoeLooks.size(); ++i)
    if (static_cast<size_t>(kFoeLooks[i].kind) != i) return false;
  return kFoeLooks.size() == kFoeKindCount;
}
static_assert(looksInOrder(), "one look per foe kind, in FoeKind order");

// Symbols shared between a picture and the enemy clip's children.
inline constexpr std::string_view kArcherArrow = "archerArrow";
inline constexpr std::string_view kArcherTop = "archerTop";
inline constexpr std::string_view kLancerTopAim = "lancerTopAim";
inline constexpr std::string_view kLancerTopAttack = "lancerTopAttack";
inline constexpr std::string_view kDualWieldInnerBox = "dualWieldInnerBox";
inline constexpr std::string_view kLightningCloud = "lightningCloud";
inline constexpr std::string_view kSandsOfTime = "sandsOfTimeLIB";

}  // namespace dusk::art::foes
