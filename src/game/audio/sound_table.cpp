// The rows of the sound bank.

#include "game/audio/sound_table.h"

#include "game/core/game.h"

namespace dusk {

namespace {

using K = SoundKind;
using G = Game;

// Some restored volumes differ from the start-up ones: the gallops come back at 1.5, spawn and
// banish at 1, the wind at 1.
constexpr SoundRow kSounds[] = {
    {&G::snd_theme, &G::vol_themeVolume, &G::chan_theme, "theme", 1, K::Music},
    {&G::snd_wind, &G::vol_wind, &G::chan_wind, "wind", 1, K::Ambience},
    {&G::snd_spawn, &G::vol_spawnVolume, &G::chan_spawn, "spawn", 1},
    {&G::snd_banish, &G::vol_banishVolume, &G::chan_banish, "banish", 1},
    {&G::snd_gallop_rock, &G::vol_gallop_rockVolume, &G::chan_gallop_death, "gallop_rock", 1.5},
    {&G::snd_gallop_grass, &G::vol_gallop_grassVolume, &G::chan_gallop_death, "gallop_grass", 1.5},
    {&G::snd_gallop_snow, &G::vol_gallop_snowVolume, &G::chan_gallop_death, "gallop_snow", 1.5},
    {&G::snd_horsejump_1, &G::vol_horsejump_1Volume, &G::chan_horsejump, "horse_jump1", 1},
    {&G::snd_horsejump_2, &G::vol_horsejump_2Volume, &G::chan_horsejump, "horse_jump2", 0.4},
};

}  // namespace

std::span<const SoundRow> soundTable() { return kSounds; }

}  // namespace dusk
