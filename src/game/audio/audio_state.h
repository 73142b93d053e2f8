#pragma once
// Sound fields needed from the intro on: the wind loop and the two toggle states.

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
    v("lastSoundSet", lastSoundSet);
    v("lastMusicSet", lastMusicSet);
  }
};

// A soft, steady wind made here until the sound bank provides the real one.
Sound makePlaceholderWind();

}  // namespace dusk
