// The flying knight: duels the rider in the air. Empty until the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace flying_knight {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool weaponKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace flying_knight

}  // namespace dusk::foes
