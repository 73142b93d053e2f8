#pragma once
// The enemy pool: every enemy is one pooled instance of the enemy clip, with the fields the game
// keeps on it. The kind is the label its clip stands on.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace dusk {

struct EnemyRecord {
  std::unique_ptr<Clip> clip;
  double enemyXMoveSpeed = 0;
  double enemyYMoveSpeed = 0;
  double enemyRotationSpeed = 0;
  bool applyTilt = true;
  bool enemyActive = false;
  bool enemyHit = false;
  double platFormSpawnedAt = 0;
  double thinkingDecision = 0;
  double thinkingSpeed = 0;
  bool DecisionTaken = false;
  std::string identifierString = "string";
  bool hasAttackWeapon = false;
  bool isKilleable = true;
  bool isBlockeable = false;
  bool attackBlocked = false;
};

struct EnemyPoolState {
  std::vector<EnemyRecord> deathEnemiesArray;
  std::vector<EnemyRecord*> activeDeathEnemies;  // reserved to the pool size: never reallocates
  EnemyRecord* deathsEnemies = nullptr;
  uint32_t bouncyRockStartFrame = 0;
  uint32_t bouncyRockEndFrame = 0;
  double saveArcherArrowX = 0;
  double saveArcherArrowY = 0;
  double saveCaveEntranceTopY = 0;
  double saveCaveEntranceBottomY = 0;
  bool stopGoatIdleSounds = false;  // goats may not bleat

  template <class V>
  void visitFields(V&& v) {
    v("deathEnemiesArray", deathEnemiesArray);
    v("activeDeathEnemies", activeDeathEnemies);
    v("deathsEnemies", deathsEnemies);
    v("bouncyRockStartFrame", bouncyRockStartFrame);
    v("bouncyRockEndFrame", bouncyRockEndFrame);
    v("saveArcherArrowX", saveArcherArrowX);
    v("saveArcherArrowY", saveArcherArrowY);
    v("saveCaveEntranceTopY", saveCaveEntranceTopY);
    v("saveCaveEntranceBottomY", saveCaveEntranceBottomY);
    v("stopGoatIdleSounds", stopGoatIdleSounds);
  }
};

}  // namespace dusk
