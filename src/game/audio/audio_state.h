#pragma once
// Sound fields of the shell and of every run: the wind, the theme, the spawn and banish swells,
// and the two toggle states; their rows are in the sound table (sound_table.h). The rider's own
// sounds live with the rider.

#include <cstdint>

#include "game/core/field_list.h"
#include "platform/sound.h"

namespace dusk {

#define DUSK_AUDIO_FIELDS(F)                                                        \
  F(Sound, snd_wind, {})                                                            \
  F(ChannelRef, chan_wind, {})                                                      \
  F(double, vol_wind, 2)                                                            \
  F(bool, windIsPlaying, false)                                                     \
  F(double, vol_themeVolume, 1)                                                     \
  F(double, menuMusicVolume, 0.4)                                                   \
  F(ChannelRef, chan_theme, {})                                                     \
  F(Sound, snd_theme, {})                                                           \
  F(double, pos_mainThemePosition, 0) /* ms into the theme, kept across a pause */  \
  F(Sound, snd_spawn, {})                                                           \
  F(double, vol_spawnVolume, 0.6)                                                   \
  F(ChannelRef, chan_spawn, {})                                                     \
  F(Sound, snd_banish, {})                                                          \
  F(double, vol_banishVolume, 0.6)                                                  \
  F(ChannelRef, chan_banish, {})                                                    \
  F(uint32_t, lastSoundSet, 1) /* 1 on, 2 off */                                    \
  F(uint32_t, lastMusicSet, 1)

struct AudioState {
  DUSK_FIELDS(DUSK_AUDIO_FIELDS)
};

// A soft, steady wind for a game without the sound bank (most tests).
Sound makePlaceholderWind();

// The theme starts with the first run of a program start.
#define DUSK_MUSIC_START_FIELDS(F) F(bool, firstRunNoMusic, true)

struct MusicStartState {
  DUSK_FIELDS(DUSK_MUSIC_START_FIELDS)
};

// Which looping sounds a run must start again, fresh at every run start.
#define DUSK_SOUND_RUN_FIELDS(F)               \
  F(bool, batFlightSoundComplete1, true)       \
  F(bool, batFlightSoundComplete2, true)       \
  F(bool, mustRestartKnightFlyingSound, true)  \
  F(bool, mustRestartDeathFlyingSound, true)

struct SoundRunState {
  DUSK_FIELDS(DUSK_SOUND_RUN_FIELDS)
};

}  // namespace dusk
