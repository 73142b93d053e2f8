// The two mercenaries: the dual-wielder's dash and jump attacks, the lancer's aimed thrust. Empty
// until the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace dual_wield {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool weaponKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace dual_wield

namespace lancer {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool weaponKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace lancer

}  // namespace dusk::foes
