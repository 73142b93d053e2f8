// The game's sounds come from the synthesized bank, looked up by asset name once at start-up.

#include "game/core/game.h"

namespace dusk {

const Sound& Game::soundAsset(std::string_view asset) const {
  static const Sound kSilence{};  // immutable, shared by every game
  return sounds_ ? sounds_->get(asset) : kSilence;
}

void Game::createSoundBank() {
  if (!sounds_) return;  // the stand-ins stay
  snd_gallop_rock = soundAsset("gallop_rock");
  snd_gallop_grass = soundAsset("gallop_grass");
  snd_gallop_snow = soundAsset("gallop_snow");
  snd_horsejump_1 = soundAsset("horse_jump1");
  snd_horsejump_2 = soundAsset("horse_jump2");
  snd_spawn = soundAsset("spawn");
  snd_banish = soundAsset("banish");
  snd_theme = soundAsset("theme");
}

}  // namespace dusk
