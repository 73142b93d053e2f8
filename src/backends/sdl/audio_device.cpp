#include "backends/sdl/audio_device.h"

#include <cstring>

namespace dusk::sdl {

AudioDevice::AudioDevice(Mixer& mixer, Messages& messages, const std::string& driver)
    : mixer_(mixer) {
  // A named driver is tried through the hint for this one initialisation only.
  if (!driver.empty())
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (!subsystem_) {
    messages.tell(std::string("No sound: the audio system did not start (") + SDL_GetError() +
                  "). The game runs silent.");
    return;
  }
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kFramesPerBuffer;
  want.callback = &AudioDevice::callback;
  want.userdata = &mixer_;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes, the mixer sees this format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    messages.tell(std::string("No sound: the audio device did not open (") + SDL_GetError() +
                  "). The game runs silent.");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::callback(void* userdata, Uint8* stream, int len) {
  std::memset(stream, 0, size_t(len));  // the mixer adds into the buffer
  auto& mixer = *static_cast<Mixer*>(userdata);
  mixer.mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace dusk::sdl
