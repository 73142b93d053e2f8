// The enemy pool: the record's reset, the frame references measured on the first enemy, the
// bouncing stone's arc (which the enemy clip plays by itself), activation, and the sweep that
// returns enemies past the left edge to the pool.

#include "game/core/game.h"

namespace dusk {

void Game::initializeDeathsEnemiesVariables(EnemyRecord& enemy) {
  static_cast<EnemyFields&>(enemy) = EnemyFields{};
  if (!enemy.clip) return;
  // Position and frame stay: a resting enemy keeps its last place and kind.
  enemy.clip->setVisible(false);
  enemy.clip->setScaleX(1);
  if (DisplayObject* graphic = enemy.clip->childByName("mortalityGraphic")) graphic->setRotation(0);
}

void Game::measureEnemyFrames() {
  if (deathEnemiesArray.empty()) return;
  Clip& first = *deathEnemiesArray[0].clip;
  const Symbol& symbol = first.symbol();
  auto frameOf = [&](std::string_view label) {
    const int frame = symbol.frameOfLabel(label);
    if (frame == 0)
      runtime_.messages().tell("The enemy clip has no label \"" + std::string(label) + "\".");
    return frame;
  };
  // Frame numbers come from the labels themselves: entering the arc's last frame runs its
  // script, which sends the clip back to the landing frame.
  first.gotoAndStop("bouncyRock");
  bouncyRockStartFrame = toU32(frameOf("bouncyRock"));
  first.gotoAndStop("getBouncyRockFrameReference");
  bouncyRockEndFrame = toU32(frameOf("getBouncyRockFrameReference") + 1);
  if (frameOf("Archer")) {
    first.gotoAndStop("Archer");
    if (DisplayObject* weapon = first.childByName("enemyWeapon")) {
      saveArcherArrowX = weapon->x();
      saveArcherArrowY = weapon->y();
    }
  }
  if (frameOf("caveEntrance")) {
    first.gotoAndStop("caveEntrance");
    if (DisplayObject* graphic = first.childByName("mortalityGraphic"))
      if (Container* g = graphic->asContainer()) {
        if (DisplayObject* top = g->childByName("topCaveEntrance")) saveCaveEntranceTopY = top->y();
        if (DisplayObject* bottom = g->childByName("bottomCaveEntrance"))
          saveCaveEntranceBottomY = bottom->y();
      }
  }
  first.gotoAndStop(1);
}

void Game::attachBounceCycle() {
  const Symbol* enemy = runtime_.library().find(symbols::mortality);
  if (!enemy || enemy->totalFrames() < 80) return;
  auto step = [](float dx, float dy) {
    return [dx, dy](Clip& c) {
      c.setX(c.x() + dx);
      c.setY(c.y() + dy);
    };
  };
  struct Leg {
    int from, to;
    float dx, dy;
  };
  constexpr Leg legs[] = {{7, 30, -1, -4},  {31, 33, -1, -3}, {34, 36, -1, -2}, {37, 39, -1, -1},
                          {47, 49, -1, 1},  {50, 52, -1, 2},  {53, 55, -1, 3},  {56, 78, -1, 4}};
  frameScripts_.set(*enemy, 6, [](Clip& c) { c.stop(); });
  for (const Leg& leg : legs)
    for (int f = leg.from; f <= leg.to; ++f) frameScripts_.set(*enemy, f, step(leg.dx, leg.dy));
  frameScripts_.set(*enemy, 79, [](Clip& c) { c.gotoAndPlay("bouncyRock"); });
  frameScripts_.set(*enemy, 80, [](Clip& c) { c.stop(); });
}

void Game::activateEnemy(EnemyRecord& enemy, std::optional<uint32_t> platform) {
  enemy.clip->setVisible(true);
  enemy.enemyActive = true;
  if (platform) enemy.platFormSpawnedAt = *platform;
  if (DisplayObject* box = enemy.clip->childByName("mortalityBoundingBox")) box->setVisible(false);
  activeDeathEnemies.push_back(&enemy);  // reserved to the pool's size: no allocation
}

// The sweep after each enemy's turn: an active enemy fully past the left edge (20 px to spare)
// first answers for being missed, then gives back what its wave or cave held, and rests.
void Game::checkBrokenCombo() {
  for (uint32_t i = 0; i < activeDeathEnemies.size();) {
    EnemyRecord& enemy = *activeDeathEnemies[i];
    if (!enemy.enemyActive || enemy.clip->x() > -20 - enemy.clip->width()) {
      ++i;
      continue;
    }
    if (!enemy.enemyHit) specificComboBrakers(i);
    const std::string& label = enemy.clip->currentLabel();
    if (enemy.identifierString == "lastCaveFallingRock") {
      caveRocksAreReadyToRock = false;
      allowRockCaveSpawn = true;
    } else if (enemy.identifierString == "lastLightningCloud") {
      lightningCloudsAreReadyToRock = false;
      allowLightningCloudSpawn = true;
    } else if (label == "bat") {
      if (currentBatsOnScreen > 0) --currentBatsOnScreen;
    } else if (label == "caveEntrance") {
      caveIsComingStatus = currentCave == caveSize ? "lastCaveIsGone" : "pastFirstCaveEntrance";
    }
    initializeDeathsEnemiesVariables(enemy);
    activeDeathEnemies.erase(activeDeathEnemies.begin() + i);
    // The enemy walk goes on with the entry that now follows the one whose turn it was.
    if (static_cast<int32_t>(i) <= enemyWalkAt_) --enemyWalkAt_;
  }
}

}  // namespace dusk
