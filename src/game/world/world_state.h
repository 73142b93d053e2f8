#pragma once
// The recycled world pieces: ground segments, background pieces with their standing points and
// cave segments. Built once at start-up; nothing is added or removed afterwards.

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace dusk {

struct PlatformSegment {
  std::unique_ptr<Clip> clip;
};

struct BackgroundPiece {
  std::unique_ptr<Clip> clip;
  std::string bgType = "none";
  bool nextMountainHasHighGround = false;
};

// A standing point, child of its background piece or cave segment.
struct MountainAccessory {
  std::unique_ptr<Clip> clip;
  bool enemySpawnedAt = false;
};

struct CaveSegment {
  std::unique_ptr<Clip> clip;
};

struct WorldPools {
  std::vector<PlatformSegment> landScapeArray;
  std::vector<BackgroundPiece> landscapeBackgroundMountainArray;
  std::vector<CaveSegment> bigCaveArray;
  // Declared after their owners so they are destroyed first, while the parents still exist.
  std::vector<MountainAccessory> landScapeMountainAccessoryArray;  // piece k owns 5k..5k+4
  std::vector<MountainAccessory> bigCaveAccessoriesArray;         // segment k owns 5k..5k+4

  template <class V>
  void visitFields(V&& v) {
    v("landScapeArray", landScapeArray);
    v("landscapeBackgroundMountainArray", landscapeBackgroundMountainArray);
    v("bigCaveArray", bigCaveArray);
    v("landScapeMountainAccessoryArray", landScapeMountainAccessoryArray);
    v("bigCaveAccessoriesArray", bigCaveAccessoriesArray);
  }
};

}  // namespace dusk
