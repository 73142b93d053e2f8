// The spawn director: the bags of spawn tags that placement draws from, and the knight cycle's
// limits. Empty until the foes are placed; its draws take their positions by randomListPosition.

#include "game/core/game.h"

namespace dusk {

void Game::clearPreventSpawn() {}
void Game::emptySpawnLists() {}

}  // namespace dusk
