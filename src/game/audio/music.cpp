// The theme, which restarts itself when it ends, and the run's looping channels.

#include "game/core/game.h"

namespace dusk {

void Game::playGameTheme() {
  playSound(&Game::snd_theme, 0, gameOver ? menuMusicVolume : vol_themeVolume)
      .onComplete([this] { loopMusic(); });
}

void Game::loopMusic() {
  if (chan_theme.valid()) chan_theme.stop();
  chan_theme = ChannelRef{};
  playGameTheme();
}

void Game::stopGallopLoop() {
  if (chan_gallop_death.valid()) chan_gallop_death.stop();
  chan_gallop_death = ChannelRef{};
}

// The run's looping channels; those of foes and flight join as those features arrive.
void Game::stopRunSoundChannels() { stopGallopLoop(); }

}  // namespace dusk
