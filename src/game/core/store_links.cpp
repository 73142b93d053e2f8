// The shell's links out of the game: the two store pages and the maker's site.

#include "game/core/game.h"
#include "platform/services.h"

namespace dusk {

namespace {

// A store button and the setting that holds its page.
struct StoreLink {
  Clip* StageObjects::*button;
  std::string GameSettings::*address;
};

constexpr StoreLink kStoreLinks[] = {
    {&StageObjects::appStore, &GameSettings::iosStorePage},
    {&StageObjects::androidMarket, &GameSettings::androidStorePage},
};

// A link with nowhere to go is faded like the shell's other controls that cannot act.
constexpr float kDeadLinkAlpha = 0.35f;

}  // namespace

// A store button whose page is not set would open nothing: it shows faded and gives no hand
// cursor, but keeps its place and its hit area, so a press on it still lands on it.
void Game::sortOutStoreLinks() {
  for (const StoreLink& link : kStoreLinks) {
    const bool live = isOpenableWebAddress(settings_.*link.address);
    Clip* button = this->*link.button;
    button->setAlpha(live ? 1 : kDeadLinkAlpha);
    button->buttonMode = live;
  }
}

// The addresses are settings; an empty or unsafe one is refused by the service.
void Game::buyIOS(PointerEvent&) { runtime_.services().openUrl(settings_.iosStorePage); }
void Game::buyAndroid(PointerEvent&) { runtime_.services().openUrl(settings_.androidStorePage); }
void Game::visitTarnel(PointerEvent&) { runtime_.services().openUrl(settings_.makerSite); }

}  // namespace dusk
