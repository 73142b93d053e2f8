#pragma once
// Sound fields of the shell and of every run: the wind, the theme, the spawn and banish swells,
// and the two toggle states. The rider's own sounds live with the rider.

#include <cstdint>

#include "platform/sound.h"

namespace dusk {

struct AudioState {
  Sound snd_wind;
  ChannelRef chan_wind;
  double vol_wind = 2;
  bool windIsPlaying = false;
  double vol_themeVolume = 1;
  double menuMusicVolume = 0.4;
  ChannelRef chan_theme;
  Sound snd_theme;
  double pos_mainThemePosition = 0;  // ms into the theme, kept across a pause
  Sound snd_spawn;
  double vol_spawnVolume = 0.6;
  ChannelRef chan_spawn;
  Sound snd_banish;
  double vol_banishVolume = 0.6;
  ChannelRef chan_banish;
  uint32_t lastSoundSet = 1;  // 1 on, 2 off
  uint32_t lastMusicSet = 1;

  template <class V>
  void visitFields(V&& v) {
    v("snd_wind", snd_wind);
    v("chan_wind", chan_wind);
    v("vol_wind", vol_wind);
    v("windIsPlaying", windIsPlaying);
    v("vol_themeVolume", vol_themeVolume);
    v("menuMusicVolume", menuMusicVolume);
    v("chan_theme", chan_theme);
    v("snd_theme", snd_theme);
    v("pos_mainThemePosition", pos_mainThemePosition);
    v("snd_spawn", snd_spawn);
    v("vol_spawnVolume", vol_spawnVolume);
    v("chan_spawn", chan_spawn);
    v("snd_banish", snd_banish);
    v("vol_banishVolume", vol_banishVolume);
    v("chan_banish", chan_banish);
    v("lastSoundSet", lastSoundSet);
    v("lastMusicSet", lastMusicSet);
  }
};

// A soft, steady wind made here until the sound bank provides the real one.
Sound makePlaceholderWind();

}  // namespace dusk
