// The lance's thrust and its aim by a tap or a click, and the shield raised by its power.

#include <algorithm>
#include <cmath>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr double kAimHighest = -30;  // degrees; y grows downwards, so negative is up
constexpr double kAimLowest = 50;
constexpr double kAttackSoundSplit = 0.5;

}  // namespace

double clampLanceAim(double degrees) {
  return std::clamp(degrees, kAimHighest, kAimLowest);
}

void Game::deathsAttack() {
  if (!deathLance || deathLance->currentFrame() != 1) return;
  if (gameOver || slowMotion || gameIsPaused) return;
  multipleKill = 0;
  deathLance->gotoAndPlay(2);
  if (Clip* effect = moves::clipChild(deathLance, "lanceEffect")) effect->gotoAndPlay("_attack");
  tutorialComplete2 = true;
  const bool first = runtime_.random().next() > kAttackSoundSplit;
  if (chan_death_attack.valid()) chan_death_attack.stop();
  playSound(first ? &Game::snd_death_attack_a : &Game::snd_death_attack_b);
}

bool Game::aimLanceAt(float x, float y) {
  if (gameIsPaused || slowMotion || gameOver) return false;
  // The jump button's corner (bottom right) belongs to the jump, shown or not; behind the horse's
  // front there is nothing to strike.
  const bool outsideJumpCorner = y < jumpButton->y() || x > jumpButton->x() + jumpButton->width();
  const bool aheadOfHorse = x > deathHorse->x() + deathHorse->width();
  if (!outsideJumpCorner || !aheadOfHorse) return false;
  aTriangle = std::atan2(y - deathLance->y(), x - deathLance->x());
  deathLance->setRotation(static_cast<float>(clampLanceAim(aTriangle / converter)));
  return true;
}

void Game::attackClick(PointerEvent& e) {
  if (aimLanceAt(e.stageX, e.stageY)) deathsAttack();
}

void Game::attackClickPC(PointerEvent& e) {
  if (aimLanceAt(e.stageX, e.stageY)) deathsAttack();
}

void Game::clickToBlock(PointerEvent&) {
  deathBlocks();
}

void Game::deathBlocks() {
  if (!saveTextIs("powerUp1", "bought")) return;
  Clip* shield = moves::clipChild(deathHorse, "deathShield");
  if (!shield || shield->currentLabel() != "shieldRecharged") return;
  if (gameIsPaused || slowMotion || gameOver || deathShieldCurrentDuration != 0) return;
  multipleKill = 0;
  shield->gotoAndPlay("_in");
  shield->setVisible(true);
  deathShieldCurrentDuration = 1;
  playSound(&Game::snd_shieldActivate);
}

void Game::shieldCountdown() {
  if (deathShieldCurrentDuration == 0) return;
  ++deathShieldCurrentDuration;
  Clip* shield = moves::clipChild(deathHorse, "deathShield");
  // The clip's own "_hit" holds the shield up past its time.
  if (deathShieldCurrentDuration >= deathShieldDuration && shield &&
      !moves::isLabel(*shield, "_hit")) {
    deathShieldCurrentDuration = 0;
    shield->gotoAndPlay("_out");
  }
}

}  // namespace dusk
