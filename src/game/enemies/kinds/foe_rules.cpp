#include "game/enemies/kinds/foe_rules.h"

#include <array>

namespace dusk {

namespace {

using C = DeathCause;
using K = FoeKind;

// kind, step, kill, weapon kills, its cause, body kills, its cause. The causes are the
// ways each kind's weapon and body end a run; the functions come with each kind's behaviour.
constexpr auto kRules = std::to_array<FoeRules>({
    {K::Leper, nullptr, nullptr, nullptr, C::None, nullptr, C::None},
    {K::Bird, nullptr, nullptr, nullptr, C::None, nullptr, C::None},
    {K::Tree, nullptr, nullptr, nullptr, C::None, nullptr, C::Tree},
    {K::RoundRock, nullptr, nullptr, nullptr, C::None, nullptr, C::Stone},
    {K::BouncyRock, nullptr, nullptr, nullptr, C::None, nullptr, C::Stone},
    {K::StuckRock, nullptr, nullptr, nullptr, C::None, nullptr, C::StoneInHoof},
    {K::Knight, nullptr, nullptr, nullptr, C::KnightLance, nullptr, C::None},
    {K::Goat, nullptr, nullptr, nullptr, C::None, nullptr, C::None},
    {K::Peasant, nullptr, nullptr, nullptr, C::None, nullptr, C::None},
    {K::Archer, nullptr, nullptr, nullptr, C::ArcherArrow, nullptr, C::None},
    {K::StraightArrow, nullptr, nullptr, nullptr, C::None, nullptr, C::StraightArrow},
    {K::FlyingKnight, nullptr, nullptr, nullptr, C::FlyingKnightBlow, nullptr, C::None},
    {K::Lightning, nullptr, nullptr, nullptr, C::None, nullptr, C::Lightning},
    {K::DualWieldMercenary, nullptr, nullptr, nullptr, C::DualWieldMercenary, nullptr, C::None},
    {K::LancerMercenary, nullptr, nullptr, nullptr, C::LancerMercenary, nullptr, C::None},
    {K::Bat, nullptr, nullptr, nullptr, C::None, nullptr, C::None},
    {K::Ore, nullptr, nullptr, nullptr, C::None, nullptr, C::Ore},
    {K::FallingRockCave, nullptr, nullptr, nullptr, C::None, nullptr, C::CaveRock},
    {K::CaveEntrance, nullptr, nullptr, nullptr, C::None, nullptr, C::CaveEntrance},
});

constexpr bool linesUpWithTheCatalogue() {
  if (kRules.size() != art::kFoeKinds.size()) return false;
  for (size_t i = 0; i < kRules.size(); ++i)
    if (kRules[i].kind != art::kFoeKinds[i].kind) return false;
  return true;
}
static_assert(linesUpWithTheCatalogue(), "one rules row per catalogue row, in its order");

}  // namespace

const FoeRules& foeRules(FoeKind kind) {
  return kRules[static_cast<size_t>(kind)];
}

}  // namespace dusk
