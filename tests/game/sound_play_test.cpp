// The sounds a run plays, and the effects toggle that silences them.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/audio/sound_table.h"
#include "game_fixture.h"
#include "sound/sound_bank.h"

namespace dusk::testing {
namespace {

class SoundPlay : public GameFixture {
 protected:
  static const sound::SoundBank& bank() {
    static const sound::SoundBank kBank;  // synthesized once for the whole suite
    return kBank;
  }
};

// The table against the registry and the bank: every sound field has exactly one row, every
// row's fields are registered sound fields, every volume but the theme's is one the effects
// toggle reaches, every channel is some row's, rows sharing a volume agree on its values, and
// every asset exists.
TEST_F(SoundPlay, TheSoundTableCoversEverySoundFieldAndAsset) {
  toShell(desktopDev());
  Game& g = *game;
  std::map<const void*, std::string> names;  // registered field address -> name
  g.visitFields([&](std::string_view n, const auto& field) { names[&field] = std::string(n); });
  auto nameOf = [&](const void* field) { return names.count(field) ? names[field] : "?"; };
  std::map<std::string, int> rowsPerSound;
  std::map<std::string, std::pair<double, double>> valuesByVolume;
  std::set<std::string> channels;
  for (const SoundRow& row : soundTable()) {
    const std::string snd = nameOf(&(g.*row.sound));
    const std::string vol = nameOf(&(g.*row.volume));
    EXPECT_EQ(snd.rfind("snd_", 0), 0u) << snd;
    EXPECT_EQ(vol.rfind("vol_", 0), 0u) << vol;
    for (ChannelRef Game::*c : {row.channel, row.secondChannel}) {
      if (!c) continue;
      channels.insert(nameOf(&(g.*c)));
      EXPECT_EQ(nameOf(&(g.*c)).rfind("chan_", 0), 0u) << snd;
    }
    ++rowsPerSound[snd];
    EXPECT_TRUE(bank().contains(row.asset)) << row.asset;
    EXPECT_EQ(row.kind == SoundKind::Music, vol == "vol_themeVolume") << snd;
    EXPECT_DOUBLE_EQ(g.*row.volume, row.startVolume) << vol;
    auto [it, fresh] = valuesByVolume.emplace(vol, std::pair{row.startVolume, row.restoredVolume});
    EXPECT_TRUE(fresh || it->second == std::pair(row.startVolume, row.restoredVolume)) << vol;
  }
  size_t effectVolumes = 0;
  for (const auto& [address, name] : names) {
    if (name.rfind("snd_", 0) == 0) {
      EXPECT_EQ(rowsPerSound[name], 1) << name;
    }
    if (name.rfind("chan_", 0) == 0) {
      EXPECT_TRUE(channels.count(name)) << name << " is no row's channel";
    }
    if (name.rfind("vol_", 0) == 0 && name != "vol_themeVolume") {
      EXPECT_TRUE(valuesByVolume.count(name)) << name << " is not reached by the toggle";
      ++effectVolumes;
    }
  }
  EXPECT_EQ(effectVolumes, 46u);  // the effects toggle's reach, as the rules count it
}

// Muting effects silences all 46 effect volumes; un-muting gives back the start-up value of
// each, except the few that come back otherwise.
TEST_F(SoundPlay, TheEffectsToggleSilencesEveryEffectAndGivesBackTheRunVolumes) {
  toShell(desktopDev());
  const std::map<std::string, double> comeBackOtherwise = {
      {"vol_gallop_rockVolume", 1.5},    {"vol_gallop_grassVolume", 1.5},
      {"vol_gallop_snowVolume", 1.5},    {"vol_spawnVolume", 1},
      {"vol_banishVolume", 1},           {"vol_death_attack_aVolume", 1},
      {"vol_death_attack_bVolume", 1},   {"vol_rockstucksnowVolume", 1},
      {"vol_wind", 1}};
  std::map<std::string, std::string> atStart;
  for (const std::string& n : game->fieldNames())
    if (n.rfind("vol_", 0) == 0) atStart[n] = *game->fieldAsText(n);
  EXPECT_EQ(atStart["vol_gallop_rockVolume"], "1.3");
  EXPECT_EQ(atStart["vol_rockstucksnowVolume"], "2.5");
  EXPECT_EQ(atStart["vol_leperdiesVolume"], "3");
  game->toggleSounds();
  EXPECT_EQ(game->soundEffectsToggle->currentFrame(), 2);
  for (const auto& [n, v] : atStart)
    EXPECT_EQ(*game->fieldAsText(n), n == "vol_themeVolume" ? v : "0") << n;
  game->toggleSounds();
  EXPECT_EQ(game->soundEffectsToggle->currentFrame(), 1);
  for (const auto& [n, v] : atStart) {
    const auto other = comeBackOtherwise.find(n);
    if (other == comeBackOtherwise.end()) {
      EXPECT_EQ(*game->fieldAsText(n), v) << n;
    } else {
      EXPECT_DOUBLE_EQ(std::stod(*game->fieldAsText(n)), other->second) << n;
    }
  }
}

// The bats' wings have two channels; a sound goes only on one of its own group's.
TEST_F(SoundPlay, TheBatsWingsPlayOnEitherOfTheirTwoChannels) {
  sounds = &bank();
  toShell(desktopDev());
  EXPECT_TRUE(game->playSoundOn(&Game::chan_batFlight2, &Game::snd_batFlight, 1).valid());
  EXPECT_TRUE(game->chan_batFlight2.valid());
  EXPECT_FALSE(game->chan_batFlight.valid());
  EXPECT_FALSE(game->playSoundOn(&Game::chan_arrow, &Game::snd_batFlight).valid());
  EXPECT_FALSE(game->chan_arrow.valid());
  game->batFlightSoundComplete2 = false;
  game->chan_batFlight2.onComplete([this] { game->turnOffBatFlight2(); });
  steps(int(game->snd_batFlight.lengthMs() / (1000.0 / 28)) + 2);
  EXPECT_TRUE(game->batFlightSoundComplete2);
  EXPECT_FALSE(game->chan_batFlight2.valid());
}

TEST_F(SoundPlay, AStartMutedByTheSaveKeepsRunsSilent) {
  seedSave({{"muteSound", true}});
  sounds = &bank();
  toShell(desktopDev());
  game->beginFreshRun();
  steps(3);
  EXPECT_TRUE(game->chan_spawn.valid());
  EXPECT_EQ(game->chan_spawn.volume(), 0);
}

TEST_F(SoundPlay, TheThemeStartsWithTheFirstRunAndRestartsAtTheShellsVolume) {
  sounds = &bank();
  toShell(desktopDev());
  EXPECT_FALSE(game->chan_theme.valid());
  game->beginFreshRun();
  ASSERT_TRUE(game->chan_theme.valid());
  EXPECT_FLOAT_EQ(game->chan_theme.volume(), 1);
  EXPECT_TRUE(game->chan_spawn.valid());
  // Back in the shell when the theme comes round again, it restarts at the menu's volume.
  game->gameOver = true;
  const double themeMs = game->snd_theme.lengthMs();
  steps(int(themeMs / (1000.0 / 28)) + 2);
  ASSERT_TRUE(game->chan_theme.valid());
  EXPECT_FLOAT_EQ(game->chan_theme.volume(), 0.4f);
  EXPECT_LT(game->chan_theme.positionMs(), 200);
}

// The toggles' frames through pointer over, press and out, in both states; a second over (no
// out between) leaves the state as it was.
TEST_F(SoundPlay, TheTogglesShowTheirStateThroughHoverAndPress) {
  toShell(desktopDev());
  auto send = [](Clip* toggle, PointerEventType type) {
    PointerEvent e;
    e.type = type;
    e.target = e.currentTarget = toggle;
    toggle->dispatchHere(e);
    return toggle->currentFrame();
  };
  using T = PointerEventType;
  for (Clip* toggle : {game->soundEffectsToggle, game->musicToggle}) {
    SCOPED_TRACE(toggle->name);
    uint32_t& state = toggle == game->soundEffectsToggle ? game->lastSoundSet : game->lastMusicSet;
    EXPECT_EQ(send(toggle, T::Over), 3);
    EXPECT_EQ(send(toggle, T::Over), 3);
    EXPECT_EQ(state, 1u);
    EXPECT_EQ(send(toggle, T::Press), 2);  // off at once, under the pointer
    EXPECT_EQ(state, 2u);
    EXPECT_EQ(send(toggle, T::Out), 2);
    EXPECT_EQ(send(toggle, T::Over), 2);  // an off toggle does not light up
    EXPECT_EQ(send(toggle, T::Press), 1);
    EXPECT_EQ(send(toggle, T::Out), 1);
    EXPECT_EQ(state, 1u);
  }
}

// Both choices are kept in the save and come back with the next program start; music switched
// back on in the shell sounds at once at the shell's volume, and the next run raises it.
TEST_F(SoundPlay, TheTogglesAreRememberedAndMusicComesBackAtTheShellsVolume) {
  sounds = &bank();
  toShell(desktopDev());
  game->beginFreshRun();
  game->gameOver = true;  // back in the shell, the theme playing
  game->toggleSounds();
  game->toggleMusic();
  EXPECT_FLOAT_EQ(game->chan_theme.volume(), 0);
  game.reset();
  backend.reset();
  runtime.reset();
  toShell(desktopDev());
  EXPECT_EQ(game->soundEffectsToggle->currentFrame(), 2);
  EXPECT_EQ(game->musicToggle->currentFrame(), 2);
  EXPECT_EQ(game->vol_leperdiesVolume, 0);
  EXPECT_EQ(game->vol_themeVolume, 0);
  game->beginFreshRun();
  EXPECT_FLOAT_EQ(game->chan_theme.volume(), 0);
  EXPECT_FLOAT_EQ(game->chan_spawn.volume(), 0);
  game->gameOver = true;
  game->toggleMusic();
  EXPECT_FLOAT_EQ(game->chan_theme.volume(), 0.4f);
  game->toggleSounds();
  EXPECT_FALSE(*asBool(save().get("muteSound")));
  EXPECT_FALSE(*asBool(save().get("muteMusic")));
  game->beginFreshRun();
  EXPECT_FLOAT_EQ(game->chan_theme.volume(), 1);
}

// No sound of the bank, played at the loudest volume the game gives it, reaches the mixer's
// limiter alone; and a crowded moment (a fight in a cave in dragon form as the theme plays and
// the results count) stays below full scale.
TEST_F(SoundPlay, NoSoundIsHotAloneAndACrowdedMomentStaysBelowFullScale) {
  sounds = &bank();
  toShell(desktopDev());
  Game& g = *game;
  for (const SoundRow& row : soundTable()) {
    float peak = 0;
    for (float x : bank().get(row.asset).samples) peak = std::max(peak, std::fabs(x));
    EXPECT_LE(peak * std::max(row.startVolume, row.restoredVolume), Mixer::kLimiterThreshold)
        << row.asset;
  }
  Mixer& mixer = runtime->mixer();
  mixer.stopAll();
  for (Sound Game::*s :
       {&Game::snd_theme, &Game::snd_deathFlight, &Game::snd_deathCurrencyGainTotal,
        &Game::snd_deathCurrencyGainStatsBreakdown, &Game::snd_batFlight, &Game::snd_batFlight2,
        &Game::snd_batDeath, &Game::snd_archerDeath, &Game::snd_bowShot, &Game::snd_arrow,
        &Game::snd_caveCeilingCollapse, &Game::snd_lightningStrike, &Game::snd_knightFlight,
        &Game::snd_wingedKnightHit, &Game::snd_wingedKnightDeathCritical, &Game::snd_dualWieldDeath,
        &Game::snd_lancerDeath, &Game::snd_rockbreak, &Game::snd_leperdies, &Game::snd_shieldBlock,
        &Game::snd_death_attack_a, &Game::snd_peasantDeathFemale01, &Game::snd_dragonFormOn})
    g.playSound(s);
  EXPECT_GT(mixer.activeChannels(), 20);
  std::vector<float> out(2 * 1024);
  float peak = 0;
  for (int buffer = 0; buffer < 130; ++buffer) {  // three seconds
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.mix(out.data(), 1024);
    for (float x : out) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, std::fabs(x));
    }
  }
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, Mixer::kCeiling);
}

}  // namespace
}  // namespace dusk::testing
