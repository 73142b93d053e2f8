// The stones: the rolling stone, the bouncing stone and the falling stone that lands and sticks in
// the ground. Empty until the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace round_rock {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace round_rock

namespace bouncy_rock {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace bouncy_rock

namespace stuck_rock {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
bool bodyKills(Game&, EnemyRecord&) {
  return false;
}
}  // namespace stuck_rock

}  // namespace dusk::foes

namespace dusk {

void Game::stopRollingRockSound() {}

}  // namespace dusk
