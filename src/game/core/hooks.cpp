// Operations of features still to come, called from the start-up wiring. Each stays empty
// until its feature lands; whoever implements one moves it out of this file.

#include "game/core/game.h"

namespace dusk {

// Desktop links: the addresses are settings; an empty or unsafe one is refused by the service.
void Game::buyIOS(PointerEvent&) { runtime_.services().openUrl(settings_.iosStorePage); }
void Game::buyAndroid(PointerEvent&) { runtime_.services().openUrl(settings_.androidStorePage); }
void Game::visitTarnel(PointerEvent&) { runtime_.services().openUrl(settings_.makerSite); }

}  // namespace dusk
