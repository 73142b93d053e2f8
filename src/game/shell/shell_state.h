#pragma once
// Fields of the shell screens around the runs.

namespace dusk {

struct ShellState {
  double achieveAndTrialWindowSpeedIncrease = 0;  // the info window's slide, restarted at a run start

  template <class V>
  void visitFields(V&& v) {
    v("achieveAndTrialWindowSpeedIncrease", achieveAndTrialWindowSpeedIncrease);
  }
};

}  // namespace dusk
