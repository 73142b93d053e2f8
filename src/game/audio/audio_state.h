/*
 * Declares the audio state that Game's sound methods share, as lists of fields in the form F(type,
 * name, start value), each list made into a struct through DUSK_FIELDS. fillSounds puts a Sound
 * and a volume into the fields a table row points at; playSound then reads them and stores the
 * ChannelRef the mixer returns, through which music.cpp later stops the sound or asks for its
 * position. The table reaches the fields by member pointer, so a field renamed here must be
 * renamed in its row too. The three structs differ in lifetime: the shell with every run, one
 * program start, and one run.
 */
#pragma once
// Sound fields of the shell and of every run: the wind, the theme, the spawn and banish swells,
// and the two toggle states; their rows are in the sound table (sound_table.h). The rider's own
// sounds live with the rider.

#include <cstdint>

#include "game/core/field_list.h"
#include "platform/sound.h"

namespace dusk {

// A volume with a table row keeps the number given here only until fillSounds writes the row's
// start-up value over it. Wind, theme, spawn and banish have the same number in both places (2, 1,
// 0.6 and 0.6), so change them together. menuMusicVolume has no row and its 0.4 stands:
// playGameTheme takes it when gameOver is set and vol_themeVolume otherwise, choosing again at
// each restart of the theme. holdGameTheme writes pos_mainThemePosition only while chan_theme is
// valid, so a hold with no theme leaves the earlier place for resumeGameTheme to start from.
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

// The effects of the run, the foes and the shell, in the order of the sound table. Building the
// bank sets every volume to its row's start-up value (sound_table.cpp), so that value is written
// in the table; these lists only declare the fields.
#define DUSK_EFFECT_FIELDS(F)                                    \
  F(Sound, snd_death_attack_a, {})                               \
  F(Sound, snd_death_attack_b, {})                               \
  F(double, vol_death_attack_aVolume, 0)                         \
  F(double, vol_death_attack_bVolume, 0)                         \
  F(ChannelRef, chan_death_attack, {})                           \
  F(Sound, snd_knight_dies1, {})                                 \
  F(double, vol_knight_dies1Volume, 0)                           \
  F(ChannelRef, chan_knightdies, {})                             \
  F(Sound, snd_leperdies, {})                                    \
  F(double, vol_leperdiesVolume, 0)                              \
  F(ChannelRef, chan_leperdies, {})                              \
  F(Sound, snd_bird_dies, {})                                    \
  F(double, vol_bird_diesVolume, 0)                              \
  F(ChannelRef, chan_bird_dies, {})                              \
  F(Sound, snd_tree_withers, {})                                 \
  F(double, vol_tree_withersVolume, 0)                           \
  F(ChannelRef, chan_tree_withers, {})                           \
  F(Sound, snd_rockbreak, {})                                    \
  F(double, vol_rockbreakVolume, 0)                              \
  F(ChannelRef, chan_rockbreak, {})                              \
  F(Sound, snd_rockroll, {})                                     \
  F(double, vol_rockrollVolume, 0)                               \
  F(ChannelRef, chan_rockroll, {})                               \
  F(Sound, snd_rockstuck, {})                                    \
  F(Sound, snd_rockstuckgrass, {})                               \
  F(Sound, snd_rockstucksnow, {})                                \
  F(double, vol_rockstuckVolume, 0)                              \
  F(double, vol_rockstuckgrassVolume, 0)                         \
  F(double, vol_rockstucksnowVolume, 0)                          \
  F(ChannelRef, chan_rockstuck, {})                              \
  F(Sound, snd_chain, {})                                        \
  F(double, vol_chain, 0)                                        \
  F(ChannelRef, chan_chain, {})                                  \
  F(Sound, snd_goatDeath1, {})                                   \
  F(Sound, snd_goatDeath2, {})                                   \
  F(double, vol_goatDeath, 0)                                    \
  F(ChannelRef, chan_goatDeath, {})                              \
  F(Sound, snd_idleGoat1, {})                                    \
  F(Sound, snd_idleGoat2, {})                                    \
  F(double, vol_idleGoat, 0)                                     \
  F(ChannelRef, chan_idleGoat, {})                               \
  F(Sound, snd_powerUnlock, {})                                  \
  F(double, vol_powerUnlock, 0)                                  \
  F(ChannelRef, chan_powerUnlock, {})                            \
  F(Sound, snd_deathCurrencyGainStatsBreakdown, {})              \
  F(double, vol_deathCurrencyGainStatsBreakdown, 0)              \
  F(ChannelRef, chan_deathCurrencyGainStatsBreakdown, {})        \
  F(Sound, snd_deathCurrencyGainTotal, {})                       \
  F(double, vol_deathCurrencyGainTotal, 0)                       \
  F(ChannelRef, chan_deathCurrencyGainTotal, {})                 \
  F(Sound, snd_shieldActivate, {})                               \
  F(double, vol_shieldActivate, 0)                               \
  F(ChannelRef, chan_shieldActivate, {})                         \
  F(Sound, snd_shieldBlock, {})                                  \
  F(double, vol_shieldBlock, 0)                                  \
  F(ChannelRef, chan_shieldBlock, {})                            \
  F(Sound, snd_dragonFormOn, {})                                 \
  F(Sound, snd_dragonFormOff, {})                                \
  F(double, vol_dragonForm, 0)                                   \
  F(ChannelRef, chan_dragonForm, {})                             \
  F(Sound, snd_deathFlight, {})                                  \
  F(Sound, snd_deathFlight2, {})                                 \
  F(Sound, snd_deathFlight3, {})                                 \
  F(Sound, snd_deathFlight4, {})                                 \
  F(Sound, snd_deathFlight5, {})                                 \
  F(double, vol_deathFlight, 0)                                  \
  F(ChannelRef, chan_deathFlight, {})                            \
  F(Sound, snd_peasantDeathMale01, {})                           \
  F(Sound, snd_peasantDeathMale02, {})                           \
  F(Sound, snd_peasantDeathFemale01, {})                         \
  F(Sound, snd_peasantDeathFemale02, {})                         \
  F(double, vol_peasantDeath, 0)                                 \
  F(ChannelRef, chan_peasantDeath, {})                           \
  F(Sound, snd_dualWieldJumpAttack, {})                          \
  F(Sound, snd_dualWieldDashAttack, {})                          \
  F(double, vol_dualWieldAttack, 0)                              \
  F(ChannelRef, chan_dualWieldAttack, {})                        \
  F(Sound, snd_dualWieldDeath, {})                               \
  F(double, vol_dualWieldDeath, 0)                               \
  F(ChannelRef, chan_dualWieldDeath, {})                         \
  F(Sound, snd_lanceAttack, {})                                  \
  F(double, vol_lanceAttack, 0)                                  \
  F(ChannelRef, chan_lanceAttack, {})                            \
  F(Sound, snd_lancerDeath, {})                                  \
  F(double, vol_lancerDeath, 0)                                  \
  F(ChannelRef, chan_lancerDeath, {})                            \
  F(Sound, snd_wingedKnightAttack, {})                           \
  F(double, vol_wingedKnightAttack, 0)                           \
  F(ChannelRef, chan_wingedKnightAttack, {})                     \
  F(Sound, snd_wingedKnightHit, {})                              \
  F(double, vol_wingedKnightHit, 0)                              \
  F(ChannelRef, chan_wingedKnightHit, {})                        \
  F(Sound, snd_wingedKnightDeathCritical, {})                    \
  F(Sound, snd_wingedKnightDeathNormal, {})                      \
  F(double, vol_wingedKnightDeath, 0)                            \
  F(ChannelRef, chan_wingedKnightDeath, {})                      \
  F(Sound, snd_knightFlight, {})                                 \
  F(Sound, snd_knightFlight2, {})                                \
  F(Sound, snd_knightFlight3, {})                                \
  F(Sound, snd_knightFlight4, {})                                \
  F(double, vol_knightFlight, 0)                                 \
  F(ChannelRef, chan_knightFlight, {})                           \
  F(Sound, snd_lightningCloud, {})                               \
  F(double, vol_lightningCloud, 0)                               \
  F(ChannelRef, chan_lightningCloud, {})                         \
  F(Sound, snd_lightningStrike, {})                              \
  F(Sound, snd_lightningStrike2, {})                             \
  F(double, vol_lightningStrike, 0)                              \
  F(ChannelRef, chan_lightningStrike, {})                        \
  F(Sound, snd_caveCeilingCollapse, {})                          \
  F(double, vol_caveCeilingCollapse, 0)                          \
  F(ChannelRef, chan_caveCeilingCollapse, {})                    \
  F(Sound, snd_bowShot, {})                                      \
  F(double, vol_bowShot, 0)                                      \
  F(ChannelRef, chan_bowShot, {})                                \
  F(Sound, snd_arrow, {})                                        \
  F(Sound, snd_arrow2, {})                                       \
  F(double, vol_arrow, 0)                                        \
  F(ChannelRef, chan_arrow, {})                                  \
  F(Sound, snd_archerDeath, {})                                  \
  F(double, vol_archerDeath, 0)                                  \
  F(ChannelRef, chan_archerDeath, {})                            \
  F(Sound, snd_batDeath, {})                                     \
  F(Sound, snd_batDeath2, {})                                    \
  F(double, vol_batDeath, 0)                                     \
  F(ChannelRef, chan_batDeath, {})                               \
  F(Sound, snd_batFlight, {})                                    \
  F(Sound, snd_batFlight2, {})                                   \
  F(double, vol_batFlight, 0)                                    \
  F(ChannelRef, chan_batFlight, {})                              \
  F(ChannelRef, chan_batFlight2, {})

// Runs one F over both lists, the shell's fields first, which is also their order in AudioState.
// Nothing separates the rows, so F has to bring its own semicolon. A name may stand in one list
// only, since declaring it twice in a struct does not compile. A note between rows has to be
// written as a block comment: a line comment would run on over the backslash and swallow the rows
// below it. A default with a bare comma, such as {1, 2}, would reach F as two arguments.
#define DUSK_ALL_AUDIO_FIELDS(F) DUSK_AUDIO_FIELDS(F) DUSK_EFFECT_FIELDS(F)

// Must be filled before it is of use: until createSoundBank runs, the effects have empty Sounds
// and volume 0. That call skips the ambience row, so the wind needs fillSounds(true) as well.
// Filling again is not harmless to settings, because it puts each row's volume back to its
// start-up value whatever it had been changed to. A channel field holds one reference, so where
// several sounds share it, as the three stuck-rock sounds share chan_rockstuck, it refers to the
// one played last and the handle to the one before is gone.
struct AudioState {
  // Covers fewer fields than the table does: the gallop and horse jump rows point at members of
  // Game declared elsewhere, among them chan_gallop_death, which stopRunSoundChannels stops along
  // with channels from here. chan_batFlight2 is the one channel here that is a second choice for
  // its sounds, reached through playSoundOn and not through playSound.
  DUSK_FIELDS(DUSK_ALL_AUDIO_FIELDS)
};

// A soft, steady wind for a game without the sound bank (most tests).
Sound makePlaceholderWind();

// The theme starts with the first run of a program start.
#define DUSK_MUSIC_START_FIELDS(F) F(bool, firstRunNoMusic, true)

// Kept out of SoundRunState because its lifetime is longer: that struct is fresh at every run
// start, and a flag placed there would be true again for the second run, which would then count as
// the first.
struct MusicStartState {
  DUSK_FIELDS(DUSK_MUSIC_START_FIELDS)
};

// Which looping sounds a run must start again, fresh at every run start.
#define DUSK_SOUND_RUN_FIELDS(F)               \
  F(bool, batFlightSoundComplete1, true)       \
  F(bool, batFlightSoundComplete2, true)       \
  F(bool, mustRestartKnightFlyingSound, true)  \
  F(bool, mustRestartDeathFlyingSound, true)

// Flags and channels are separate state and have to be kept in step. turnOffBatFlight and
// turnOffBatFlight2 each stop their own channel and set their own flag, while restartFlyingSound
// and restartKnightFlyingSound set a flag and leave the channel alone. stopRunSoundChannels does
// the reverse: it stops chan_batFlight and chan_deathFlight and touches no flag, relying on the
// next run to begin with this struct fresh.
struct SoundRunState {
  // True has to be the start value of all four, since a new run has none of these loops going yet;
  // a false here would claim a loop that nobody had started.
  DUSK_FIELDS(DUSK_SOUND_RUN_FIELDS)
};

}  // namespace dusk
