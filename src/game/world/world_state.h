#pragma once
// The recycled world pieces: ground segments, background pieces with their standing points and
// cave segments, built once at start-up, nothing added or removed afterwards; and the
// generator's and the caves' run state.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/field_list.h"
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
  bool createdEnemies = false;  // its enemies were placed
};

// The generator's per-recycling values first (jumpHighToLowModifier: drop of the last step,
// added to the gap; easyPlatforms: gap divisor, 2 until the first knight falls), then the pools.
// The accessories come after their owners so they are destroyed first, while the parents still
// exist; piece or segment k owns accessories 5k..5k+4.
#define DUSK_WORLD_POOL_FIELDS(F)                                      \
  F(uint32_t, jumpHighToLowModifier, 0)                                \
  F(uint32_t, easyPlatforms, 2)                                        \
  F(std::vector<PlatformSegment>, landScapeArray, {})                  \
  F(std::vector<BackgroundPiece>, landscapeBackgroundMountainArray, {}) \
  F(std::vector<CaveSegment>, bigCaveArray, {})                        \
  F(std::vector<MountainAccessory>, landScapeMountainAccessoryArray, {}) \
  F(std::vector<MountainAccessory>, bigCaveAccessoriesArray, {})

struct WorldPools {
  DUSK_FIELDS(DUSK_WORLD_POOL_FIELDS)
};

// The sky's start frame, drawn at each run start and kept until the next.
#define DUSK_SKY_FIELDS(F) F(uint32_t, randomDayTime, 1)

struct SkyState {
  DUSK_FIELDS(DUSK_SKY_FIELDS)
};

// The platform generator's and the caves' part of a run, fresh at every run start.
#define DUSK_PLATFORM_RUN_FIELDS(F)               \
  F(uint32_t, platformsUntilMountain, 0)          \
  F(uint32_t, bigPlatformsInARow, 0)              \
  F(double, goingUpCounter, 0)                    \
  F(double, goingDownCounter, 0)                  \
  F(uint32_t, platformType, 0)                    \
  F(uint32_t, lastActivePlatform, 2)              \
  F(uint32_t, currentEnemiesPerPlatform, 0)

struct PlatformRunState {
  DUSK_FIELDS(DUSK_PLATFORM_RUN_FIELDS)
};

// The per-platform enemy budget a run starts from: the stage's, set by the stage setup and kept
// across run starts (3 until the stages are chosen).
#define DUSK_PLATFORM_STAGE_FIELDS(F) F(uint32_t, currentEnemiesPerPlatformReset, 3)

struct PlatformStageState {
  DUSK_FIELDS(DUSK_PLATFORM_STAGE_FIELDS)
};

// The status and the floor run are texts of the cave's own rules, held as views of literals so
// that moving the status on never allocates. currentCaveGroundLenght is the index of the next
// floor piece within its run; enemiesCanSpawonOnCaveWall tells placement that the segment being
// filled is a plain walled one.
#define DUSK_CAVE_RUN_FIELDS(F)                       \
  F(bool, bigCavernActive, false)                     \
  F(uint32_t, currentCave, 0)                         \
  F(uint32_t, caveSize, 0)                            \
  F(uint32_t, platformsAfterCave, 0)                  \
  F(double, caveEntranceLocationXReference, 0)        \
  F(bool, caveXPlatformOffsetUsed, false)             \
  F(std::string_view, caveIsComingStatus, "nothing")  \
  F(bool, caveHasNoWall, false)                       \
  F(bool, firstNoWallCave, false)                     \
  F(bool, lastNoWallCave, false)                      \
  F(std::string_view, caveGroundType, "")             \
  F(uint32_t, caveGroundLength, 0)                    \
  F(uint32_t, currentCaveGroundLenght, 0)             \
  F(bool, enemiesCanSpawonOnCaveWall, false)

struct CaveRunState {
  DUSK_FIELDS(DUSK_CAVE_RUN_FIELDS)
};

}  // namespace dusk
