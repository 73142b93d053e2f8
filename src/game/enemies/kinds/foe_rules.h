#pragma once
// The rules of each foe kind, one row per kind of the catalogue (art/foes/foe_kinds.h) and in its
// order: its step, its kill, and the hazards it brings with the cause of death each one ends the
// run by. The Game's named operations (`enemyStep`, `takeLife`, `enemyHazards`) look the row up
// by the kind label and call it. Placement has a table of its own (enemies/placement_kinds.cpp),
// since its rules go by the drawn spawn tag, in an order of their own, with conditions.
//
// A null function is a kind with nothing to do at that point (every kind, until its behaviour is
// built); the dispatch skips it. Adding a kind: its catalogue row, its row in foe_rules.cpp, and
// its file under enemies/kinds/ with the functions the row names.

#include <cstdint>

#include "art/foes/foe_kinds.h"
#include "game/core/death_causes.h"

namespace dusk {

class Game;
struct EnemyRecord;
using art::FoeKind;

struct FoeRules {
  FoeKind kind;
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

}  // namespace dusk
