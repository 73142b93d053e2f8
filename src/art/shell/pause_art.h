#pragma once
// The pictures of the tilt calibration: the pause screen's button that leads to it, and the
// screen itself with its save button.

#include "platform/symbol.h"

namespace dusk::art {

void buildPauseArt(Library& library);

}  // namespace dusk::art
