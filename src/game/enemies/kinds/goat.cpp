// The mountain goat on its ledge. Empty until the foes' behaviour is built.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk::foes {

namespace goat {
bool place(Game&, EnemyRecord&, uint32_t) {
  return false;
}
void step(Game&, EnemyRecord&) {}
void kill(Game&, EnemyRecord&) {}
}  // namespace goat

}  // namespace dusk::foes

namespace dusk {

void Game::idleGoatSound() {}

}  // namespace dusk
