#include "art/world/world_art.h"

namespace dusk::art {

void buildWorldArt(Library& library) {
  buildGroundArt(library);
  buildSceneryArt(library);
  buildSkyArt(library);
}

}  // namespace dusk::art
