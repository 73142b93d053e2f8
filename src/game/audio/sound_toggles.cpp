// The two mute toggles, and the stand-in wind of a game without the sound bank.

#include <cmath>

#include "game/audio/sound_table.h"
#include "game/core/game.h"

namespace dusk {

// Effects and the wind go to 0 and come back at their rows' restored volumes; sounds already
// playing keep theirs, except the wind.
void Game::toggleSounds() {
  const bool mute = lastSoundSet == 1;
  lastSoundSet = mute ? 2 : 1;
  soundEffectsToggle->gotoAndStop(mute ? 2 : 1);
  for (const SoundRow& row : soundTable())
    if (row.kind != SoundKind::Music) this->*row.volume = mute ? 0 : row.restoredVolume;
  if (chan_wind.valid()) chan_wind.setVolume(static_cast<float>(vol_wind));
  if (DuskSaveState) DuskSaveState->set("muteSound", mute);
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

namespace {

// Pointer over: the toggle's state is read from its frame, and an "on" toggle lights up. The
// lit frame (3) is an "on" frame too, so a second over without an out keeps the state on
// rather than storing 3, which neither toggle direction would know.
void hoverOver(Clip& toggle, uint32_t& state) {
  state = toggle.currentFrame() == 2 ? 2 : 1;
  if (state == 1) toggle.gotoAndStop(3);
}
void hoverOut(Clip& toggle, uint32_t state) { toggle.gotoAndStop(state == 2 ? 2 : 1); }

}  // namespace

void Game::toggleSoundsMouseOver(PointerEvent&) { hoverOver(*soundEffectsToggle, lastSoundSet); }
void Game::toggleSoundsMouseOut(PointerEvent&) { hoverOut(*soundEffectsToggle, lastSoundSet); }
void Game::toggleMusicMouseOver(PointerEvent&) { hoverOver(*musicToggle, lastMusicSet); }
void Game::toggleMusicMouseOut(PointerEvent&) { hoverOut(*musicToggle, lastMusicSet); }

Sound makePlaceholderWind() {
  // Two seconds of softly filtered noise whose loudness swells and falls once, so the loop's
  // seam sits in a quiet moment.
  Sound wind;
  wind.name = "wind";
  wind.loops = true;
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
