// The theme, which restarts itself when it ends, and the sounds that open and close a run.

#include "game/core/game.h"

namespace dusk {

void Game::playGameTheme() {
  const double volume = gameOver ? menuMusicVolume : vol_themeVolume;
  chan_theme = runtime_.mixer().play(snd_theme, 0, 0, static_cast<float>(volume));
  chan_theme.onComplete([this] { loopMusic(); });
}

void Game::loopMusic() {
  if (chan_theme.valid()) chan_theme.stop();
  chan_theme = ChannelRef{};
  playGameTheme();
}

void Game::playSpawnSound() {
  chan_spawn = runtime_.mixer().play(snd_spawn, 0, 0, static_cast<float>(vol_spawnVolume));
}

void Game::playBanishSound() {
  chan_banish = runtime_.mixer().play(snd_banish, 0, 0, static_cast<float>(vol_banishVolume));
}

void Game::stopGallopLoop() {
  if (chan_gallop_death.valid()) chan_gallop_death.stop();
  chan_gallop_death = ChannelRef{};
}

// The run's looping channels; those of foes and flight join as those features arrive.
void Game::stopRunSoundChannels() { stopGallopLoop(); }

}  // namespace dusk
