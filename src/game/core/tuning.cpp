// The tuning table, the program-wide defaults, the timers and the other start-time constants.

#include <numbers>

#include "game/core/game.h"

namespace dusk {

// Fills the game object's starting values: speeds, limits, scores, power prices and flight
// settings, and builds the timers that drive the polls and delayed steps. The methods mostly
// assign fields, so order matters where one value builds on another: a score is set before a power
// overrides it, and a reset value is copied after its source. Prices and flight acceleration
// depend on PCRelease, which must hold its final value before setPowerCosts and setFlightFields
// run. setProgramDefaults replaces the whole ProgramFields part, so a field of that part written
// before the call loses its value.
void Game::setTuningValues() {
  // Horse speed and position.
  deathHorseStarterSpeed = 6.5;
  deathHorseTopSpeed = 14;
  deathHoreAcceleration = 0.0006;
  // Copied from the field above, so it must stay below it; changing 0.0006 there changes the reset
  // value too.
  deathHoreAccelerationReset = deathHoreAcceleration;
  comboSpeedAccel = 0.5;
  deathTiltsForwardNormal = 10;
  deathTiltsForwardAgainstKnight = toU32(75);
  deathTiltsForwardFlying = 215;
  deathTiltsBackwardsFlying = -30;
  deathTiltForwardSpeed = 0.8;
  jumpLeapForwardDeaccel = 0.1;
  // Jump, gravity and screen limits.
  deathMaximumJump = toU32(230);
  deathMinimumJump = toU32(35);
  deathJumpAcceleration = 2.5;
  deathJumpTopSpeed = toU32(10);
  hoverStrength = -12.5;
  gravityTopSpeed = toU32(14);
  gravityAcceleration = 1.7;
  deathHorseUpBoundry = 14.3;
  deathShieldDuration = toU32(10);
  // Camera.
  tiltCameraSpeedUp = 3.5;
  tiltCameraSpeedDown = 2;
  tiltFlightModifier = 2.5;
  landScapeMinHeight = toU32(210);
  landScapeMinTopnHeight = toU32(200);
  landScapeMinHeightFlying = toU32(260);
  landScapeMinTopnHeightFlying = toU32(250);
  // Score values; the two power tests read the save record now, once per program start.
  scoreIncreaseSpeed = 0.6;
  leeperScore = toU32(30);
  flyingEnemyScore = toU32(40);
  KnightScore = toU32(50);
  KnightScoreCritical = toU32(100);
  treeScore = toU32(10);
  stoneGroundScore = toU32(20);
  stoneBounceScore = toU32(20);
  // Power 5 doubles both bonuses: 2 becomes 4 for a double kill, and 3 becomes 6 for a triple.
  doubleKillAdditionalScore = toU32(powerBought(5) ? 4 : 2);
  tripleKillAdditionalScore = toU32(powerBought(5) ? 6 : 3);
  goatScore = toU32(25);
  dualWieldMercScore = toU32(50);
  lancerMercScore = toU32(50);
  batScore = toU32(40);
  // Must follow the assignment of 40, because the power overwrites the field; the other way round,
  // 40 would win.
  if (powerBought(3)) adjustBatScorePowerUp();
  archerScore = toU32(50);
  flyingKnightScore = toU32(100);
  flyingKnightScoreCritical = toU32(200);
  peasantScore = toU32(15);
  // Enemies.
  enemiesPerPlatform = toU32(5);
  hierarchyTopDisplay = toU32(10);
  groundenemyXMoveSpeed = toU32(4);
  bounceenemyXMoveSpeed = 3;
  rockRotationSpeed = toU32(12);
  bounceRockRockRotationSpeed = toU32(24);
  // The ground rock's height is negative, so these heights go through the signed conversion.
  groundRockObstacleHeight = toI32(-18);
  bounceRockObstacleHeight = toI32(5);
  fallingObstacleMinHeight = toU32(210);
  fallingObstacleTopHeight = toU32(40);
  fallingRockAcceleration = 3.2;
  stuckRock = toI32(-8);
  rockSmokeDropStoneX = -46;
  rockSmokeDropStoneY = 20;
  flyingEnemyMinSpeed = 1.5;
  enemyXMoveSpeedMaxVariation = 2.5;
  LeperFleeSpeed = 6;
  platformsUntilKnightAppears = toU32(8);
  knightRunForwardSpeedMin = toU32(2);
  knightRunForwardSpeedMax = toU32(4);
  horseFallOnHole = toU32(4);
  // Ground platforms.
  landScapeMaxNextPlatformMaxVariationUP = toU32(30);
  landScapeMaxNextPlatformMaxVariationDOWN = toU32(8);
  landScapeMaxNextPlatformMinVariation = toU32(50);
  landScapeXvariation = toU32(17);
  landScapeMinX = toU32(10);
  landScapeHorseSpeedX = toU32(1);
  landScapeHorseSpeedMinX = toU32(4);
  smallerPlatformChance = toU32(0.5);  // an unsigned field: holds 0, so the test always passes
  platformsTillsSmallOne = toU32(2);
  normalGroundModifier = toU32(77);
  grassGroundModifier = toU32(67);
  maxMountainAccessories = toU32(5);
  // Background.
  mistScrollSpeed = toU32(8);
  paralax3ScrollSpeed = 0.5;
  paralax2ScrollSpeed = 1;
  paralax1ScrollSpeed = 2;
  paralaxCityScrollSpeed = 1.25;
  paralaxMountainMinDistance = toU32(75);
  paralaxMountainMaxDistance = toU32(125);
  treeMinDistance = toU32(100);
  treeMaxDistance = toU32(500);
  backGroundScrollRatioToDeathSpeed = toU32(100);
}

// Replaces the score instead of adding to it, so the result is 500 whatever stood there, and
// calling it twice changes nothing.
void Game::adjustBatScorePowerUp() { batScore = toU32(500); }

void Game::setProgramDefaults() {
  // The cast limits the assignment to the ProgramFields base, leaving the rest of Game untouched.
  // It comes first so that it cannot wipe the values set below.
  static_cast<ProgramFields&>(*this) = ProgramFields{};
  // Degrees times this give radians: 180 becomes pi, 90 about 1.571.
  converter = std::numbers::pi / 180;
  deathDiesByTreeText = deathCauseRow(DeathCause::Tree).status;
  deathDiesByStoneText = deathCauseRow(DeathCause::Stone).status;
  deathDiesByHoleText = deathCauseRow(DeathCause::StoneInHoof).status;
}

void Game::createTimers() {
  Clock& clock = runtime_.clock();
  // Builds a timer and hooks its callback, but makes no start call. The callbacks below capture
  // this, so the Game must outlive its timers.
  auto make = [&clock](double periodMs, int repeats, std::function<void()> fn) {
    auto t = std::make_unique<Timer>(clock, periodMs, repeats);
    t->onTick(std::move(fn));
    return t;
  };
  // The cinematic poll was made in the second frame; the rest are made here, once.
  if (!playCinematic) playCinematic = make(500, 0, [this] { startCinematic(); });
  // From here on the assignments are unconditional, unlike the cinematic poll's, so a second call
  // would replace timers that may be running.
  TimerDeathvsKnightSlowMotion = make(3000, 1, [this] { finishSlowMotion(); });
  TimerDeathSlowMotionWalk = make(20, 0, [this] { deathSlowMotionWalk(); });
  TimerGoBackToShellAfterDeath = make(10, 0, [this] { goBackToShell(); });
  TimerGoatIdle = make(1700, 1, [this] { idleGoatSound(); });
  timerShowCurrency = make(25, 0, [this] { showCurrency(); });
  TimerDeathShowingOnHole = make(10, 0, [this] { dieFromHole(); });
  TimerCurrencyGained = make(100, 0, [this] { showCurrencyGained(); });
  TimerAddCurrencyBackListener = make(300, 0, [this] { addCurrencyBackListener(); });
}

void Game::setPowerCosts() {
  // The two price lists differ by power, not by one factor: power 1 costs 500 here against 1000
  // below, power 2 costs 1000 against 5000.
  if (PCRelease) {
    powerUp1Cost = toU32(500);
    powerUp2Cost = toU32(1000);
    powerUp3Cost = toU32(800);
    powerUp4Cost = toU32(1500);
    powerUp5Cost = toU32(600);
    powerUp6Cost = toU32(900);
    powerUp7Cost = toU32(500);
  } else {
    powerUp1Cost = toU32(1000);
    powerUp2Cost = toU32(5000);
    powerUp3Cost = toU32(4000);
    powerUp4Cost = toU32(6000);
    powerUp5Cost = toU32(3000);
    powerUp6Cost = toU32(4000);
    powerUp7Cost = toU32(1000);
  }
}

void Game::setFlightFields() {
  // Without PCRelease both accelerations are 0, so they add no speed on either axis.
  flightXAcceleration = PCRelease ? 0.03 : 0;
  flightYAcceleration = PCRelease ? 0.03 : 0;
  currencyGainedTimerMark = toU32(10);
  dropDownAttackExtraPoints = toU32(1);
}

}  // namespace dusk
