#pragma once
// Scoring and progression: the trials won and the best scores of this program start (trials are
// not saved), the currency count-up, and the score and combo of a run.

#include <cstdint>

#include "game/core/field_list.h"

namespace dusk {

#define DUSK_TRIAL_PROGRESS_FIELDS(F)      \
  F(bool, trial1000get, false)             \
  F(bool, trial5000get, false)             \
  F(bool, trial10000get, false)            \
  F(bool, trialWatchLeeperSuicide, false)  \
  F(bool, trialKillObstaclesInARow, false) \
  F(bool, trialKillBirdFromAbove, false)   \
  F(bool, trialAerialKnightKill, false)    \
  F(uint32_t, topScore, 0)                 \
  F(uint32_t, topKnightKillCount, 0)

struct TrialProgress {
  DUSK_FIELDS(DUSK_TRIAL_PROGRESS_FIELDS)
};

#define DUSK_CURRENCY_COUNT_FIELDS(F) F(uint32_t, currencyGainedLittleTimer, 0)

struct CurrencyCountState {
  DUSK_FIELDS(DUSK_CURRENCY_COUNT_FIELDS)
};

// Fresh at every run start.
#define DUSK_SCORE_RUN_FIELDS(F)            \
  F(uint32_t, comboMultiplier, 1)           \
  F(uint32_t, multipleKill, 0)              \
  F(uint32_t, finalScoreToAdd, 0)           \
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

}  // namespace dusk
