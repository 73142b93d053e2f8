#pragma once
// Fields of the shell screens around the runs.

#include "game/core/field_list.h"

namespace dusk {

// achieveAndTrialWindowSpeedIncrease: the info window's slide, restarted at a run start.
#define DUSK_SHELL_FIELDS(F) F(double, achieveAndTrialWindowSpeedIncrease, 0)

struct ShellState {
  DUSK_FIELDS(DUSK_SHELL_FIELDS)
};

}  // namespace dusk
