// The peasants: villagers standing or walking, each with its sex and four deaths. Empty until the
// foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace peasant {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
}  // namespace peasant

}  // namespace dusk::foes
