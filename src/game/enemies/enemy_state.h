#pragma once
// The enemy pool: every enemy is one pooled instance of the enemy clip, with the fields the game
// keeps on it. The kind is the label its clip stands on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/field_list.h"
#include "platform/display.h"

namespace dusk {

// The fields kept on each enemy; a reset assigns a fresh set (clip position and frame stay).
// `identifierString` only ever holds the rules' own tags, all literals: a view, so setting a long
// tag ("lastLightningCloud") allocates nothing.
#define DUSK_ENEMY_RECORD_FIELDS(F)          \
  F(double, enemyXMoveSpeed, 0)              \
  F(double, enemyYMoveSpeed, 0)              \
  F(double, enemyRotationSpeed, 0)           \
  F(bool, applyTilt, true)                   \
  F(bool, enemyActive, false)                \
  F(bool, enemyHit, false)                   \
  F(double, platFormSpawnedAt, 0)            \
  F(double, thinkingDecision, 0)             \
  F(double, thinkingSpeed, 0)                \
  F(bool, DecisionTaken, false)              \
  F(std::string_view, identifierString, "string") \
  F(bool, hasAttackWeapon, false)            \
  F(bool, isKilleable, true)                 \
  F(bool, isBlockeable, false)               \
  F(bool, attackBlocked, false)

struct EnemyFields {
  DUSK_FIELDS(DUSK_ENEMY_RECORD_FIELDS)
};

struct EnemyRecord : EnemyFields {
  std::unique_ptr<Clip> clip;
};

#define DUSK_ENEMY_POOL_FIELDS(F)                                                      \
  F(std::vector<EnemyRecord>, deathEnemiesArray, {})                                   \
  F(std::vector<EnemyRecord*>, activeDeathEnemies, {}) /* reserved to the pool size */ \
  F(EnemyRecord*, deathsEnemies, nullptr)                                              \
  F(uint32_t, bouncyRockStartFrame, 0)                                                 \
  F(uint32_t, bouncyRockEndFrame, 0)                                                   \
  F(double, saveArcherArrowX, 0)                                                       \
  F(double, saveArcherArrowY, 0)                                                       \
  F(double, saveCaveEntranceTopY, 0)                                                   \
  F(double, saveCaveEntranceBottomY, 0)                                                \
  F(bool, stopGoatIdleSounds, false) /* goats may not bleat */

struct EnemyPoolState {
  DUSK_FIELDS(DUSK_ENEMY_POOL_FIELDS)
};

}  // namespace dusk
