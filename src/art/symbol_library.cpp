#include "art/symbol_library.h"

#include "art/shell/info_window_art.h"
#include "art/shell/intro_art.h"
#include "art/shell/menu_art.h"
#include "art/shell/run_interface_art.h"
#include "art/shell/results_art.h"
#include "art/shell/run_overlay_art.h"
#include "art/rider/rider_art.h"
#include "art/stage_layout.h"
#include "art/world/world_art.h"

#include "art/test_card.h"

namespace dusk::art {

// One builder per family of pictures, in the order their symbols should be defined.
void buildSymbolLibrary(Library& library) {
  buildTestCard(library);
  buildIntroArt(library);
  buildMenuArt(library);
  buildInfoWindowArt(library);
  buildResultsArt(library);
  buildRunOverlayArt(library);
  buildRiderArt(library);
  buildWorldArt(library);
  buildRunInterfaceArt(library);
  buildStageLayout(library);
}

}  // namespace dusk::art
