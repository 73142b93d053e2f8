#include "art/symbol_library.h"

#include "art/stage_layout.h"

#include "art/test_card.h"

namespace dusk::art {

// One builder per family of pictures, in the order their symbols should be defined.
void buildSymbolLibrary(Library& library) {
  buildTestCard(library);
  buildStageLayout(library);
}

}  // namespace dusk::art
