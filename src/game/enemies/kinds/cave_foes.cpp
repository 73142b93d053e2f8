// What the caves hold: bats, ore on the walls, the ceiling's falling stones and the rock teeth of
// the cave mouth. Empty until the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace bat {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
}  // namespace bat

namespace ore {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace ore

namespace falling_rock_cave {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace falling_rock_cave

namespace cave_entrance {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace cave_entrance

}  // namespace dusk::foes
