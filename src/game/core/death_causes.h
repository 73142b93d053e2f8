#pragma once
// Every way a run ends: the message left in the status text and the banish animation the horse
// plays, on foot and in dragon form. `Game::endRunBy` is the one way to end a run by a cause.
//
// Adding a cause: an enumerator and its row, in the same place in both lists (the last
// enumerator is named in the order check below).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dusk {

enum class DeathCause : uint8_t {
  None,  // no cause: ends nothing
  Abyss,
  CaveTooDeep,
  CaveFloor,
  CaveRock,
  StoneInHoof,
  Stone,
  Tree,
  CaveEntrance,
  Ore,
  Lightning,
  StraightArrow,
  ArcherArrow,
  KnightLance,
  FlyingKnightBlow,
  DualWieldMercenary,
  LancerMercenary,
  KnightPassed,
  DishonouredDuel,
};

struct DeathCauseRow {
  DeathCause cause;
  std::string_view status;  // the end-of-run message
  std::string_view onFoot;  // banish labels; "" where the cause does nothing in that form
  std::string_view inAir;
  // The run ends by the horse sinking into the ground first (on foot only).
  bool sinks = false;
};

namespace death_rows {
inline constexpr std::string_view kBan = "_ban_default";
inline constexpr std::string_view kBanFlight = "_ban_flight_default";
inline constexpr std::string_view kBanKnight = "_ban_knight";
inline constexpr std::string_view kSpelunking =
    "perhaps the dark knight should use some armor during spelunking";
}  // namespace death_rows

inline constexpr auto kDeathCauses = [] {
  using namespace death_rows;
  using C = DeathCause;
  return std::to_array<DeathCauseRow>({
      {C::None, "", "", ""},
      // A fall below the abyss marker.
      {C::Abyss, "death... such an abysmal chasm.\nbut now death knows how it feels like.", kBan,
       kBan},
      // Below the cave's floor line; on a cave floor piece; under a falling cave stone.
      {C::CaveTooDeep, kSpelunking, kBan, kBanFlight},
      {C::CaveFloor, kSpelunking, kBan, kBanFlight},
      {C::CaveRock, kSpelunking, kBan, kBanFlight},
      // A landed stone under the horse's front; a rolling, falling or bouncing stone.
      {C::StoneInHoof, "got a stone in your hoof?", kBan, "", true},
      {C::Stone, "it seems death has found its tombstone", kBan, kBanFlight},
      // Running into a tree, a cave mouth's teeth, ore, a struck lightning cloud.
      {C::Tree, "in a world where all evolve, nature is bound to conquer death, eventually.", kBan,
       kBanFlight},
      {C::CaveEntrance, "an even bigger and better tombstone.", kBan, kBanFlight},
      {C::Ore, "did you think you would mine that ore? you have to avoid it", kBan, kBanFlight},
      {C::Lightning, "let there be light", kBan, kBanFlight},
      // A straight arrow's body; an archer's arrow (also after the archer died).
      {C::StraightArrow, "death, dont be so narrow sighted", kBan, kBanFlight},
      {C::ArcherArrow, "death, don't be so narrow sighted", kBan, kBanFlight},
      // The weapons: the duel's lance, the flying knight's blow, the mercenaries' strokes.
      {C::KnightLance, "everyone was cheering for the knight all along anyway.", kBanKnight,
       kBanFlight},
      {C::FlyingKnightBlow, "those who ascend the earth will find a new world surrounding them",
       kBanKnight, kBanKnight},
      {C::DualWieldMercenary,
       "ancient evil awakens. unimportant person saves the world. did death kill originality on "
       "its way?",
       kBan, kBanFlight},
      {C::LancerMercenary,
       "being careful around pointy objects has saved more than just a few lives", kBan,
       kBanFlight},
      // A knight left behind unhurt; a knight struck from the dragon form.
      {C::KnightPassed, "you are really not supposed to go over the knight.", kBan, kBanFlight},
      {C::DishonouredDuel, "flying on a duel?\n where is thy honor, death?", kBan, kBanFlight},
  });
}();

constexpr const DeathCauseRow& deathCauseRow(DeathCause cause) {
  return kDeathCauses[static_cast<std::size_t>(cause)];
}

namespace death_rows {
constexpr bool rowsInOrder() {
  for (std::size_t i = 0; i < kDeathCauses.size(); ++i)
    if (static_cast<std::size_t>(kDeathCauses[i].cause) != i) return false;
  return kDeathCauses.size() == static_cast<std::size_t>(DeathCause::DishonouredDuel) + 1;
}
static_assert(rowsInOrder(), "death-cause rows in DeathCause order");
}  // namespace death_rows

}  // namespace dusk
