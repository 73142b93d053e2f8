/*
 * Ties each foe kind to its functions and death causes in a table built at compile time, and hands
 * out a kind's row by using its enum value as the index. The lookup never searches or compares
 * labels, so a row out of place would give one kind another's behaviour. A compile-time check
 * against the catalogue guards the order, and callers share the same constant rows.
 */
#include "game/enemies/kinds/foe_rules.h"

#include <array>

#include "game/enemies/kinds/kinds.h"

namespace dusk {

namespace {

using C = DeathCause;
using K = FoeKind;
using namespace kinds;

// kind, step, kill, weapon kills, its cause, body kills, its cause. The causes are the
// ways each kind's weapon and body end a run; the functions live in each kind's file (kinds.h).
constexpr auto kRules = std::to_array<FoeRules>({
    {K::Leper, leperStep, leperKill, nullptr, C::None, nullptr, C::None},
    {K::Bird, birdStep, birdKill, nullptr, C::None, nullptr, C::None},
    {K::Tree, nullptr, treeKill, nullptr, C::None, always, C::Tree},
    {K::RoundRock, roundRockStep, roundRockKill, nullptr, C::None, always, C::Stone},
    {K::BouncyRock, bouncyRockStep, bouncyRockKill, nullptr, C::None, always, C::Stone},
    {K::StuckRock, nullptr, nullptr, nullptr, C::None, stuckRockUnderHoof, C::StoneInHoof},
    {K::Knight, knightStep, knightKill, always, C::KnightLance, nullptr, C::None},
    {K::Goat, goatStep, goatKill, nullptr, C::None, nullptr, C::None},
    {K::Peasant, peasantStep, peasantKill, nullptr, C::None, nullptr, C::None},
    {K::Archer, archerStep, archerKill, always, C::ArcherArrow, nullptr, C::None},
    {K::StraightArrow, straightArrowStep, straightArrowKill, nullptr, C::None, always,
     C::StraightArrow},
    {K::FlyingKnight, flyingKnightStep, flyingKnightKill, flyingKnightStrikes, C::FlyingKnightBlow,
     nullptr, C::None},
    {K::Lightning, lightningStep, nullptr, nullptr, C::None, boltShown, C::Lightning},
    {K::DualWieldMercenary, dualWieldStep, dualWieldKill, dualWieldStrikes, C::DualWieldMercenary,
     nullptr, C::None},
    {K::LancerMercenary, lancerStep, lancerKill, lancerStrikes, C::LancerMercenary, nullptr,
     C::None},
    {K::Bat, batStep, batKill, nullptr, C::None, nullptr, C::None},
    {K::Ore, nullptr, nullptr, nullptr, C::None, oreInTheWay, C::Ore},
    {K::FallingRockCave, fallingCaveRockStep, nullptr, nullptr, C::None, always, C::CaveRock},
    {K::CaveEntrance, caveEntranceStep, nullptr, nullptr, C::None, caveTeethBite, C::CaveEntrance},
});

constexpr bool linesUpWithTheCatalogue() {
  // Equal sizes let one index walk both tables without running past the end of either.
  if (kRules.size() != art::kFoeKinds.size()) return false;
  // Swapping the Goat and Peasant rows, for example, fails at i = 7 and stops the build.
  for (size_t i = 0; i < kRules.size(); ++i)
    if (kRules[i].kind != art::kFoeKinds[i].kind) return false;
  return true;
}
static_assert(linesUpWithTheCatalogue(), "one rules row per catalogue row, in its order");

}  // namespace

// The kind must have a row, since operator[] checks no range, and its enum value must be that
// row's position counted from 0: 11 for FlyingKnight. The reference stays valid for the whole run.
const FoeRules& foeRules(FoeKind kind) {
  return kRules[static_cast<size_t>(kind)];
}

}  // namespace dusk
