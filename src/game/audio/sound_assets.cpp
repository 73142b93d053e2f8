// The game's sounds come from the synthesized bank, looked up by asset name once at start-up,
// and are played on their group's channel at the group's volume; all of it by the sound table.

#include "game/audio/sound_table.h"
#include "game/core/game.h"

namespace dusk {

void Game::fillSounds(bool ambience) {
  for (const SoundRow& row : soundTable()) {
    if ((row.kind == SoundKind::Ambience) != ambience) continue;
    this->*row.volume = row.startVolume;
    if (sounds_)
      this->*row.sound = sounds_->get(row.asset);
    else if (ambience)
      this->*row.sound = makePlaceholderWind();  // without a bank the rest stay quiet stand-ins
  }
}

void Game::createSoundBank() { fillSounds(false); }

ChannelRef Game::playSound(Sound Game::*sound, int loops) {
  const SoundRow* row = soundRowOf(sound);
  return row ? playSound(sound, loops, this->*row->volume) : ChannelRef{};
}

ChannelRef Game::playSound(Sound Game::*sound, int loops, double volume, double startMs) {
  const SoundRow* row = soundRowOf(sound);
  if (!row) return {};
  return this->*row->channel =
             runtime_.mixer().play(this->*sound, startMs, loops, static_cast<float>(volume));
}

ChannelRef Game::playSoundOn(ChannelRef Game::*channel, Sound Game::*sound, int loops) {
  const SoundRow* row = soundRowOf(sound);
  if (!row || (channel != row->channel && channel != row->secondChannel)) return {};
  return this->*channel =
             runtime_.mixer().play(this->*sound, 0, loops, static_cast<float>(this->*row->volume));
}

}  // namespace dusk
