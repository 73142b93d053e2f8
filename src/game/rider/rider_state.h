#pragma once
// The rider's fields: its sounds (the jump pair and the gallop loop for each ground kind), what
// it keeps for a whole program start, and its part of a run.

#include <cstdint>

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

// Kept for the whole program start: the jumps since the last snort, the landing after a
// cancelled flight, the flight's steering inputs and built-up accelerations (a new flight goes
// on with those of the last), the last tilt readings and the calibration made from them.
#define DUSK_RIDER_PROGRAM_FIELDS(F)                  \
  F(uint32_t, jumpWithHorseSoundInARoW, 0)            \
  F(bool, deathTouchesGroundAfterFlightCancel, false) \
  F(double, flyingTiltModifierStrength, 0)            \
  F(double, aTriangle, 0) /* the last aim, radians */  \
  F(double, accelFlightDirection, 0)                  \
  F(double, accelDeathTiltsForwardFlying, 0)          \
  F(double, flightYDirectionResulstant, 0)            \
  F(double, flightXDirectionResulstant, 0)            \
  F(double, registeredAcellY, 0)                      \
  F(double, registeredAcellZ, 0)                      \
  F(double, accelerometerOffSet, 0)                   \
  F(double, tempFlight, 0)                            \
  F(double, tempX, 0)

struct RiderProgramState {
  DUSK_FIELDS(DUSK_RIDER_PROGRAM_FIELDS)
};

// The rider's part of a run, fresh at every run start.
#define DUSK_RIDER_RUN_FIELDS(F)                                            \
  F(bool, leapOfDeath, false)                                               \
  F(double, deathLeapHeight, 0)                                             \
  F(double, deathLeapStrength, 0)                                           \
  F(bool, deathIsGrounded, false)                                           \
  F(bool, deathIsFlying, false)                                             \
  F(bool, preventHoldingButtonForInfiniteJump, false)                       \
  F(bool, deathHorseBumpingPlatform, false)                                 \
  F(bool, hasToCompleteMinimumJump, false)                                  \
  F(double, tempDeathJumpAcceleration, 0)                                   \
  F(double, gravityPull, 20) /* the rider drops onto the first platform */  \
  F(double, deathTiltsForwardModifier, 0)                                   \
  F(double, TempJumpLeapForwardDeaccel, 0)                                  \
  F(double, flightDirection, 0)                                             \
  F(bool, fellInHole, false)                                                \
  F(uint32_t, deathShieldCurrentDuration, 0)

struct RiderRunState {
  DUSK_FIELDS(DUSK_RIDER_RUN_FIELDS)
};

}  // namespace dusk
