// The shell's links out of the game: the two store pages and the maker's site.

#include "game/core/game.h"

namespace dusk {

// The addresses are settings; an empty or unsafe one is refused by the service.
void Game::buyIOS(PointerEvent&) { runtime_.services().openUrl(settings_.iosStorePage); }
void Game::buyAndroid(PointerEvent&) { runtime_.services().openUrl(settings_.androidStorePage); }
void Game::visitTarnel(PointerEvent&) { runtime_.services().openUrl(settings_.makerSite); }

}  // namespace dusk
