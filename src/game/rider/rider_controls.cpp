// The jump by touch and keyboard, and the developer build's frame-rate key.

#include "game/core/game.h"

namespace dusk {

namespace {

constexpr double kHorseSnortChance = 0.7;  // the extra sound needs a draw above this
constexpr uint32_t kJumpsBetweenSnorts = 3;
constexpr uint32_t kSlowRate = 15;
constexpr uint32_t kSlowestRate = 5;

}  // namespace

// Both jump sounds go out on one channel field, which keeps the later one.
void Game::playJumpSounds() {
  if (runtime_.random().next() > kHorseSnortChance && jumpWithHorseSoundInARoW > kJumpsBetweenSnorts) {
    playSound(&Game::snd_horsejump_1);
    jumpWithHorseSoundInARoW = 0;
  }
  playSound(&Game::snd_horsejump_2);
  ++jumpWithHorseSoundInARoW;
}

void Game::startLeap(bool resetForwardDamping) {
  deathLeapHeight = 0;
  if (resetForwardDamping) TempJumpLeapForwardDeaccel = 0;
  deathLeapStrength = 0;
  gravityPull = 0;
  playJumpSounds();
  deathIsGrounded = false;
  leapOfDeath = true;
  hasToCompleteMinimumJump = true;
  if (deathHorse) deathHorse->gotoAndPlay("_jump");
  tutorialComplete1 = true;
}

void Game::clickToJump(PointerEvent&) {
  if (gameIsPaused || slowMotion || gameOver) return;
  if (deathIsGrounded) {
    startLeap(true);
  } else if (!deathIsFlying) {
    if (!deathHorseBumpingPlatform) activateFlight();
  } else {
    cancelFlight("_morphout");
  }
}

void Game::releaseJump(PointerEvent&) {
  if (leapOfDeath || hasToCompleteMinimumJump) gravityPull = hoverStrength;
  leapOfDeath = false;
}

void Game::pcJUmp() {
  // The menu is up after a run: the jump key starts the next one.
  if (gameOver && fader && !fader->visible() && shellBackGround && shellBackGround->visible()) {
    gameOver = false;
    beginFreshRun();
    return;
  }
  if (gameIsPaused || slowMotion || gameOver || preventHoldingButtonForInfiniteJump) return;
  if (deathIsGrounded) {
    preventHoldingButtonForInfiniteJump = true;
    startLeap(false);
  } else if (!deathIsFlying) {
    if (!deathHorseBumpingPlatform) {
      preventHoldingButtonForInfiniteJump = true;
      activateFlight();
    }
  } else {
    preventHoldingButtonForInfiniteJump = true;
    cancelFlight("_morphout");
  }
}

void Game::pcJUmpRelease() {
  if (leapOfDeath || hasToCompleteMinimumJump) gravityPull = hoverStrength;
  leapOfDeath = false;
  preventHoldingButtonForInfiniteJump = false;
}

// The developer build's frame-rate key: 28, 15, 5 and back.
void Game::stepDeveloperFrameRate() {
  if (!developerVersion) return;
  const double rate = runtime_.frameRate();
  if (rate == duskFrameRate)
    runtime_.setFrameRate(kSlowRate);
  else if (rate == kSlowRate)
    runtime_.setFrameRate(kSlowestRate);
  else
    runtime_.setFrameRate(duskFrameRate);
}

}  // namespace dusk
