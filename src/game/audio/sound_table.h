#pragma once
// The sound bank as one table: a row per sound with its fields, its asset in the synthesized
// bank, the volume its group starts at and the one the effects toggle gives back. Filling the
// sounds from the bank, the two toggles and playing a sound all read it; the fields themselves
// are declared in the audio and rider field lists.
//
// To add a sound: declare its snd_ field (and its vol_ and chan_ fields if it starts a new group)
// in a field list, add its row, and its asset to the bank.

#include <span>
#include <string_view>

#include "platform/sound.h"

namespace dusk {

class Game;

enum class SoundKind {
  Effect,    // muted and given back by the effects toggle
  Ambience,  // as an effect, but filled with the intro, a start-up frame before the rest
  Music,     // the music toggle's: the effects toggle leaves it alone
};

struct SoundRow {
  Sound Game::*sound;
  double Game::*volume;       // rows of one group share it
  ChannelRef Game::*channel;  // the channel remembers the group's last sound, so it can stop it
  std::string_view asset;
  double startVolume;     // set when the bank is built
  double restoredVolume;  // what the effects toggle gives back (music rows: unused)
  SoundKind kind = SoundKind::Effect;
  ChannelRef Game::*secondChannel = nullptr;  // a group that may sound twice at once
};

std::span<const SoundRow> soundTable();
// The row of a sound field; null for a field without one.
const SoundRow* soundRowOf(Sound Game::*sound);

}  // namespace dusk
