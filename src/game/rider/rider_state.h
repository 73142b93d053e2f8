#pragma once
// The rider's sounds: the jump pair and the gallop loop for each ground kind. The rider's run
// fields live with the other run fields (core/run_state.h), set again by every run start.

#include "platform/sound.h"

namespace dusk {

struct RiderState {
  Sound snd_horsejump_1;
  Sound snd_horsejump_2;
  double vol_horsejump_1Volume = 1;
  double vol_horsejump_2Volume = 0.4;
  ChannelRef chan_horsejump;
  Sound snd_gallop_rock;
  Sound snd_gallop_grass;
  Sound snd_gallop_snow;
  double vol_gallop_rockVolume = 1.3;
  double vol_gallop_grassVolume = 1.3;
  double vol_gallop_snowVolume = 1.3;
  ChannelRef chan_gallop_death;

  template <class V>
  void visitFields(V&& v) {
    v("snd_horsejump_1", snd_horsejump_1);
    v("snd_horsejump_2", snd_horsejump_2);
    v("vol_horsejump_1Volume", vol_horsejump_1Volume);
    v("vol_horsejump_2Volume", vol_horsejump_2Volume);
    v("chan_horsejump", chan_horsejump);
    v("snd_gallop_rock", snd_gallop_rock);
    v("snd_gallop_grass", snd_gallop_grass);
    v("snd_gallop_snow", snd_gallop_snow);
    v("vol_gallop_rockVolume", vol_gallop_rockVolume);
    v("vol_gallop_grassVolume", vol_gallop_grassVolume);
    v("vol_gallop_snowVolume", vol_gallop_snowVolume);
    v("chan_gallop_death", chan_gallop_death);
  }
};

}  // namespace dusk
