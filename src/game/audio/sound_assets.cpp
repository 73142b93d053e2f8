// The game's sounds come from the synthesized bank, looked up by asset name once at start-up,
// and are played on their group's channel at the group's volume; all of it by the sound table.

#include "game/audio/sound_table.h"
#include "game/core/game.h"

namespace dusk {

namespace {

const SoundRow* rowOf(Sound Game::*sound) {
  for (const SoundRow& row : soundTable())
    if (row.sound == sound) return &row;
  return nullptr;
}

}  // namespace

void Game::fillSounds(bool ambience) {
  for (const SoundRow& row : soundTable()) {
    if ((row.kind == SoundKind::Ambience) != ambience) continue;
    if (sounds_)
      this->*row.sound = sounds_->get(row.asset);
    else if (ambience)
      this->*row.sound = makePlaceholderWind();  // without a bank the rest stay quiet stand-ins
  }
}

void Game::createSoundBank() { fillSounds(false); }

ChannelRef Game::playSound(Sound Game::*sound, int loops) {
  const SoundRow* row = rowOf(sound);
  return row ? playSound(sound, loops, this->*row->volume) : ChannelRef{};
}

ChannelRef Game::playSound(Sound Game::*sound, int loops, double volume) {
  const SoundRow* row = rowOf(sound);
  if (!row) return {};
  return this->*row->channel =
             runtime_.mixer().play(this->*sound, 0, loops, static_cast<float>(volume));
}

}  // namespace dusk
