#pragma once
// The fields a run starts from: every one is set again by beginFreshRun (its value there is the
// initialiser here), so a run never sees what the last one left. Grouped by the feature that
// reads them most.

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/field_list.h"

namespace dusk {

#define DUSK_RIDER_RUN_FIELDS(F)                                            \
  F(bool, leapOfDeath, false)                                               \
  F(double, deathLeapHeight, 0)                                             \
  F(double, deathLeapStrength, 0)                                           \
  F(bool, deathIsGrounded, false)                                           \
  F(bool, deathIsFlying, false)                                             \
  F(bool, preventHoldingButtonForInfiniteJump, false)                       \
  F(bool, deathHorseBumpingPlatform, false)                                 \
  F(bool, hasToCompleteMinimumJump, false)                                  \
  F(double, tempDeathJumpAcceleration, 0)                                   \
  F(double, gravityPull, 20) /* the rider drops onto the first platform */  \
  F(double, deathTiltsForwardModifier, 0)                                   \
  F(double, TempJumpLeapForwardDeaccel, 0)                                  \
  F(double, flightDirection, 0)                                             \
  F(bool, fellInHole, false)                                                \
  F(uint32_t, deathShieldCurrentDuration, 0)

struct RiderRunState {
  DUSK_FIELDS(DUSK_RIDER_RUN_FIELDS)
};

#define DUSK_RUN_FIELDS(F)                       \
  F(uint32_t, activeLandscape, 0)                \
  F(double, deathHorseCurrentSpeed, 0)           \
  F(double, deathHorseCurrentTopSpeed, 0)        \
  F(double, scoreCount, 0)                       \
  F(uint32_t, currentScore, 0)                   \
  F(uint32_t, deathToPlatformModifier, 0)        \
  F(double, additionalBackGroundScrollSpeed, 0)  \
  F(double, tiltGeneralModifier, 1)              \
  F(double, tutorialCaseSpeed, 0)                \
  F(uint32_t, whatMessageToShow, 0)              \
  /* The developer build's frame counter. */     \
  F(uint32_t, ticks, 0)                          \
  F(double, framesPerSecond, 0)

struct RunState {
  DUSK_FIELDS(DUSK_RUN_FIELDS)
};

#define DUSK_SCORE_RUN_FIELDS(F)            \
  F(uint32_t, comboMultiplier, 1)           \
  F(uint32_t, multipleKill, 0)              \
  F(bool, comboMarkHit5, false)             \
  F(bool, comboMarkHit10, false)            \
  F(bool, comboMarkHit15, false)            \
  F(bool, comboMarkHit20, false)            \
  F(bool, comboMarkHit30, false)            \
  F(uint32_t, knightKillCount, 0)           \
  F(bool, sendNewHiScore, false)            \
  F(bool, killedWithDropDownAttack, false)  \
  F(uint32_t, sessionKills, 0)              \
  F(uint32_t, sessionMaxCombo, 0)

struct ScoreRunState {
  DUSK_FIELDS(DUSK_SCORE_RUN_FIELDS)
};

#define DUSK_PLATFORM_RUN_FIELDS(F)               \
  F(uint32_t, platformsUntilMountain, 0)          \
  F(uint32_t, bigPlatformsInARow, 0)              \
  F(double, goingUpCounter, 0)                    \
  F(double, goingDownCounter, 0)                  \
  F(uint32_t, platformType, 0)                    \
  F(uint32_t, lastActivePlatform, 2)              \
  F(uint32_t, currentEnemiesPerPlatform, 0)       \
  F(uint32_t, currentEnemiesPerPlatformReset, 3)

struct PlatformRunState {
  DUSK_FIELDS(DUSK_PLATFORM_RUN_FIELDS)
};

#define DUSK_CAVE_RUN_FIELDS(F)                  \
  F(bool, bigCavernActive, false)                \
  F(uint32_t, currentCave, 0)                    \
  F(uint32_t, caveSize, 0)                       \
  F(uint32_t, platformsAfterCave, 0)             \
  F(bool, caveXPlatformOffsetUsed, false)        \
  F(std::string, caveIsComingStatus, "nothing")  \
  F(bool, caveHasNoWall, false)                  \
  F(bool, firstNoWallCave, false)                \
  F(bool, lastNoWallCave, false)                 \
  F(std::string, caveGroundType, {})             \
  F(uint32_t, caveGroundLength, 0)

struct CaveRunState {
  DUSK_FIELDS(DUSK_CAVE_RUN_FIELDS)
};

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
  F(std::string, lastPesantDeath, "d1")

struct EnemyRunState {
  DUSK_FIELDS(DUSK_ENEMY_RUN_FIELDS)
};

#define DUSK_SOUND_RUN_FIELDS(F)               \
  F(bool, batFlightSoundComplete1, true)       \
  F(bool, batFlightSoundComplete2, true)       \
  F(bool, mustRestartKnightFlyingSound, true)  \
  F(bool, mustRestartDeathFlyingSound, true)

struct SoundRunState {
  DUSK_FIELDS(DUSK_SOUND_RUN_FIELDS)
};

struct RunFields : RiderRunState,
                   RunState,
                   ScoreRunState,
                   PlatformRunState,
                   CaveRunState,
                   EnemyRunState,
                   SoundRunState {
  template <class V>
  void visitFields(V&& v) {
    RiderRunState::visitFields(v);
    RunState::visitFields(v);
    ScoreRunState::visitFields(v);
    PlatformRunState::visitFields(v);
    CaveRunState::visitFields(v);
    EnemyRunState::visitFields(v);
    SoundRunState::visitFields(v);
  }
};

}  // namespace dusk
