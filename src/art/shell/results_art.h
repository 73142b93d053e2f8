#pragma once
// The menu's pieces after a run: the score plaque and its new-best ribbon, the end-of-run
// message, the reset of the best score and its confirmation, and the desktop release's score
// buttons and store badges.

#include "platform/symbol.h"

namespace dusk::art {

void buildResultsArt(Library& library);

}  // namespace dusk::art
