// The scenery behind and in front of the ground: parallax hills, the city, foreground trees, the
// mist and the cave backdrop.

#include "game/core/game.h"

namespace dusk {

void Game::scrollBackgroundLayers() {}
void Game::recycleBackgroundLayers() {}
void Game::placeBackgroundAtRunStart() {}

}  // namespace dusk
