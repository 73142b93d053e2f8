#pragma once
// Fields of the game frame: build flags, the tuning table, start-up state, program-wide
// defaults and the timers, each struct from its field list (game/core/field_list.h).

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/field_list.h"
#include "platform/clock.h"
#include "platform/store.h"

namespace dusk {

// Stores a real into an unsigned 32-bit field as a fixed-width integer store would: the fraction
// is cut toward zero; NaN and negatives give 0, values past the range the largest value.
constexpr uint32_t toU32(double v) {
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295u;
  return static_cast<uint32_t>(v);
}
constexpr int32_t toI32(double v) {
  if (v != v) return 0;
  if (v <= -2147483648.0) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(v);
}

#define DUSK_BUILD_FLAG_FIELDS(F)   \
  F(bool, developerVersion, false)  \
  F(bool, PCRelease, false)         \
  F(bool, mobileVersion, false)     \
  F(bool, androidVersion, false)    \
  F(uint32_t, duskFrameRate, 0)

struct BuildFlags {
  DUSK_FIELDS(DUSK_BUILD_FLAG_FIELDS)
};

// The tuning table and the other start-time constants; all zero until the third start-up frame.
#define DUSK_TUNING_FIELDS(F)                               \
  /* Horse speed and position. */                           \
  F(double, deathHorseStarterSpeed, 0)                      \
  F(double, deathHorseTopSpeed, 0)                          \
  F(double, deathHoreAcceleration, 0)                       \
  F(double, deathHoreAccelerationReset, 0)                  \
  F(double, comboSpeedAccel, 0)                             \
  F(double, deathTiltsForwardNormal, 0)                     \
  F(uint32_t, deathTiltsForwardAgainstKnight, 0)            \
  F(double, deathTiltsForwardFlying, 0)                     \
  F(double, deathTiltsBackwardsFlying, 0)                   \
  F(double, deathTiltForwardSpeed, 0)                       \
  F(double, jumpLeapForwardDeaccel, 0)                      \
  /* Jump, gravity and screen limits. */                    \
  F(uint32_t, deathMaximumJump, 0)                          \
  F(uint32_t, deathMinimumJump, 0)                          \
  F(double, deathJumpAcceleration, 0)                       \
  F(uint32_t, deathJumpTopSpeed, 0)                         \
  F(double, hoverStrength, 0)                               \
  F(uint32_t, gravityTopSpeed, 0)                           \
  F(double, gravityAcceleration, 0)                         \
  F(double, deathHorseUpBoundry, 0)                         \
  F(uint32_t, deathShieldDuration, 0)                       \
  /* Camera. */                                             \
  F(double, tiltCameraSpeedUp, 0)                           \
  F(double, tiltCameraSpeedDown, 0)                         \
  F(double, tiltFlightModifier, 0)                          \
  F(uint32_t, landScapeMinHeight, 0)                        \
  F(uint32_t, landScapeMinTopnHeight, 0)                    \
  F(uint32_t, landScapeMinHeightFlying, 0)                  \
  F(uint32_t, landScapeMinTopnHeightFlying, 0)              \
  /* Score values. */                                       \
  F(double, scoreIncreaseSpeed, 0)                          \
  F(uint32_t, leeperScore, 0)                               \
  F(uint32_t, flyingEnemyScore, 0)                          \
  F(uint32_t, KnightScore, 0)                               \
  F(uint32_t, KnightScoreCritical, 0)                       \
  F(uint32_t, treeScore, 0)                                 \
  F(uint32_t, stoneGroundScore, 0)                          \
  F(uint32_t, stoneBounceScore, 0)                          \
  F(uint32_t, doubleKillAdditionalScore, 0)                 \
  F(uint32_t, tripleKillAdditionalScore, 0)                 \
  F(uint32_t, goatScore, 0)                                 \
  F(uint32_t, dualWieldMercScore, 0)                        \
  F(uint32_t, lancerMercScore, 0)                           \
  F(uint32_t, batScore, 0)                                  \
  F(uint32_t, archerScore, 0)                               \
  F(uint32_t, flyingKnightScore, 0)                         \
  F(uint32_t, flyingKnightScoreCritical, 0)                 \
  F(uint32_t, peasantScore, 0)                              \
  /* Enemies. */                                            \
  F(uint32_t, enemiesPerPlatform, 0)                        \
  F(uint32_t, hierarchyTopDisplay, 0)                       \
  F(uint32_t, groundenemyXMoveSpeed, 0)                     \
  F(double, bounceenemyXMoveSpeed, 0)                       \
  F(uint32_t, rockRotationSpeed, 0)                         \
  F(uint32_t, bounceRockRockRotationSpeed, 0)               \
  F(int32_t, groundRockObstacleHeight, 0)                   \
  F(int32_t, bounceRockObstacleHeight, 0)                   \
  F(uint32_t, fallingObstacleMinHeight, 0)                  \
  F(uint32_t, fallingObstacleTopHeight, 0)                  \
  F(double, fallingRockAcceleration, 0)                     \
  F(int32_t, stuckRock, 0)                                  \
  F(double, rockSmokeDropStoneX, 0)                         \
  F(double, rockSmokeDropStoneY, 0)                         \
  F(double, flyingEnemyMinSpeed, 0)                         \
  F(double, enemyXMoveSpeedMaxVariation, 0)                 \
  F(double, LeperFleeSpeed, 0)                              \
  F(uint32_t, platformsUntilKnightAppears, 0)               \
  F(uint32_t, knightRunForwardSpeedMin, 0)                  \
  F(uint32_t, knightRunForwardSpeedMax, 0)                  \
  F(uint32_t, horseFallOnHole, 0)                           \
  /* Ground platforms. */                                   \
  F(uint32_t, landScapeMaxNextPlatformMaxVariationUP, 0)    \
  F(uint32_t, landScapeMaxNextPlatformMaxVariationDOWN, 0)  \
  F(uint32_t, landScapeMaxNextPlatformMinVariation, 0)      \
  F(uint32_t, landScapeXvariation, 0)                       \
  F(uint32_t, landScapeMinX, 0)                             \
  F(uint32_t, landScapeHorseSpeedX, 0)                      \
  F(uint32_t, landScapeHorseSpeedMinX, 0)                   \
  F(uint32_t, smallerPlatformChance, 0)                     \
  F(uint32_t, platformsTillsSmallOne, 0)                    \
  F(uint32_t, normalGroundModifier, 0)                      \
  F(uint32_t, grassGroundModifier, 0)                       \
  F(uint32_t, maxMountainAccessories, 0)                    \
  /* Background. */                                         \
  F(uint32_t, mistScrollSpeed, 0)                           \
  F(double, paralax3ScrollSpeed, 0)                         \
  F(double, paralax2ScrollSpeed, 0)                         \
  F(double, paralax1ScrollSpeed, 0)                         \
  F(double, paralaxCityScrollSpeed, 0)                      \
  F(uint32_t, paralaxMountainMinDistance, 0)                \
  F(uint32_t, paralaxMountainMaxDistance, 0)                \
  F(uint32_t, treeMinDistance, 0)                           \
  F(uint32_t, treeMaxDistance, 0)                           \
  F(uint32_t, backGroundScrollRatioToDeathSpeed, 0)         \
  /* Other start-time constants. */                         \
  F(uint32_t, powerUp1Cost, 0)                              \
  F(uint32_t, powerUp2Cost, 0)                              \
  F(uint32_t, powerUp3Cost, 0)                              \
  F(uint32_t, powerUp4Cost, 0)                              \
  F(uint32_t, powerUp5Cost, 0)                              \
  F(uint32_t, powerUp6Cost, 0)                              \
  F(uint32_t, powerUp7Cost, 0)                              \
  F(double, flightXAcceleration, 0)                         \
  F(double, flightYAcceleration, 0)                         \
  F(double, converter, 0)                                   \
  F(uint32_t, currencyGainedTimerMark, 0)                   \
  F(uint32_t, dropDownAttackExtraPoints, 0)                 \
  F(std::string, deathDiesByTreeText, {})                   \
  F(std::string, deathDiesByStoneText, {})                  \
  F(std::string, deathDiesByHoleText, {})

struct TuningValues {
  DUSK_FIELDS(DUSK_TUNING_FIELDS)
};

// Set by the first two start-up frames: the open save record, the key focus, and where the
// program was loaded from.
#define DUSK_STARTUP_FIELDS(F)                                               \
  F(KeyValueStore*, DuskSaveState, nullptr) /* opened in the second frame */ \
  F(bool, keyPressDetection, false)                                          \
  F(std::string, url, {})                                                    \
  F(std::string, domain, {})

struct StartupState {
  DUSK_FIELDS(DUSK_STARTUP_FIELDS)
};

// In the shell (gameOver) or in a run, and how far the tutorial has come.
#define DUSK_LIFECYCLE_FIELDS(F)    \
  F(bool, gameOver, true)           \
  F(bool, tutorialComplete1, false) \
  F(bool, tutorialComplete2, false) \
  F(bool, tutorialComplete3, false) \
  F(bool, tutorialComplete4, false)

struct LifecycleState {
  DUSK_FIELDS(DUSK_LIFECYCLE_FIELDS)
};

// What holds the frame loop: the knight duel's slow motion and the pause.
#define DUSK_LOOP_HOLD_FIELDS(F) F(bool, slowMotion, false) F(bool, gameIsPaused, false)

struct LoopHoldState {
  DUSK_FIELDS(DUSK_LOOP_HOLD_FIELDS)
};

// The developer frame counter's last reading and the steps of a sinking into a hole.
#define DUSK_CORE_COUNTER_FIELDS(F) F(double, lastFrame, 0) F(uint32_t, FallInHoleCount, 0)

struct CoreCounters {
  DUSK_FIELDS(DUSK_CORE_COUNTER_FIELDS)
};

// Every timer of the game, created once in the third frame (the cinematic poll in the second).
#define DUSK_TIMER_FIELDS(F)                                                        \
  F(std::unique_ptr<Timer>, playCinematic, {})                                      \
  F(std::unique_ptr<Timer>, TimerDeathvsKnightSlowMotion, {})                       \
  F(std::unique_ptr<Timer>, TimerDeathSlowMotionWalk, {})                           \
  F(std::unique_ptr<Timer>, TimerGoBackToShellAfterDeath, {})                       \
  F(std::unique_ptr<Timer>, TimerGoatIdle, {})                                      \
  F(std::unique_ptr<Timer>, timerShowCurrency, {})                                  \
  F(std::unique_ptr<Timer>, TimerDeathShowingOnHole, {})                            \
  F(std::unique_ptr<Timer>, TimerCurrencyGained, {})                                \
  F(std::unique_ptr<Timer>, TimerAddCurrencyBackListener, {})                       \
  /* The desktop release's loading card: it moves the start-up on to the intro. */  \
  F(std::unique_ptr<Timer>, loadingCardTimer, {})

struct CoreTimers {
  DUSK_FIELDS(DUSK_TIMER_FIELDS)
};

}  // namespace dusk
