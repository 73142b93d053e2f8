#pragma once
// The rider's sounds: the jump pair and the gallop loop for each ground kind. The rider's run
// fields live with the other run fields (core/run_state.h), set again by every run start.

#include "game/core/field_list.h"
#include "platform/sound.h"

namespace dusk {

#define DUSK_RIDER_SOUND_FIELDS(F)        \
  F(Sound, snd_horsejump_1, {})           \
  F(Sound, snd_horsejump_2, {})           \
  F(double, vol_horsejump_1Volume, 1)     \
  F(double, vol_horsejump_2Volume, 0.4)   \
  F(ChannelRef, chan_horsejump, {})       \
  F(Sound, snd_gallop_rock, {})           \
  F(Sound, snd_gallop_grass, {})          \
  F(Sound, snd_gallop_snow, {})           \
  F(double, vol_gallop_rockVolume, 1.3)   \
  F(double, vol_gallop_grassVolume, 1.3)  \
  F(double, vol_gallop_snowVolume, 1.3)   \
  F(ChannelRef, chan_gallop_death, {})

struct RiderState {
  DUSK_FIELDS(DUSK_RIDER_SOUND_FIELDS)
};

}  // namespace dusk
