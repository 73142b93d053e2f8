#pragma once
// The state that lives for a whole program start, each part with its subsystem; the third
// start-up frame sets it to its defaults by assigning a fresh one. The registry visits the parts
// in this order, the order the recorded state hashes were taken in.

#include "game/audio/audio_state.h"
#include "game/core/core_state.h"
#include "game/progression/progression_state.h"
#include "game/rider/rider_state.h"
#include "game/shell/shell_state.h"
#include "game/world/world_state.h"

namespace dusk {

struct ProgramFields : LifecycleState,
                       TrialProgress,
                       MusicStartState,
                       LoopHoldState,
                       ShellChoices,
                       SkyState,
                       RiderProgramState,
                       CoreCounters,
                       CurrencyCountState {
  template <class V>
  void visitFields(V&& v) {
    LifecycleState::visitFields(v);
    TrialProgress::visitFields(v);
    MusicStartState::visitFields(v);
    LoopHoldState::visitFields(v);
    ShellChoices::visitFields(v);
    SkyState::visitFields(v);
    RiderProgramState::visitFields(v);
    CoreCounters::visitFields(v);
    CurrencyCountState::visitFields(v);
  }
};

}  // namespace dusk
