#include "art/symbol_library.h"

#include <array>
#include <exception>
#include <iterator>
#include <thread>
#include <vector>

#include "art/shell/fader_art.h"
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

namespace {

// One builder per family of pictures, in the order their symbols should be defined: where two
// families draw the same name, the earlier one's picture is used.
using Builder = void (*)(Library&);
constexpr Builder kFamilies[] = {
    buildTestCard,      buildIntroArt, buildMenuArt,  buildInfoWindowArt,  buildResultsArt,
    buildRunOverlayArt, buildRiderArt, buildWorldArt, buildRunInterfaceArt, buildFaderArt,
};

}  // namespace

void buildSymbolLibrary(Library& library) {
  // The families draw only their own symbols, so each is tessellated into a library of its own
  // on its own thread, then taken over in order; the stage layout, which names symbols of every
  // family, comes last.
  constexpr size_t kCount = std::size(kFamilies);
  std::array<Library, kCount> parts;
  std::array<std::exception_ptr, kCount> faults;
  {
    std::vector<std::jthread> workers;
    workers.reserve(kCount);
    for (size_t i = 0; i < kCount; ++i) {
      workers.emplace_back([&parts, &faults, i] {
        try {
          kFamilies[i](parts[i]);
        } catch (...) {
          faults[i] = std::current_exception();
        }
      });
    }
  }
  for (const std::exception_ptr& fault : faults)
    if (fault) std::rethrow_exception(fault);
  for (Library& part : parts) library.adopt(std::move(part));
  buildStageLayout(library);
}

}  // namespace dusk::art
