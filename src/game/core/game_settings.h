#pragma once
// Addresses and identifiers of outside services: settings, never fixed in the game code (the
// desktop reads them from the player's settings file, "services").

#include <array>
#include <string>

namespace dusk {

struct GameSettings {
  std::string advertUnitId;
  std::string iosStorePage;
  std::string androidStorePage;
  std::string makerSite;
  // The web portal's domains on which the desktop build brings its medal pop-up forward; with
  // none, the pop-up is never shown.
  std::array<std::string, 2> portalDomains;
};

}  // namespace dusk
