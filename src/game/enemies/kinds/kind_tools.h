#pragma once
// What every kind's step and kill reach for: the enemy's picture and children, its platform, the
// right edge of the view, the world's speed, the horse's front and a fresh random number.

#include <cmath>
#include <cstdint>
#include <string_view>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk::kinds {

// The kind's picture, the enemy clip's child "mortalityGraphic".
inline Clip* picture(EnemyRecord& e) {
  DisplayObject* p = e.clip->childByName("mortalityGraphic");
  return p ? p->asClip() : nullptr;
}
inline bool pictureAt(EnemyRecord& e, std::string_view label) {
  Clip* p = picture(e);
  return p && p->currentLabel() == label;
}
inline void playPicture(EnemyRecord& e, std::string_view label) {
  if (Clip* p = picture(e)) p->gotoAndPlay(label);
}
// Plays the picture on from the frame after the one it shows (a stone breaks, a tree withers).
inline void playPictureOn(EnemyRecord& e) {
  if (Clip* p = picture(e)) p->gotoAndPlay(p->currentFrame() + 1);
}
inline Clip* pictureChild(EnemyRecord& e, std::string_view name) {
  Clip* p = picture(e);
  DisplayObject* c = p ? p->childByName(name) : nullptr;
  return c ? c->asClip() : nullptr;
}
inline DisplayObject* child(EnemyRecord& e, std::string_view name) {
  return e.clip->childByName(name);
}
inline Clip* childClip(EnemyRecord& e, std::string_view name) {
  DisplayObject* c = child(e, name);
  return c ? c->asClip() : nullptr;
}

inline void moveBy(DisplayObject& o, double dx, double dy) {
  o.setX(static_cast<float>(o.x() + dx));
  o.setY(static_cast<float>(o.y() + dy));
}

// R: the right edge of the view.
inline double rightEdge(const Game& g) {
  return g.stageRightLimitBeacon->x();
}
// v: the world's scroll this frame.
inline double scroll(const Game& g) {
  return g.deathHorseCurrentSpeed;
}
inline double horseFront(const Game& g) {
  return g.deathHorse->x() + g.deathHorse->width();
}
inline double fresh(Game& g) {
  return g.runtime().random().next();
}
inline double toDegrees(const Game& g, double radians) {
  return radians / g.converter;
}
inline double fromDegrees(const Game& g, double degrees) {
  return degrees * g.converter;
}

// The aim of a foe at the rider, as its arm or bow turns: the angle from the foe to a point 50 px
// below the horse's origin, measured with x reversed (the foe faces left), in degrees.
inline double aimAtRider(const Game& g, const DisplayObject& foe) {
  const double dy = g.deathHorse->y() + 50 - foe.y();
  const double dx = foe.x() + 50 - g.deathHorse->x();
  return -toDegrees(g, std::atan2(dy, dx));
}

// Q: the ground platform the enemy was placed on; null when the index is none of them.
inline Clip* platformOf(Game& g, const EnemyRecord& e) {
  const auto i = static_cast<uint32_t>(e.platFormSpawnedAt);
  return i < g.landScapeArray.size() ? g.landScapeArray[i].clip.get() : nullptr;
}
inline bool platformActive(const Game& g, const EnemyRecord& e) {
  return g.activeLandscape == static_cast<uint32_t>(e.platFormSpawnedAt);
}
inline Clip* activePlatform(Game& g) {
  return g.activeLandscape < g.landScapeArray.size()
             ? g.landScapeArray[g.activeLandscape].clip.get()
             : nullptr;
}

// One of two sounds by a fresh draw: the first above one half.
inline Sound Game::*eitherSound(Game& g, Sound Game::*first, Sound Game::*second) {
  return fresh(g) > 0.5 ? first : second;
}

// Doubles a score field, as the trials that make a kind worth more do.
inline void doubleScore(uint32_t& field) {
  field *= 2;
}

}  // namespace dusk::kinds
