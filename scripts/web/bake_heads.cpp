// bake_heads PACK: the pictures' heads the page starts from (every family's symbols, timelines
// and mesh bounds, without the vertices) and the sounds' lengths, made by the page's own code
// under Node.js, so they are byte for byte what the page itself would make.

#include <cstdio>
#include <exception>
#include <string>

#include "app/deferred_art.h"
#include "app/deferred_sounds.h"
#include "platform/asset_pack.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bake_heads PACK\n");
    return 2;
  }
  try {
    dusk::AssetPackWriter pack;
    dusk::DeferredArt::bakeHeads(pack);
    dusk::DeferredSounds::bakeLengths(pack);
    std::string problem;
    if (!pack.write(argv[1], &problem)) {
      std::fprintf(stderr, "bake_heads: %s\n", problem.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake_heads: %s\n", e.what());
    return 1;
  }
  return 0;
}
