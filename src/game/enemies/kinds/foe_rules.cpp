#include "game/enemies/kinds/foe_rules.h"

#include <array>

namespace dusk {

namespace {

using namespace foes;
using C = DeathCause;
using K = FoeKind;

// kind, place, step, kill, weapon kills, its cause, body kills, its cause
constexpr auto kRules = std::to_array<FoeRules>({
    {K::Leper, leper::place, leper::step, leper::kill, nullptr, C::None, nullptr, C::None},
    {K::Bird, bird::place, bird::step, bird::kill, nullptr, C::None, nullptr, C::None},
    {K::Tree, tree::place, tree::step, tree::kill, nullptr, C::None, tree::bodyKills, C::Tree},
    {K::RoundRock, round_rock::place, round_rock::step, round_rock::kill, nullptr, C::None,
     round_rock::bodyKills, C::Stone},
    {K::BouncyRock, bouncy_rock::place, bouncy_rock::step, bouncy_rock::kill, nullptr, C::None,
     bouncy_rock::bodyKills, C::Stone},
    {K::StuckRock, stuck_rock::place, nullptr, nullptr, nullptr, C::None, stuck_rock::bodyKills,
     C::StoneInHoof},
    {K::Knight, knight::place, knight::step, knight::kill, knight::weaponKills, C::KnightLance,
     nullptr, C::None},
    {K::Goat, goat::place, goat::step, goat::kill, nullptr, C::None, nullptr, C::None},
    {K::Peasant, peasant::place, peasant::step, peasant::kill, nullptr, C::None, nullptr, C::None},
    {K::Archer, archer::place, archer::step, archer::kill, archer::weaponKills, C::ArcherArrow,
     nullptr, C::None},
    {K::StraightArrow, straight_arrow::place, straight_arrow::step, straight_arrow::kill, nullptr,
     C::None, straight_arrow::bodyKills, C::StraightArrow},
    {K::FlyingKnight, flying_knight::place, flying_knight::step, flying_knight::kill,
     flying_knight::weaponKills, C::FlyingKnightBlow, nullptr, C::None},
    {K::Lightning, lightning::place, lightning::step, nullptr, nullptr, C::None,
     lightning::bodyKills, C::Lightning},
    {K::DualWieldMercenary, dual_wield::place, dual_wield::step, dual_wield::kill,
     dual_wield::weaponKills, C::DualWieldMercenary, nullptr, C::None},
    {K::LancerMercenary, lancer::place, lancer::step, lancer::kill, lancer::weaponKills,
     C::LancerMercenary, nullptr, C::None},
    {K::Bat, bat::place, bat::step, bat::kill, nullptr, C::None, nullptr, C::None},
    {K::Ore, ore::place, nullptr, nullptr, nullptr, C::None, ore::bodyKills, C::Ore},
    {K::FallingRockCave, falling_rock_cave::place, falling_rock_cave::step, nullptr, nullptr,
     C::None, falling_rock_cave::bodyKills, C::CaveRock},
    {K::CaveEntrance, cave_entrance::place, cave_entrance::step, nullptr, nullptr, C::None,
     cave_entrance::bodyKills, C::CaveEntrance},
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
