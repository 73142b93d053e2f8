#include "art/world/world_art.h"

namespace dusk::art {

void buildWorldArt(Library& library) {
  buildGroundArt(library);
  buildSceneryArt(library);
  buildCaveArt(library);  // after the scenery: it uses the scenery's marker
  buildSkyArt(library);
}

}  // namespace dusk::art
