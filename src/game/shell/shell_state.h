#pragma once
// Fields of the shell screens around the runs.

#include <cstdint>
#include <string>

#include "game/core/field_list.h"

namespace dusk {

// achieveAndTrialWindowSpeedIncrease: the info window's slide, restarted at a run start;
// trialsClickOutofBoundries: the last press on the window named no icon.
#define DUSK_SHELL_FIELDS(F)                          \
  F(double, achieveAndTrialWindowSpeedIncrease, 0)    \
  F(bool, trialsClickOutofBoundries, false)

struct ShellState {
  DUSK_FIELDS(DUSK_SHELL_FIELDS)
};

// The info window's slide mode, what the powers and map windows have selected, what the reset
// panel will wipe (1 the best score, 2 the medals), and a pause asked for while the knight's slow
// motion held the run (the window lost the focus): it comes as soon as the slow motion ends.
#define DUSK_SHELL_CHOICE_FIELDS(F)        \
  F(uint32_t, trialsSlideMode, 0)          \
  F(std::string, selectedPower, "none")    \
  F(std::string, selectedStage, "none")    \
  F(uint32_t, resetType, 0)                \
  F(bool, pauseAfterSlowMotion, false)

struct ShellChoices {
  DUSK_FIELDS(DUSK_SHELL_CHOICE_FIELDS)
};

}  // namespace dusk
