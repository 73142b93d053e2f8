#pragma once
// The enemies' part of a run: the knights' duel, the cave rocks' and clouds' attack runs, the
// bats on screen and the peasants' death picture. Fresh at every run start.

#include <cstdint>
#include <string>

#include "game/core/field_list.h"

namespace dusk {

#define DUSK_ENEMY_RUN_FIELDS(F)                    \
  F(bool, killedFirstKnight, false)                 \
  F(bool, knightIsHit, true)                        \
  F(bool, flyingDuelWithKnight, false)              \
  F(bool, flyingDuelNoPlatforms, false)             \
  F(bool, flyingDuelPlatformsRestored, true)        \
  F(uint32_t, caveRockConsecutiveAttacks, 0)        \
  F(uint32_t, lightningCloudConsecutiveAttacks, 0)  \
  F(bool, caveRocksAreReadyToRock, false)           \
  F(bool, lightningCloudsAreReadyToRock, false)     \
  F(bool, allowRockCaveSpawn, true)                 \
  F(bool, allowLightningCloudSpawn, true)           \
  F(uint32_t, currentBatsOnScreen, 0)               \
  F(std::string, lastPesantDeath, "d1")            \
  F(bool, deathHitsCaveBottom, false)

struct EnemyRunState {
  DUSK_FIELDS(DUSK_ENEMY_RUN_FIELDS)
};

}  // namespace dusk
