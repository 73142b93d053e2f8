// Kill resolution and hazards: for one enemy of the active list, in this order, the cave floor,
// the shield, the enemy's weapon and its body against the rider; then the lance for every entry;
// and the kill of an enemy by its kind's rules.

#include <type_traits>

#include "game/core/display_moves.h"
#include "game/core/game.h"
#include "game/enemies/kinds/foe_rules.h"

namespace dusk {

namespace {

bool touching(const DisplayObject* a, const DisplayObject* b) {
  return a && b && hitTestObject(*a, *b);
}

DisplayObject* bodyOf(EnemyRecord& e) {
  return e.clip->childByName("mortalityBoundingBox");
}
DisplayObject* weaponOf(EnemyRecord& e) {
  return e.clip->childByName("enemyWeapon");
}

// Kinds whose body the shield does not strike: they fight with a weapon it stops instead.
// What a player sees of a block: the flash where the blow met the shield.
void flashBlock(Clip* horse) {
  if (Clip* flash = moves::clipChild(horse, "shieldBlockFlash")) flash->gotoAndPlay("_flash");
}

bool fightsWithWeapon(art::FoeKind kind) {
  using K = art::FoeKind;
  return kind == K::Archer || kind == K::DualWieldMercenary || kind == K::LancerMercenary ||
         kind == K::FlyingKnight;
}

}  // namespace

void Game::caveFloorTest() {
  if (caveIsComingStatus != "pastFirstCaveEntrance") return;
  deathHitsCaveBottom = false;
  DisplayObject* flight = deathHorseHitBox->findByPath("deathHorseFlyingHitBox");
  if (!flight) return;
  static constexpr std::string_view kFloors[] = {"caveGround1", "caveGround2", "caveGround3"};
  for (CaveSegment& cave : bigCaveArray) {
    if (!touching(flight, cave.clip.get())) continue;
    // The first floor piece the box lies over decides; a piece shown as missing is a gap.
    for (std::string_view name : kFloors) {
      DisplayObject* piece = cave.clip->childByName(name);
      Clip* floor = piece ? piece->asClip() : nullptr;
      if (!floor || !touching(flight, floor->childByName("mortalityBoundingBox"))) continue;
      if (floor->currentLabel() != "noCaveGround") deathHitsCaveBottom = true;
      break;
    }
  }
  if (deathHitsCaveBottom) endRunBy(DeathCause::CaveFloor);
}

void Game::enemyHazards(uint32_t activeIndex) {
  if (activeIndex >= activeDeathEnemies.size()) return;
  EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  if (!enemy.enemyActive) return;
  caveFloorTest();
  const std::optional<art::FoeKind> kind = foeKindOf(enemy);
  if (!kind) return;
  const FoeRules& rules = foeRules(*kind);
  DisplayObject* body = bodyOf(enemy);
  DisplayObject* weapon = enemy.hasAttackWeapon ? weaponOf(enemy) : nullptr;

  // The shield: it stops a weapon for good, or strikes a stone's or an arrow's body.
  Clip* shield = moves::clipChild(deathHorse, "deathShield");
  const bool shieldUp = shield && shield->visible() && enemy.isBlockeable;
  if (shieldUp && touching(weapon, shield)) {
    if (!enemy.attackBlocked) {
      playSound(&Game::snd_shieldBlock);
      flashBlock(deathHorse);
    }
    if (*kind == art::FoeKind::Archer)
      if (Clip* arrow = weapon->asClip(); arrow && arrow->currentLabel() != "_hit")
        arrow->gotoAndPlay("_hit");
    enemy.attackBlocked = true;
  } else if (shieldUp && touching(body, shield) && !enemy.enemyHit && !fightsWithWeapon(*kind)) {
    takeLife(activeIndex);
    playSound(&Game::snd_shieldBlock);
    flashBlock(deathHorse);
  }

  // Its weapon on the rider (a dead archer's arrow flies on and still kills).
  if (weapon && (!enemy.enemyHit || *kind == art::FoeKind::Archer) && touching(weapon, death) &&
      (touching(weapon, moves::clipChild(death, "deathBody")) ||
       touching(weapon, moves::clipChild(death, "deathBodyHorse"))) &&
      !gameOver && !enemy.attackBlocked && rules.weaponKills && rules.weaponKills(*this, enemy))
    endRunBy(rules.weaponCause);

  // Its body against the horse: the drop-down attack kills it, or it ends the run.
  if (!touching(body, deathHorseHitBox) || enemy.enemyHit || gameOver) return;
  Clip* dropdown = moves::clipChild(deathHorse, "dropdownAttack");
  if (dropdown && dropdown->visible() && enemy.isKilleable && touching(body, dropdown)) {
    killedWithDropDownAttack = true;
    takeLife(activeIndex);
  } else if (rules.bodyKills && rules.bodyKills(*this, enemy)) {
    endRunBy(rules.bodyCause);
  }
}

void Game::lanceTest(uint32_t activeIndex) {
  if (activeIndex >= activeDeathEnemies.size()) return;
  EnemyRecord& enemy = *activeDeathEnemies[activeIndex];
  if (!touching(deathsGrip, bodyOf(enemy))) return;
  // The dual-wielding mercenary takes the lance only on its inner hit area.
  if (foeKindOf(enemy) == art::FoeKind::DualWieldMercenary) {
    DisplayObject* picture = enemy.clip->childByName("mortalityGraphic");
    Container* art = picture ? picture->asContainer() : nullptr;
    if (touching(deathsGrip, art ? art->childByName("specificBoundingBox") : nullptr))
      takeLife(activeIndex);
  } else if (enemy.isKilleable) {
    takeLife(activeIndex);
  }
  if (!tutorialComplete4) {
    // The first touch of the lance ends the tutorial for this program start.
    tutorialComplete4 = true;
    tutorialCaseSpeed = -0.1;
    for (Clip* c : {gradient, sunset, moon, horizon, darkness, clouds}) c->play();
  }
}

void Game::takeLife(uint32_t activeIndex) {
  if (activeIndex >= activeDeathEnemies.size()) return;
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
