// The rows of the sound bank, in the order of the bank's own tables: the music and the ambience,
// then every effect. Each line reads: sound, volume, channel, asset, start-up volume, volume
// given back by the effects toggle.

#include "game/audio/sound_table.h"

#include "game/core/game.h"

namespace dusk {

namespace {

using K = SoundKind;
using G = Game;

// Columns are matched by position. A sound, volume or channel pointer in another's place does not
// compile, but the two numbers can be swapped unnoticed, and they do differ: spawn has 0.6 then 1,
// the snow rock 2.5 then 1. Rows that share a volume field need equal numbers, because fillSounds
// writes it once a row and the last would win; both goat deaths have 0.6. Asset names are the
// bank's keys and need not follow the fields: snd_peasantDeathMale02 takes number 04, and two
// stuck-rock fields share one asset. The bat flights spell out K::Effect to reach the second
// channel after it.
constexpr SoundRow kSounds[] = {
    // Music and ambience.
    {&G::snd_theme, &G::vol_themeVolume, &G::chan_theme, "theme", 1, 1, K::Music},
    {&G::snd_wind, &G::vol_wind, &G::chan_wind, "wind", 2, 1, K::Ambience},
    // The rider.
    {&G::snd_spawn, &G::vol_spawnVolume, &G::chan_spawn, "spawn", 0.6, 1},
    {&G::snd_banish, &G::vol_banishVolume, &G::chan_banish, "banish", 0.6, 1},
    {&G::snd_death_attack_a, &G::vol_death_attack_aVolume, &G::chan_death_attack,
     "death_attack_a", 0.4, 1},
    {&G::snd_death_attack_b, &G::vol_death_attack_bVolume, &G::chan_death_attack,
     "death_attack_b", 0.4, 1},
    {&G::snd_gallop_rock, &G::vol_gallop_rockVolume, &G::chan_gallop_death, "gallop_rock", 1.3,
     1.5},
    {&G::snd_gallop_grass, &G::vol_gallop_grassVolume, &G::chan_gallop_death, "gallop_grass",
     1.3, 1.5},
    {&G::snd_gallop_snow, &G::vol_gallop_snowVolume, &G::chan_gallop_death, "gallop_snow", 1.3,
     1.5},
    {&G::snd_horsejump_1, &G::vol_horsejump_1Volume, &G::chan_horsejump, "horse_jump1", 1, 1},
    {&G::snd_horsejump_2, &G::vol_horsejump_2Volume, &G::chan_horsejump, "horse_jump2", 0.4,
     0.4},
    // The first foes, the stones and the info window's chain.
    {&G::snd_knight_dies1, &G::vol_knight_dies1Volume, &G::chan_knightdies, "knight_dies1", 0.4,
     0.4},
    {&G::snd_leperdies, &G::vol_leperdiesVolume, &G::chan_leperdies, "leper_dies", 3, 3},
    {&G::snd_bird_dies, &G::vol_bird_diesVolume, &G::chan_bird_dies, "bird_dies", 1, 1},
    {&G::snd_tree_withers, &G::vol_tree_withersVolume, &G::chan_tree_withers, "tree_withers", 1,
     1},
    {&G::snd_rockbreak, &G::vol_rockbreakVolume, &G::chan_rockbreak, "rockbreak", 1, 1},
    {&G::snd_rockroll, &G::vol_rockrollVolume, &G::chan_rockroll, "rock_roll", 1, 1},
    {&G::snd_rockstuck, &G::vol_rockstuckVolume, &G::chan_rockstuck, "stuck_rock", 1, 1},
    {&G::snd_rockstuckgrass, &G::vol_rockstuckgrassVolume, &G::chan_rockstuck, "stuck_rock", 1,
     1},
    {&G::snd_rockstucksnow, &G::vol_rockstucksnowVolume, &G::chan_rockstuck, "stuck_snow", 2.5,
     1},
    {&G::snd_chain, &G::vol_chain, &G::chan_chain, "chain", 1, 1},
    // Goats, powers, the results panel, shield and dragon form.
    {&G::snd_goatDeath1, &G::vol_goatDeath, &G::chan_goatDeath, "snd_exp1_mountainGoatDeath_A",
     0.6, 0.6},
    {&G::snd_goatDeath2, &G::vol_goatDeath, &G::chan_goatDeath, "snd_exp1_mountainGoatDeath_B",
     0.6, 0.6},
    {&G::snd_idleGoat1, &G::vol_idleGoat, &G::chan_idleGoat, "snd_exp1_mountainGoatIdle_A", 0.6,
     0.6},
    {&G::snd_idleGoat2, &G::vol_idleGoat, &G::chan_idleGoat, "snd_exp1_mountainGoatIdle_B", 0.6,
     0.6},
    {&G::snd_powerUnlock, &G::vol_powerUnlock, &G::chan_powerUnlock, "snd_exp1_powerUnlock", 1,
     1},
    {&G::snd_deathCurrencyGainStatsBreakdown, &G::vol_deathCurrencyGainStatsBreakdown,
     &G::chan_deathCurrencyGainStatsBreakdown, "snd_exp1_deathCurrencyGainStatsBreakdown", 0.8,
     0.8},
    {&G::snd_deathCurrencyGainTotal, &G::vol_deathCurrencyGainTotal,
     &G::chan_deathCurrencyGainTotal, "snd_exp1_deathCurrencyGainTotal", 0.8, 0.8},
    {&G::snd_shieldActivate, &G::vol_shieldActivate, &G::chan_shieldActivate,
     "snd_exp1_shieldActivate", 0.6, 0.6},
    {&G::snd_shieldBlock, &G::vol_shieldBlock, &G::chan_shieldBlock, "snd_exp1_shield_blocking",
     0.6, 0.6},
    {&G::snd_dragonFormOn, &G::vol_dragonForm, &G::chan_dragonForm, "snd_exp1_dragon_on", 0.3,
     0.3},
    {&G::snd_dragonFormOff, &G::vol_dragonForm, &G::chan_dragonForm, "snd_exp1_dragon_off", 0.3,
     0.3},
    {&G::snd_deathFlight, &G::vol_deathFlight, &G::chan_deathFlight,
     "snd_exp1_flying_skeleton_dragon_loop_01", 1, 1},
    {&G::snd_deathFlight2, &G::vol_deathFlight, &G::chan_deathFlight,
     "snd_exp1_flying_skeleton_dragon_loop_02", 1, 1},
    {&G::snd_deathFlight3, &G::vol_deathFlight, &G::chan_deathFlight,
     "snd_exp1_flying_skeleton_dragon_loop_03", 1, 1},
    {&G::snd_deathFlight4, &G::vol_deathFlight, &G::chan_deathFlight,
     "snd_exp1_flying_skeleton_dragon_loop_04", 1, 1},
    {&G::snd_deathFlight5, &G::vol_deathFlight, &G::chan_deathFlight,
     "snd_exp1_flying_skeleton_dragon_loop_05", 1, 1},
    // Peasants and mercenaries.
    {&G::snd_peasantDeathMale01, &G::vol_peasantDeath, &G::chan_peasantDeath,
     "snd_exp1_peasant_death_01", 1, 1},
    {&G::snd_peasantDeathMale02, &G::vol_peasantDeath, &G::chan_peasantDeath,
     "snd_exp1_peasant_death_04", 1, 1},
    {&G::snd_peasantDeathFemale01, &G::vol_peasantDeath, &G::chan_peasantDeath,
     "snd_exp1_peasant_death_02", 1, 1},
    {&G::snd_peasantDeathFemale02, &G::vol_peasantDeath, &G::chan_peasantDeath,
     "snd_exp1_peasant_death_03", 1, 1},
    {&G::snd_dualWieldJumpAttack, &G::vol_dualWieldAttack, &G::chan_dualWieldAttack,
     "snd_exp1_attack_sword_jump_knife", 1, 1},
    {&G::snd_dualWieldDashAttack, &G::vol_dualWieldAttack, &G::chan_dualWieldAttack,
     "snd_exp1_attack_sword_straight_knife", 1, 1},
    {&G::snd_dualWieldDeath, &G::vol_dualWieldDeath, &G::chan_dualWieldDeath,
     "snd_exp1_death_knife_guy", 1, 1},
    {&G::snd_lanceAttack, &G::vol_lanceAttack, &G::chan_lanceAttack, "snd_exp1_attack_spear", 1,
     1},
    {&G::snd_lancerDeath, &G::vol_lancerDeath, &G::chan_lancerDeath, "snd_exp1_death_spear_guy",
     1, 1},
    // Flying knights and lightning.
    {&G::snd_wingedKnightAttack, &G::vol_wingedKnightAttack, &G::chan_wingedKnightAttack,
     "snd_exp1_winged_knight_slash", 1, 1},
    {&G::snd_wingedKnightHit, &G::vol_wingedKnightHit, &G::chan_wingedKnightHit,
     "snd_exp1_winged_knight_slash_hit", 1, 1},
    {&G::snd_wingedKnightDeathCritical, &G::vol_wingedKnightDeath, &G::chan_wingedKnightDeath,
     "snd_exp1_winged_knight_death_critical", 1, 1},
    {&G::snd_wingedKnightDeathNormal, &G::vol_wingedKnightDeath, &G::chan_wingedKnightDeath,
     "snd_exp1_winged_knight_death_normal", 1, 1},
    {&G::snd_knightFlight, &G::vol_knightFlight, &G::chan_knightFlight,
     "snd_exp1_winged_knight_flight", 1, 1},
    {&G::snd_knightFlight2, &G::vol_knightFlight, &G::chan_knightFlight,
     "snd_exp1_winged_knight_flight_02", 1, 1},
    {&G::snd_knightFlight3, &G::vol_knightFlight, &G::chan_knightFlight,
     "snd_exp1_winged_knight_flight_03", 1, 1},
    {&G::snd_knightFlight4, &G::vol_knightFlight, &G::chan_knightFlight,
     "snd_exp1_winged_knight_flight_04", 1, 1},
    {&G::snd_lightningCloud, &G::vol_lightningCloud, &G::chan_lightningCloud,
     "snd_exp1_lightning_charging", 1, 1},
    {&G::snd_lightningStrike, &G::vol_lightningStrike, &G::chan_lightningStrike,
     "snd_exp1_lightning_strike_01", 1, 1},
    {&G::snd_lightningStrike2, &G::vol_lightningStrike, &G::chan_lightningStrike,
     "snd_exp1_lightning_strike_02", 1, 1},
    // Caves and archers.
    {&G::snd_caveCeilingCollapse, &G::vol_caveCeilingCollapse, &G::chan_caveCeilingCollapse,
     "snd_exp1_ceiling_colapse", 1, 1},
    {&G::snd_bowShot, &G::vol_bowShot, &G::chan_bowShot, "snd_exp1_archer_fire_arrow_launched", 1,
     1},
    {&G::snd_arrow, &G::vol_arrow, &G::chan_arrow, "snd_exp1_archer_fire_arrow_fly_01", 1, 1},
    {&G::snd_arrow2, &G::vol_arrow, &G::chan_arrow, "snd_exp1_archer_fire_arrow_fly_02", 1, 1},
    {&G::snd_archerDeath, &G::vol_archerDeath, &G::chan_archerDeath, "snd_exp1_archer_death", 1,
     1},
    {&G::snd_batDeath, &G::vol_batDeath, &G::chan_batDeath, "snd_exp1_bat_death_01", 1, 1},
    {&G::snd_batDeath2, &G::vol_batDeath, &G::chan_batDeath, "snd_exp1_bat_death_02", 1, 1},
    {&G::snd_batFlight, &G::vol_batFlight, &G::chan_batFlight, "snd_exp1_bat_flight_01", 1, 1,
     K::Effect, &G::chan_batFlight2},
    {&G::snd_batFlight2, &G::vol_batFlight, &G::chan_batFlight, "snd_exp1_bat_flight_02", 1, 1,
     K::Effect, &G::chan_batFlight2},
};

}  // namespace

// Hands out a view and not a copy. The array has static storage and is constant, so the span, and
// pointers to its rows, stay valid for the whole program and may be kept. fillSounds walks it
// twice over at most for a full set-up, once for the ambience and once for the rest, picking rows
// by kind, so a new row needs no code of its own to be loaded: its volume and Sound are set in the
// same pass as its neighbours'.
std::span<const SoundRow> soundTable() { return kSounds; }

// Finds a row by which member of Game is meant, not by the Sound held in it or by its asset, so it
// works before the bank is filled and tells apart fields that share an asset. For
// &Game::snd_rockstucksnow it passes over snd_rockstuck and snd_rockstuckgrass, though all three
// share chan_rockstuck, and returns the row with vol_rockstucksnowVolume, 2.5 after start-up.
// playSound then plays on the row's channel; playSoundOn also accepts the second one, so
// snd_batFlight may go to chan_batFlight2 but not to chan_arrow.
const SoundRow* soundRowOf(Sound Game::*sound) {
  // The row has to be bound by reference: its address is returned, and a copy would be gone when
  // the loop moves on, leaving the caller with a dangling pointer. The scan stops at the first
  // match, so a sound listed twice would have its later row ignored here, although fillSounds
  // would still apply both. Each sound has one row at present.
  for (const SoundRow& row : kSounds)
    if (row.sound == sound) return &row;
  // Reached by a Sound member without a row, or by a null member pointer, which equals none of the
  // rows. Both playSound overloads and playSoundOn test for it and return an empty ChannelRef, so
  // a field declared without its row compiles, is passed over by fillSounds, and simply stays
  // silent when played.
  return nullptr;
}

}  // namespace dusk
