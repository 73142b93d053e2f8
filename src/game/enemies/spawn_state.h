#pragma once
// The spawn director's state and the placement state of the platform being filled.
//
// Spawn tags, moods and answers are the rules' own short texts; every one of them is a literal
// of the director's tables, so they are held as views and drawing never copies a text.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/field_list.h"

namespace dusk {

// Kept for the program's life: the bags carry over from platform to platform and are emptied
// (not freed) at each run start, so refilling them allocates nothing once they have been full.
// `sortOutArray` is scratch shared with the platform generator: a wave's remaining distance slots.
#define DUSK_SPAWN_DIRECTOR_FIELDS(F)                                    \
  F(std::vector<std::string_view>, decideEnemiesArrayExpansion1, {})     \
  F(std::vector<std::string_view>, decideEnemiesArrayExpansion1Cave, {}) \
  F(std::string_view, decideEnemiesChoice, "none")                       \
  F(uint32_t, decideEnemiesChoiceToSplice, 0)                            \
  F(std::string_view, decideEnemiesModifier, "")                         \
  F(uint32_t, preventSpawn_Knight, 0)                                    \
  F(uint32_t, preventSpawn_Lightning, 0)                                 \
  F(uint32_t, preventSpawn_Leper, 0)                                     \
  F(std::vector<uint32_t>, sortOutArray, {})                             \
  F(uint32_t, sortOutChoice, 0)                                          \
  F(double, lastLightningTimer, 0)                                       \
  F(double, lastCaveTimer, 0)

struct SpawnDirectorState {
  DUSK_FIELDS(DUSK_SPAWN_DIRECTOR_FIELDS)
};

// What the platform (or cave segment) being filled holds so far; fresh at the start of every
// ordinary platform. `platformTypeShiftY` is declared unsigned, so the 7.5 of grass holds 7.
#define DUSK_PLATFORM_PLACEMENT_FIELDS(F)              \
  F(bool, stuckRockDetected, false)                    \
  F(bool, enemyConflictsStuckRock, false)              \
  F(bool, humanWithoutLeperDiseaseDetected, false)     \
  F(bool, archerDetected, false)                       \
  F(bool, straightArrowDetected, false)                \
  F(bool, leperDetected, false)                        \
  F(bool, enemyCheckForSpawn, false)                   \
  F(uint32_t, currentEnemiesSpawned, 0)                \
  F(uint32_t, currentPlatformIndex, 0)                 \
  F(uint32_t, currentCaveIndex, 0)                     \
  F(uint32_t, platformTypeShiftY, 0)                   \
  F(uint32_t, platformHierarchyShift, 0)               \
  F(uint32_t, numberSpawnedOnPlatformSTRAIGHTARROW, 0) \
  F(uint32_t, numberSpawnedOnPlatformROCKS, 0)         \
  F(uint32_t, numberSpawnedOnPlatformLEPER, 0)         \
  F(uint32_t, numberSpawnedOnPlatformBIRD, 0)          \
  F(uint32_t, numberSpawnedOnPlatformTREE, 0)          \
  F(uint32_t, numberSpawnedOnPlatformDuelWieldMerc, 0)

struct PlatformPlacementState {
  DUSK_FIELDS(DUSK_PLATFORM_PLACEMENT_FIELDS)
};

}  // namespace dusk
