// The theme, which restarts itself when it ends and keeps its place across a pause, the ends of the looping flight sounds, and the
// run's looping channels.

#include "game/core/game.h"

namespace dusk {

namespace {

void stopAndForget(ChannelRef& channel) {
  if (channel.valid()) channel.stop();
  channel = ChannelRef{};
}

}  // namespace

void Game::playGameTheme() {
  playSound(&Game::snd_theme, 0, gameOver ? menuMusicVolume : vol_themeVolume)
      .onComplete([this] { loopMusic(); });
}

void Game::loopMusic() {
  stopAndForget(chan_theme);
  playGameTheme();
}

// A pause keeps the theme's place; the end of the pause starts it from there at the run's
// volume, restarting itself from the beginning when it ends as ever.
void Game::holdGameTheme() {
  if (!chan_theme.valid()) return;
  pos_mainThemePosition = chan_theme.positionMs();
  chan_theme.stop();
}

void Game::resumeGameTheme() {
  stopAndForget(chan_theme);
  playSound(&Game::snd_theme, 0, vol_themeVolume, pos_mainThemePosition)
      .onComplete([this] { loopMusic(); });
}

void Game::restartFlyingSound() { mustRestartDeathFlyingSound = true; }
void Game::restartKnightFlyingSound() { mustRestartKnightFlyingSound = true; }

void Game::turnOffBatFlight() {
  stopAndForget(chan_batFlight);
  batFlightSoundComplete1 = true;
}

void Game::turnOffBatFlight2() {
  stopAndForget(chan_batFlight2);
  batFlightSoundComplete2 = true;
}

void Game::stopGallopLoop() { stopAndForget(chan_gallop_death); }

// On the way back to the shell: every loop or long sound the run may still be playing.
void Game::stopRunSoundChannels() {
  for (ChannelRef* c : {&chan_rockroll, &chan_caveCeilingCollapse, &chan_gallop_death,
                        &chan_lightningCloud, &chan_deathFlight, &chan_batFlight})
    stopAndForget(*c);
}

}  // namespace dusk
