// The dragon form: taking and leaving it, its steering each frame by the keys or by the tilt of
// the device, and its wing beats.
//
// Two models: the Android build steers by tilt alone, climbing by twice and sinking by three
// times the input; the others (the iOS and desktop builds) share one model in which the input is
// clamped and, on the desktop, held keys build up an acceleration on top of it.

#include <algorithm>

#include "game/core/game.h"

namespace dusk {

namespace {

constexpr double kAndroidSinkLimit = 4;  // the Android climb has no limit
constexpr double kAndroidClimbStep = 2, kAndroidSinkStep = 3;
constexpr double kAndroidSideDeadZone = 1;
constexpr double kUpDownLimit = 1.7;
constexpr double kUpDownDeadZone = 0.1;
constexpr double kUpDownStep = 3.5;
constexpr double kSideLimit = 7;
constexpr double kSideDeadZone = 0.25;
constexpr double kSideDrag = 0.5;  // every sideways step loses this much towards the start
// Tilt: the vertical gain, and the horizontal gains (Android: stronger when held steep).
constexpr double kAndroidTiltGain = 6, kTiltGain = 3.8;
constexpr double kAndroidSteep = 0.65;
constexpr double kAndroidSideSteepGain = 120, kAndroidSideGain = 60, kSideGain = 50;
// The wing-beat variants: each needs a fresh draw above its bar, in order; the last takes the rest.
constexpr double kBeatBars[] = {0.7, 0.7, 0.6, 0.6};

}  // namespace

void Game::activateFlight() {
  if (!powerBought(2)) return;
  flightDirection = 0;
  deathIsFlying = true;
  deathTouchesGroundAfterFlightCancel = false;
  if (!gameOver && deathHorse) deathHorse->gotoAndPlay("_morphin");
  if (chan_dragonForm.valid()) chan_dragonForm.stop();
  playSound(&Game::snd_dragonFormOn);
  if (chan_deathFlight.valid()) chan_deathFlight.stop();
  chan_deathFlight = ChannelRef{};
  // This first beat is the one under way: the next is picked only when it has ended, so two
  // never play over each other.
  mustRestartDeathFlyingSound = false;
  playSound(&Game::snd_deathFlight).onComplete([this] { restartFlyingSound(); });
}

void Game::cancelFlight(std::string_view horseLabel) {
  flightDirection = 0;
  gravityPull = 0;
  const bool wasFlying = deathIsFlying;
  deathIsFlying = false;
  multipleKill = 0;
  // A side strike on foot cancels too, for its resets; only leaving the form makes its sound.
  if (wasFlying) {
    if (chan_dragonForm.valid()) chan_dragonForm.stop();
    playSound(&Game::snd_dragonFormOff);
  }
  if (horseLabel != "noAnimation" && !gameOver && deathHorse) deathHorse->gotoAndPlay(horseLabel);
}

void Game::steerFlightAndroid() {
  Clip& horse = *deathHorse;
  flightYDirectionResulstant = std::min(flightDirection + accelFlightDirection, kAndroidSinkLimit);
  flightXDirectionResulstant =
      std::clamp(flyingTiltModifierStrength + accelDeathTiltsForwardFlying, -kSideLimit, kSideLimit);
  if (flightDirection < 0 && horse.y() >= deathHorseUpBoundry)
    horse.setY(static_cast<float>(horse.y() + flightYDirectionResulstant * kAndroidClimbStep));
  else if (flightDirection > 0)
    horse.setY(static_cast<float>(horse.y() + flightYDirectionResulstant * kAndroidSinkStep));
  if (isDeathAtKnightPlatform() && !knightIsHit) return;
  double& m = deathTiltsForwardModifier;
  const double x = flightXDirectionResulstant;
  if (flyingTiltModifierStrength > kAndroidSideDeadZone)
    m = m + x < deathTiltsForwardFlying ? m + x - kSideDrag : deathTiltsForwardFlying;
  else if (flyingTiltModifierStrength < -kAndroidSideDeadZone)
    m = m + x > deathTiltsBackwardsFlying ? m + x + kSideDrag : deathTiltsBackwardsFlying;
}

void Game::steerFlightGeneral() {
  Clip& horse = *deathHorse;
  // Both inputs are read before this frame's build-up.
  flightYDirectionResulstant =
      std::clamp(flightDirection + accelFlightDirection, -kUpDownLimit, kUpDownLimit);
  flightXDirectionResulstant =
      std::clamp(flyingTiltModifierStrength + accelDeathTiltsForwardFlying, -kSideLimit, kSideLimit);
  if (flightDirection < -kUpDownDeadZone) {
    accelFlightDirection = std::min(accelFlightDirection, 0.0) - flightYAcceleration;
    if (horse.y() >= deathHorseUpBoundry)
      horse.setY(static_cast<float>(horse.y() + (flightYDirectionResulstant + accelFlightDirection) * kUpDownStep));
  } else if (flightDirection > kUpDownDeadZone) {
    accelFlightDirection = std::max(accelFlightDirection, 0.0) + flightYAcceleration;
    horse.setY(static_cast<float>(horse.y() + (flightYDirectionResulstant + accelFlightDirection) * kUpDownStep));
  }
  if (isDeathAtKnightPlatform() && !knightIsHit) return;
  double& m = deathTiltsForwardModifier;
  const double x = flightXDirectionResulstant;
  // The bound is tested without the build-up, so one step may pass it; the next sets it.
  if (flyingTiltModifierStrength > kSideDeadZone) {
    accelDeathTiltsForwardFlying = std::max(accelDeathTiltsForwardFlying, 0.0) + flightXAcceleration;
    m = m + x < deathTiltsForwardFlying ? m + x + accelDeathTiltsForwardFlying - kSideDrag
                                        : deathTiltsForwardFlying;
  } else if (flyingTiltModifierStrength < -kSideDeadZone) {
    accelDeathTiltsForwardFlying = std::min(accelDeathTiltsForwardFlying, 0.0) - flightXAcceleration;
    m = m + x > deathTiltsBackwardsFlying ? m + x + accelDeathTiltsForwardFlying + kSideDrag
                                          : deathTiltsBackwardsFlying;
  }
}

void Game::flightControl() {
  if (!deathIsFlying || !deathHorse) return;
  if (androidVersion)
    steerFlightAndroid();
  else
    steerFlightGeneral();
  if (slowMotion || gameIsPaused || !mustRestartDeathFlyingSound) return;
  static constexpr Sound Game::*kBeats[] = {&Game::snd_deathFlight, &Game::snd_deathFlight2,
                                             &Game::snd_deathFlight3, &Game::snd_deathFlight4,
                                             &Game::snd_deathFlight5};
  size_t pick = 0;
  while (pick < std::size(kBeatBars) && !(runtime_.random().next() > kBeatBars[pick])) ++pick;
  if (chan_deathFlight.valid()) chan_deathFlight.stop();
  playSound(kBeats[pick]).onComplete([this] { restartFlyingSound(); });
  mustRestartDeathFlyingSound = false;
}

void Game::updateAccelerometer(const AccelerometerReading& r) {
  registeredAcellY = r.y;
  registeredAcellZ = r.z;
  if (gameOver || !deathIsFlying) return;
  // The calibrated pose (its y and z readings) holds the height.
  const double k = androidVersion ? kAndroidTiltGain : kTiltGain;
  flightDirection = r.z < 0 ? (-r.y + accelerometerOffSet + (tempFlight - r.z)) * k
                            : (r.y - accelerometerOffSet + (tempFlight - r.z)) * k;
  if (androidVersion)
    tempX = -r.x * (r.y > kAndroidSteep || r.y < -kAndroidSteep ? kAndroidSideSteepGain : kAndroidSideGain);
  else
    tempX = -r.x * kSideGain;
  flyingTiltModifierStrength = tempX;
}

}  // namespace dusk
