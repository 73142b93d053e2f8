// Enemy placement: filling a ground platform as it nears the view, slot by slot, each kind placed
// by its own rules (enemies/kinds/). Empty until the foes are placed.

#include "game/core/game.h"

namespace dusk {

void Game::createEnemies(uint32_t) {}

}  // namespace dusk
