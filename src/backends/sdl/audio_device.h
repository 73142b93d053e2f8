#pragma once
// The mixer on an SDL audio device: 44100 Hz stereo floats, pulled by SDL's audio thread.
// A device that will not open leaves the game silent (it says so once), and the mixer is then
// moved on by hand so sounds still end and report on time.

#include <SDL2/SDL.h>

#include <string>

#include "platform/messages.h"
#include "platform/sound.h"

namespace dusk::sdl {

class AudioDevice {
 public:
  static constexpr int kFramesPerBuffer = 1024;

  // `driver` names an SDL audio driver; empty takes SDL's choice.
  AudioDevice(Mixer& mixer, Messages& messages, const std::string& driver = {});
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  bool open() const { return device_ != 0; }

 private:
  static void callback(void* userdata, Uint8* stream, int len);

  Mixer& mixer_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace dusk::sdl
