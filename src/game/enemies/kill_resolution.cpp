// Kill resolution and hazards: the lance test of every entry of the active list, the kill of an
// enemy by its kind's rules, and the kind's weapon and body ending the run by their causes.

#include <type_traits>

#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk {

void Game::enemyHazards(uint32_t activeIndex) {
  EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  const std::optional<art::FoeKind> kind = foeKindOf(enemy);
  if (!kind) return;
  const FoeRules& rules = foeRules(*kind);
  if (rules.weaponKills && rules.weaponKills(*this, enemy)) endRunBy(rules.weaponCause);
  if (rules.bodyKills && rules.bodyKills(*this, enemy)) endRunBy(rules.bodyCause);
}

void Game::lanceTest(uint32_t activeIndex) {
  EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  const DisplayObject* box = enemy.clip->childByName("mortalityBoundingBox");
  if (!box || !hitTestObject(*deathsGrip, *box)) return;
  takeLife(activeIndex);
  if (!tutorialComplete4) {
    // The first touch of the lance ends the tutorial for this program start.
    tutorialComplete4 = true;
    tutorialCaseSpeed = -0.1;
    for (Clip* c : {gradient, sunset, moon, horizon, darkness, clouds}) c->play();
  }
}

void Game::takeLife(uint32_t activeIndex) {
  EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  if (enemy.enemyHit) return;  // an enemy dies once
  const std::optional<art::FoeKind> kind = foeKindOf(enemy);
  if (!kind) return;
  if (auto kill = foeRules(*kind).kill) kill(*this, enemy);
}

uint32_t Game::foeScore(art::FoeKind kind, bool critical) const {
  const art::FoeKindRow& row = art::foeKindRow(kind);
  const std::string_view field = critical ? row.criticalScoreField : row.scoreField;
  uint32_t points = 0;
  if (field.empty()) return points;
  // Read through the field registry, so the catalogue's name is the only link to the field.
  const_cast<Game*>(this)->visitFields([&](std::string_view name, const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, uint32_t>)
      if (name == field) points = value;
  });
  return points;
}

}  // namespace dusk
