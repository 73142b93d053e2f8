// Ground contact, gravity and the leap: the rider's vertical motion, one step per frame, and the
// forward drift while airborne.

#include "game/core/game.h"
#include "game/world/ground_kind.h"

namespace dusk {

namespace {

constexpr double kHoverFallSpeed = 10;  // falling this fast shows the falling pose
constexpr float kFrontInset = 5;        // the horse's front is this far inside its box
constexpr double kLandingTolerance = 20;
constexpr double kDriftReach = 20;     // how far past the normal offset the drift may carry
constexpr double kLowOffsetMargin = 5;  // below normal - this, the ground pulls forward
constexpr int kGallopLoops = 1000;

Clip* activePlatform(Game& g) {
  if (g.activeLandscape >= g.landScapeArray.size()) return nullptr;
  return g.landScapeArray[g.activeLandscape].clip.get();
}

}  // namespace

void Game::groundContactAndGravity() {
  Clip* horse = deathHorse;
  Clip* ground = activePlatform(*this);
  if (!horse || !ground) return;
  const float w = horse->width();
  const bool overlaps = horse->boundsIn().intersects(ground->boundsIn());
  const bool frontPastEnd = horse->x() + (w - kFrontInset) > ground->x() + ground->width();
  const bool leaping = leapOfDeath || hasToCompleteMinimumJump;

  if (leaping || frontPastEnd || !overlaps || deathHorseBumpingPlatform) {
    deathIsGrounded = false;
    if (gravityPull < gravityTopSpeed) gravityPull += gravityAcceleration;
    if (!leaping || deathHorseBumpingPlatform) {
      if (gravityPull >= 0 && !gameOver && !deathIsFlying) {
        horse->setY(static_cast<float>(horse->y() + gravityPull));
        if (gravityPull >= kHoverFallSpeed && !deathHorseBumpingPlatform &&
            horse->currentLabel() != "_spawn" && !gameOver)
          horse->gotoAndStop("_fall");
      }
      attachDolls();
    }
    if (fallBeacon && horse->y() > fallBeacon->y()) endRunBy(DeathCause::Abyss);
    if (chan_gallop_death.valid()) chan_gallop_death.stop();
    chan_gallop_death = ChannelRef{};
    return;
  }

  const double standY = ground->y() - static_cast<double>(deathToPlatformModifier);
  if (horse->x() + (w - kFrontInset) > ground->x() && horse->y() < standY + kLandingTolerance) {
    const std::string& label = horse->currentLabel();
    if (!gameOver && label != "_spawn") {
      if (label == "_spawnEnd") {
        horse->gotoAndPlay("_run");
      } else if (deathIsFlying || label == "_morphout_ground") {
        // The dragon only lands by sinking below the flight boundary.
        if (horse->y() > getFlightBoundries() && label != "_morphout_ground")
          cancelFlight("_morphout_ground");
      } else if (label == "_fallEnd") {
        horse->gotoAndPlay("_run");
      } else if (!deathIsGrounded && !hasToCompleteMinimumJump) {
        horse->gotoAndPlay("_fallLastSeconds");
      }
    }
    if (!deathIsFlying) {
      gravityPull = 1;
      deathTouchesGroundAfterFlightCancel = true;
      deathIsGrounded = true;
      tempDeathJumpAcceleration = deathJumpAcceleration;
      if (!gameOver) horse->setY(static_cast<float>(standY));
      if (!chan_gallop_death.valid() && !slowMotion && !gameIsPaused) {
        const auto kind = groundKindOfFrame(ground->currentFrame());
        playSound(kind == GroundKind::Rock    ? &Game::snd_gallop_rock
                  : kind == GroundKind::Grass ? &Game::snd_gallop_grass
                                              : &Game::snd_gallop_snow,
                  kGallopLoops);
      }
    }
  } else if (!leapOfDeath && horse->y() > getFlightBoundries()) {
    // Too low to land: the horse has run into the platform's side.
    if (!gameOver) {
      if (!deathHorseBumpingPlatform)
        horse->gotoAndPlay(deathIsFlying ? "_ban_flight_fall" : "_ban_fall");
      cancelFlight("noAnimation");
    }
    deathHorseBumpingPlatform = true;
  }
  deathLeapHeight = 0;
}

void Game::leapStep() {
  if (!(leapOfDeath || hasToCompleteMinimumJump) || deathHorseBumpingPlatform) return;
  Clip* horse = deathHorse;
  if (!horse) return;
  if (deathLeapStrength < deathJumpTopSpeed) {
    deathLeapStrength += tempDeathJumpAcceleration;
    tempDeathJumpAcceleration += deathJumpAcceleration;
    if (tempDeathJumpAcceleration < 0) tempDeathJumpAcceleration = 0;
  }
  // The height test comes before the step, so a full leap overshoots the maximum by one step.
  if (deathLeapHeight < deathMaximumJump) {
    if (horse->y() >= deathHorseUpBoundry && !gameOver)
      horse->setY(static_cast<float>(horse->y() - deathLeapStrength));
    deathLeapHeight += deathLeapStrength;
    attachDolls();
  } else {
    gravityPull = hoverStrength;
    leapOfDeath = false;
  }
  if (deathLeapHeight > deathMinimumJump) {
    hasToCompleteMinimumJump = false;
    gravityPull = hoverStrength;
  }
}

void Game::airborneForwardDrift() {
  if (deathIsGrounded || deathIsFlying) return;
  if (deathTiltsForwardModifier >= deathTiltsForwardNormal + kDriftReach) return;
  deathTiltsForwardModifier += deathTiltForwardSpeed - TempJumpLeapForwardDeaccel;
  TempJumpLeapForwardDeaccel += jumpLeapForwardDeaccel;
  if (TempJumpLeapForwardDeaccel > deathTiltForwardSpeed) TempJumpLeapForwardDeaccel = 0;
}

void Game::recoverNormalTiltForward(uint32_t divisor) {
  if (!deathIsGrounded) return;
  // A divisor of 0 would send the rider off to infinity; it means the same as 1.
  const double d = divisor == 0 ? 1.0 : static_cast<double>(divisor);
  if (deathTiltsForwardModifier > deathTiltsForwardNormal)
    deathTiltsForwardModifier -= deathTiltForwardSpeed * 2 / d;
  else if (deathTiltsForwardModifier < deathTiltsForwardNormal - kLowOffsetMargin)
    deathTiltsForwardModifier += deathTiltForwardSpeed / d;
}

void Game::hideDeathSmoke() {
  Clip* dust = horseSmokeDeath;
  if (!dust) return;
  if (dust->alpha() > 1) dust->setAlpha(1);
  dust->setAlpha(dust->alpha() - 0.1f);
}

}  // namespace dusk
