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

// The info window's slide mode and what the powers and map windows have selected.
#define DUSK_SHELL_CHOICE_FIELDS(F)        \
  F(uint32_t, trialsSlideMode, 0)          \
  F(std::string, selectedPower, "none")    \
  F(std::string, selectedStage, "none")

struct ShellChoices {
  DUSK_FIELDS(DUSK_SHELL_CHOICE_FIELDS)
};

}  // namespace dusk
