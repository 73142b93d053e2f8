// The lightning cloud: comes down, glows, strikes and rises away. Empty until the foes' behaviour
// is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace lightning {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace lightning

}  // namespace dusk::foes
