// bake PACK: makes every picture family and every sound with the game's own code and writes
// them into the asset pack PACK, which the program maps at start-up.

#include <cstdio>
#include <exception>
#include <thread>

#include "art/symbol_library.h"
#include "platform/asset_pack.h"
#include "sound/sound_bank.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake PACK\n");
    return 2;
  }
  try {
    // The sounds are made beside the pictures, into a pack of their own, then merged.
    dusk::AssetPackWriter pack, sounds;
    std::exception_ptr soundFault;
    {
      std::jthread soundMaker([&] {
        try {
          dusk::sound::SoundBank::bake(sounds);
        } catch (...) {
          soundFault = std::current_exception();
        }
      });
      dusk::art::bakeSymbolLibrary(pack);
    }
    if (soundFault) std::rethrow_exception(soundFault);
    pack.merge(std::move(sounds));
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
