// The sounds a run plays, and the effects toggle that silences them.

#include <map>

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
// toggle reaches, rows sharing a volume agree on what it gives back, and every asset exists.
TEST_F(SoundPlay, TheSoundTableCoversEverySoundFieldAndAsset) {
  toShell(desktopDev());
  Game& g = *game;
  std::map<const void*, std::string> names;  // registered field address -> name
  g.visitFields([&](std::string_view n, const auto& field) { names[&field] = std::string(n); });
  auto nameOf = [&](const void* field) { return names.count(field) ? names[field] : "?"; };
  std::map<std::string, int> rowsPerSound;
  std::map<std::string, double> restoredByVolume;
  for (const SoundRow& row : soundTable()) {
    const std::string snd = nameOf(&(g.*row.sound));
    const std::string vol = nameOf(&(g.*row.volume));
    EXPECT_EQ(snd.rfind("snd_", 0), 0u) << snd;
    EXPECT_EQ(vol.rfind("vol_", 0), 0u) << vol;
    EXPECT_EQ(nameOf(&(g.*row.channel)).rfind("chan_", 0), 0u) << snd;
    ++rowsPerSound[snd];
    EXPECT_TRUE(bank().contains(row.asset)) << row.asset;
    EXPECT_EQ(row.kind == SoundKind::Music, vol == "vol_themeVolume") << snd;
    if (row.kind == SoundKind::Music) continue;
    auto [it, fresh] = restoredByVolume.emplace(vol, row.restoredVolume);
    EXPECT_TRUE(fresh || it->second == row.restoredVolume) << vol;
  }
  for (const auto& [address, name] : names) {
    if (name.rfind("snd_", 0) == 0) {
      EXPECT_EQ(rowsPerSound[name], 1) << name;
    }
    if (name.rfind("vol_", 0) == 0 && name != "vol_themeVolume") {
      EXPECT_TRUE(restoredByVolume.count(name)) << name << " is not reached by the toggle";
    }
  }
}

TEST_F(SoundPlay, TheEffectsToggleSilencesEveryEffectAndRestoresTheRunVolumes) {
  toShell(desktopDev());
  EXPECT_DOUBLE_EQ(game->vol_gallop_rockVolume, 1.3);
  EXPECT_DOUBLE_EQ(game->vol_spawnVolume, 0.6);
  game->toggleSounds();
  for (double v : {game->vol_spawnVolume, game->vol_banishVolume, game->vol_gallop_rockVolume,
                   game->vol_gallop_grassVolume, game->vol_gallop_snowVolume,
                   game->vol_horsejump_1Volume, game->vol_horsejump_2Volume, game->vol_wind})
    EXPECT_EQ(v, 0);
  game->toggleSounds();
  EXPECT_DOUBLE_EQ(game->vol_gallop_rockVolume, 1.5);
  EXPECT_DOUBLE_EQ(game->vol_gallop_snowVolume, 1.5);
  EXPECT_DOUBLE_EQ(game->vol_spawnVolume, 1);
  EXPECT_DOUBLE_EQ(game->vol_banishVolume, 1);
  EXPECT_DOUBLE_EQ(game->vol_horsejump_2Volume, 0.4);
  EXPECT_DOUBLE_EQ(game->vol_wind, 1);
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

}  // namespace
}  // namespace dusk::testing
