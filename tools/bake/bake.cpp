// bake PACK: makes every picture family and every sound with the game's own code and writes
// them into the asset pack PACK, which the program maps at start-up. With them go the tiles of
// the first frame's pictures (the loading card) at the default window's size, so that frame is
// drawn from tiles at once.

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>

#include "art/symbol_library.h"
#include "backends/sdl/baked_tiles.h"
#include "backends/sdl/input_mapping.h"
#include "backends/sdl/sdl_backend.h"
#include "platform/asset_pack.h"
#include "platform/display.h"
#include "sound/sound_bank.h"

namespace {

// A window finds the opaque box of a picture at least 128 pixels across each way: this size at
// four and a half times the stage's (a 4K screen) and above.
constexpr float kMinCoverSide = 28;

// The pictures of the card shown first, placed as the stage lays it out (at its origin), in a
// default window showing the stage as the game asks at start (stretched over it all).
void bakeFirstFrameTiles(const dusk::Library& family, dusk::AssetPackWriter& pack) {
  const dusk::Symbol* card = family.find("loadingCard");
  if (!card) return;
  const dusk::SdlOptions window;
  const int w = window.windowWidth, h = window.windowHeight;
  const dusk::Affine view =
      dusk::sdl::computeStageView(dusk::StageScaleMode::ExactFit, w, h).matrix();
  for (const dusk::Placement& p : card->placements()) {
    if (!p.mesh || p.firstFrame != 1) continue;
    dusk::Shape placed(p.mesh);  // posed as the display would pose it
    placed.applyPose(p.poseAt(1));
    std::string problem;
    if (!dusk::sdl::bakeTiles(*p.mesh, view, placed.localMatrix(), w, h, pack, &problem))
      throw std::runtime_error("the first frame's tiles: " + problem);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake PACK\n");
    return 2;
  }
  try {
    // The sounds are made beside the pictures, into a pack of their own, then merged.
    dusk::AssetPackWriter pack, sounds, tiles;
    std::exception_ptr soundFault;
    {
      std::jthread soundMaker([&] {
        try {
          dusk::sound::SoundBank::bake(sounds);
        } catch (...) {
          soundFault = std::current_exception();
        }
      });
      dusk::art::bakeSymbolLibrary(
          pack, dusk::kThreadsAvailable, [&tiles](const dusk::Library& family) {
            bakeFirstFrameTiles(family, tiles);
            dusk::sdl::bakeOpaqueBoxes(family.meshes(), kMinCoverSide, tiles);
          });
    }
    if (soundFault) std::rethrow_exception(soundFault);
    pack.merge(std::move(sounds));
    pack.merge(std::move(tiles));
    std::string problem;
    if (!pack.write(argv[1], &problem)) {
      std::fprintf(stderr, "bake: %s\n", problem.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake: %s\n", e.what());
    return 1;
  }
  return 0;
}
