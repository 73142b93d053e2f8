// The two mute toggles, and the placeholder wind used until the sound bank provides its own.

#include <cmath>

#include "game/core/game.h"

namespace dusk {

namespace {

// Every effect volume with the value the toggle gives back when effects come on again (some
// differ from their start-up values: the gallops come back at 1.5, spawn and banish at 1).
struct EffectVolume {
  double Game::*field;
  double restored;
};

constexpr EffectVolume kEffectVolumes[] = {
    {&Game::vol_spawnVolume, 1},        {&Game::vol_banishVolume, 1},
    {&Game::vol_gallop_rockVolume, 1.5}, {&Game::vol_gallop_grassVolume, 1.5},
    {&Game::vol_gallop_snowVolume, 1.5}, {&Game::vol_horsejump_1Volume, 1},
    {&Game::vol_horsejump_2Volume, 0.4},
};

}  // namespace

void Game::toggleSounds() {
  if (lastSoundSet == 1) {
    lastSoundSet = 2;
    soundEffectsToggle->gotoAndStop(2);
    for (const EffectVolume& e : kEffectVolumes) this->*e.field = 0;
    vol_wind = 0;
    if (chan_wind.valid()) chan_wind.setVolume(static_cast<float>(vol_wind));
    if (DuskSaveState) DuskSaveState->set("muteSound", true);
  } else {
    lastSoundSet = 1;
    soundEffectsToggle->gotoAndStop(1);
    for (const EffectVolume& e : kEffectVolumes) this->*e.field = e.restored;
    vol_wind = 1;
    if (chan_wind.valid()) chan_wind.setVolume(static_cast<float>(vol_wind));
    if (DuskSaveState) DuskSaveState->set("muteSound", false);
  }
  flushSave();
}

void Game::toggleMusic() {
  if (lastMusicSet == 1) {
    lastMusicSet = 2;
    musicToggle->gotoAndStop(2);
    vol_themeVolume = 0;
    menuMusicVolume = 0;
    if (chan_theme.valid()) chan_theme.setVolume(static_cast<float>(vol_themeVolume));
    if (DuskSaveState) DuskSaveState->set("muteMusic", true);
  } else {
    lastMusicSet = 1;
    musicToggle->gotoAndStop(1);
    menuMusicVolume = 0.4;
    vol_themeVolume = 1;
    if (chan_theme.valid()) chan_theme.setVolume(static_cast<float>(menuMusicVolume));
    if (DuskSaveState) DuskSaveState->set("muteMusic", false);
  }
  flushSave();
}

void Game::toggleSoundsCall(PointerEvent&) { toggleSounds(); }
void Game::toggleMusicCall(PointerEvent&) { toggleMusic(); }

Sound makePlaceholderWind() {
  // Two seconds of softly filtered noise whose loudness swells and falls once, so the loop's
  // seam sits in a quiet moment.
  Sound wind;
  wind.name = "wind";
  const int n = kSampleRate * 2;
  wind.samples.resize(static_cast<size_t>(n));
  uint32_t state = 0x9e3779b9u;
  float low = 0;
  for (int i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    low += 0.02f * (white - low);
    const float swell = 0.5f - 0.5f * std::cos(6.2831853f * static_cast<float>(i) / n);
    wind.samples[static_cast<size_t>(i)] = low * (0.15f + 0.6f * swell);
  }
  return wind;
}

}  // namespace dusk
