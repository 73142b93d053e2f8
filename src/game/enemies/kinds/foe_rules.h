#pragma once
// The rules of each foe kind, one row per kind of the catalogue (art/foes/foe_kinds.h) and in its
// order: the kind's placement, its step, its kill, and the hazards it brings with the cause of
// death each one ends the run by. The Game's named operations (`enemyStep`, `takeLife`,
// `enemyHazards`, the placement) look the row up by the kind label and call it.
//
// Adding a kind: its catalogue row, its functions below, its row in foe_rules.cpp and its file.

#include <cstdint>

#include "art/foes/foe_kinds.h"
#include "game/core/death_causes.h"

namespace dusk {

class Game;
struct EnemyRecord;
using art::FoeKind;

struct FoeRules {
  FoeKind kind;
  // Places a fresh instance on the ground platform or cave segment `where`; false cancels the
  // attempt.
  bool (*place)(Game&, EnemyRecord&, uint32_t where);
  void (*step)(Game&, EnemyRecord&);  // one frame of behaviour while active
  void (*kill)(Game&, EnemyRecord&);  // a kill of an enemy not yet hit; null: nothing kills it
  // Whether the kind's weapon or body, now touching the rider, ends the run (the kind's own
  // further conditions); null where it never does. The cause says how the run ends.
  bool (*weaponKills)(Game&, EnemyRecord&);
  DeathCause weaponCause;
  bool (*bodyKills)(Game&, EnemyRecord&);
  DeathCause bodyCause;
};

const FoeRules& foeRules(FoeKind kind);

// Each kind's functions, defined in its family's file under enemies/kinds/.
namespace foes {
namespace leper {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
}  // namespace leper
namespace bird {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
}  // namespace bird
namespace tree {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace tree
namespace round_rock {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace round_rock
namespace bouncy_rock {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace bouncy_rock
namespace stuck_rock {
bool place(Game&, EnemyRecord&, uint32_t where);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace stuck_rock
namespace knight {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool weaponKills(Game&, EnemyRecord&);
}  // namespace knight
namespace goat {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
}  // namespace goat
namespace peasant {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
}  // namespace peasant
namespace archer {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool weaponKills(Game&, EnemyRecord&);
}  // namespace archer
namespace straight_arrow {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace straight_arrow
namespace flying_knight {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool weaponKills(Game&, EnemyRecord&);
}  // namespace flying_knight
namespace lightning {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace lightning
namespace dual_wield {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool weaponKills(Game&, EnemyRecord&);
}  // namespace dual_wield
namespace lancer {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
bool weaponKills(Game&, EnemyRecord&);
}  // namespace lancer
namespace bat {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
void kill(Game&, EnemyRecord&);
}  // namespace bat
namespace ore {
bool place(Game&, EnemyRecord&, uint32_t where);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace ore
namespace falling_rock_cave {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace falling_rock_cave
namespace cave_entrance {
bool place(Game&, EnemyRecord&, uint32_t where);
void step(Game&, EnemyRecord&);
bool bodyKills(Game&, EnemyRecord&);
}  // namespace cave_entrance
}  // namespace foes

}  // namespace dusk
