#pragma once
// The dusk veil: a curtain of night sky with the last light caught in its hem. It covers the
// stage while the desktop start loads, and lifts off the menu when a run returns to the shell.

#include "platform/symbol.h"

namespace dusk::art {

void buildFaderArt(Library& library);

}  // namespace dusk::art
