#pragma once
// The first menu's pictures: the title, the begin control, the side panel and its buttons, tabs
// and sound toggles, the veil over the world, the small maker logo and the desktop notice.

#include "platform/symbol.h"

namespace dusk::art {

void buildMenuArt(Library& library);

}  // namespace dusk::art
