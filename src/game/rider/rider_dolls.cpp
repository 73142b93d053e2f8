// The parts of the rider that follow the horse, and the frame scripts of the rider's clips.

#include <algorithm>
#include <string>

#include "game/core/game.h"

namespace dusk {

namespace {

// Offsets from the horse's origin, where the art puts Death's hand, body and the hooves' dust.
constexpr float kLanceHandX = 57, kLanceHandY = 41.5f;
constexpr float kBodyX = 65, kBodyY = 65;
constexpr float kDustX = 54, kDustY = 63;
constexpr float kKillScoreX = -19, kKillScoreY = -83;
constexpr float kChatX = -14, kChatY = -101;
constexpr float kDustFade = 0.05f;
constexpr std::string_view kHorseSymbol = "deathHorse";
constexpr std::string_view kShieldSymbol = "deathShield";
constexpr int kHorseFrames = 299;
constexpr int kShieldFrames = 45;

void moveBy(Clip* c, float dx, float dy, const Clip& from) {
  if (!c) return;
  c->setX(from.x() + dx);
  c->setY(from.y() + dy);
}

}  // namespace

void Game::attachDolls() {
  if (!deathHorse || !death) return;
  // The pop-ups follow where Death was before this frame's move.
  moveBy(displayKillScore, kKillScoreX, kKillScoreY, *death);
  moveBy(deathChatBox, kChatX, kChatY, *death);
  moveBy(deathLance, kLanceHandX, kLanceHandY, *deathHorse);
  moveBy(death, kBodyX, kBodyY, *deathHorse);
  if (!horseSmokeDeath) return;
  if (deathIsGrounded) {
    moveBy(horseSmokeDeath, kDustX, kDustY, *deathHorse);
  } else {
    // Airborne, the dust stays behind in the world and fades.
    horseSmokeDeath->setX(static_cast<float>(horseSmokeDeath->x() - deathHorseCurrentSpeed));
    horseSmokeDeath->setAlpha(std::max(0.0f, horseSmokeDeath->alpha() - kDustFade));
  }
}

void Game::attachRiderTimelines() {
  Library& lib = runtime_.library();
  // The scripts' frame numbers belong to the full horse timeline; a shorter stand-in drawing
  // keeps its own stops.
  const Symbol* horse = lib.find(kHorseSymbol);
  if (horse && horse->totalFrames() >= kHorseFrames) {
    frameScripts_.set(*horse, 1, [](Clip& c) {
      c.stop();
      c.setVisible(false);
    });
    auto playFrom = [](std::string label) {
      return [label](Clip& c) { c.gotoAndPlay(label); };
    };
    for (int f : {19, 299}) frameScripts_.set(*horse, f, playFrom("_run"));
    for (int f : {30, 37}) frameScripts_.set(*horse, f, playFrom("_high"));
    for (int f : {170, 176, 199}) frameScripts_.set(*horse, f, playFrom("_flight"));
    for (int f : {48, 114, 286}) frameScripts_.set(*horse, f, [](Clip& c) { c.stop(); });
    // The ends of the five banish animations.
    for (int f : {88, 138, 223, 246, 271})
      frameScripts_.set(*horse, f, [](Clip& c) { c.gotoAndStop("deathIsDespawned"); });
  }
  const Symbol* shield = lib.find(kShieldSymbol);
  if (shield && shield->totalFrames() >= kShieldFrames) {
    for (int f : {18, 33}) frameScripts_.set(*shield, f, [](Clip& c) { c.gotoAndPlay("_idle"); });
    frameScripts_.set(*shield, 45, [](Clip& c) {
      c.stop();
      c.setVisible(false);
    });
  }
}

}  // namespace dusk
