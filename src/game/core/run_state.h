#pragma once
// The state of a run, each part with its subsystem: a run start assigns every part afresh, then
// sets the few values that come from the tuning table and the stage (resetRunState), so a run
// never sees what the last one left. Kept across run starts: the stage's enemy budget, the last
// run's score and the developer frame counter.

#include <cstdint>

#include "game/audio/audio_state.h"
#include "game/core/field_list.h"
#include "game/enemies/enemy_run_state.h"
#include "game/progression/progression_state.h"
#include "game/rider/rider_state.h"
#include "game/world/world_state.h"

namespace dusk {

// The run lifecycle's part. The last run's score (currentScore) and the developer frame counter
// (ticks, framesPerSecond) outlive a run start.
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

struct RunFields : RiderRunState,
                   RunState,
                   ScoreRunState,
                   PlatformRunState,
                   PlatformStageState,
                   CaveRunState,
                   EnemyRunState,
                   SoundRunState {
  template <class V>
  void visitFields(V&& v) {
    RiderRunState::visitFields(v);
    RunState::visitFields(v);
    ScoreRunState::visitFields(v);
    PlatformRunState::visitFields(v);
    PlatformStageState::visitFields(v);
    CaveRunState::visitFields(v);
    EnemyRunState::visitFields(v);
    SoundRunState::visitFields(v);
  }
};

}  // namespace dusk
