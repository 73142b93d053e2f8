// Behaviour dispatch: an enemy's kind is the label its clip stands on, and each frame the walk of
// the active list runs that kind's step.

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk {

std::optional<art::FoeKind> Game::foeKindOf(const EnemyRecord& enemy) const {
  if (!enemy.clip) return std::nullopt;
  return art::foeKindOfLabel(enemy.clip->currentLabel());
}

void Game::enemyStep(uint32_t activeIndex) {
  EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  const std::optional<art::FoeKind> kind = foeKindOf(enemy);
  if (!kind) return;
  if (auto step = foeRules(*kind).step) step(*this, enemy);
}

// The goats' bleat, once the timer a goat started has run: one of two, or none.
void Game::idleGoatSound() {
  if (runtime_.random().next() > 0.5)
    playSound(&Game::snd_idleGoat1);
  else if (runtime_.random().next() > 0.5)
    playSound(&Game::snd_idleGoat2);
}

// The end of the clouds' rumble: once more while the wave goes on (and then no more), silence
// once its last cloud has gone.
void Game::lightningCloudLoop() {
  if (allowLightningCloudSpawn) {
    if (chan_lightningCloud.valid()) chan_lightningCloud.stop();
    chan_lightningCloud = ChannelRef{};
    return;
  }
  playSound(&Game::snd_lightningCloud);
}

}  // namespace dusk
