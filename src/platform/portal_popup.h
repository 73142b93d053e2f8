#pragma once
// The web portal's medal pop-up: a component of the portal's own, laid out with the stage. The
// game never draws it or talks to it; it only brings it forward when the program runs on one of
// the portal's domains (settings), and pushes it out of sight elsewhere.

#include <span>
#include <string>
#include <string_view>

#include "platform/display.h"

namespace dusk {

// Whether `host`, the host part of the address the program was loaded from, is one of the
// portal domains. The host comes from outside and is not trusted: only a plain host name
// (letters, digits, '-' and '.', an optional ":port") of at most 253 characters can match, and
// it must equal a configured domain exactly, letter case aside. Empty or malformed settings
// match nothing, so with no domains configured the pop-up is never shown.
bool isPortalDomain(std::string_view host, std::span<const std::string> portalDomains);

// Shows the pop-up at (x, y) of its parent and puts it on top of its parent's children.
void bringPortalPopUpForward(DisplayObject& popUp, float x, float y);

// Moves the pop-up `distance` pixels further left, out of sight; it stays as it was otherwise.
void pushPortalPopUpAway(DisplayObject& popUp, float distance);

}  // namespace dusk
