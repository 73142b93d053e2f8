// The tree: stands on its platform, withers when lanced, ends the run when ridden into. Empty until
// the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace tree {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace tree

}  // namespace dusk::foes
