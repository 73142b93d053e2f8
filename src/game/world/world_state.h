#pragma once
// The recycled world pieces: ground segments, background pieces with their standing points and
// cave segments. Built once at start-up; nothing is added or removed afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace dusk {

struct PlatformSegment {
  std::unique_ptr<Clip> clip;
  bool createdEnemies = false;  // its enemies were placed
  int32_t platformCount = 0;    // place in the knight cycle; 8 is the jousting platform
  uint32_t nextPlatform = 0;             // the segment recycled when this one leaves: itself
  uint32_t nextPlatformPreviousOne = 0;  // the segment it is placed behind when recycled
  bool nextPlatformCreated = true;       // false: flagged for recycling
  bool nextPlatformIsSmall = false;      // every size but big
  bool isAKnightPlatform = false;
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

  // The generator's per-recycling values.
  uint32_t jumpHighToLowModifier = 0;  // drop of the last step, added to the gap
  uint32_t easyPlatforms = 2;          // gap divisor: 2 until the first knight falls

  template <class V>
  void visitFields(V&& v) {
    v("jumpHighToLowModifier", jumpHighToLowModifier);
    v("easyPlatforms", easyPlatforms);
    v("landScapeArray", landScapeArray);
    v("landscapeBackgroundMountainArray", landscapeBackgroundMountainArray);
    v("bigCaveArray", bigCaveArray);
    v("landScapeMountainAccessoryArray", landScapeMountainAccessoryArray);
    v("bigCaveAccessoriesArray", bigCaveAccessoriesArray);
  }
};

}  // namespace dusk
