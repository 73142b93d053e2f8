// The archer with its one aimed arrow, and the straight arrow flying flat from a platform's far
// end. Empty until the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace archer {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool weaponKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace archer

namespace straight_arrow {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace straight_arrow

}  // namespace dusk::foes
