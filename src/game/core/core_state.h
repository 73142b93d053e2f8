#pragma once
// Fields of the game frame: build flags, the tuning table, start-up state, program-wide
// defaults and the timers. Each struct lists its fields once more in visitFields, right under
// them, so watching and hashing reach every field by name.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/store.h"

namespace dusk {

// Stores a real into an unsigned 32-bit field as a fixed-width integer store would: the fraction
// is cut toward zero; NaN and negatives give 0, values past the range the largest value.
constexpr uint32_t toU32(double v) {
  if (!(v > 0)) return 0;
  if (v >= 4294967295.0) return 4294967295u;
  return static_cast<uint32_t>(v);
}
constexpr int32_t toI32(double v) {
  if (v != v) return 0;
  if (v <= -2147483648.0) return INT32_MIN;
  if (v >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(v);
}

struct BuildFlags {
  bool developerVersion = false;
  bool PCRelease = false;
  bool mobileVersion = false;
  bool androidVersion = false;
  uint32_t duskFrameRate = 0;

  template <class V>
  void visitFields(V&& v) {
    v("developerVersion", developerVersion);
    v("PCRelease", PCRelease);
    v("mobileVersion", mobileVersion);
    v("androidVersion", androidVersion);
    v("duskFrameRate", duskFrameRate);
  }
};

// The tuning table and the other start-time constants; all zero until the third start-up frame.
struct TuningValues {
  // Horse speed and position.
  double deathHorseStarterSpeed = 0;
  double deathHorseTopSpeed = 0;
  double deathHoreAcceleration = 0;
  double deathHoreAccelerationReset = 0;
  double comboSpeedAccel = 0;
  double deathTiltsForwardNormal = 0;
  uint32_t deathTiltsForwardAgainstKnight = 0;
  double deathTiltsForwardFlying = 0;
  double deathTiltsBackwardsFlying = 0;
  double deathTiltForwardSpeed = 0;
  double jumpLeapForwardDeaccel = 0;
  // Jump, gravity and screen limits.
  uint32_t deathMaximumJump = 0;
  uint32_t deathMinimumJump = 0;
  double deathJumpAcceleration = 0;
  uint32_t deathJumpTopSpeed = 0;
  double hoverStrength = 0;
  uint32_t gravityTopSpeed = 0;
  double gravityAcceleration = 0;
  double deathHorseUpBoundry = 0;
  uint32_t deathShieldDuration = 0;
  // Camera.
  double tiltCameraSpeedUp = 0;
  double tiltCameraSpeedDown = 0;
  double tiltFlightModifier = 0;
  uint32_t landScapeMinHeight = 0;
  uint32_t landScapeMinTopnHeight = 0;
  uint32_t landScapeMinHeightFlying = 0;
  uint32_t landScapeMinTopnHeightFlying = 0;
  // Score values.
  double scoreIncreaseSpeed = 0;
  uint32_t leeperScore = 0;
  uint32_t flyingEnemyScore = 0;
  uint32_t KnightScore = 0;
  uint32_t KnightScoreCritical = 0;
  uint32_t treeScore = 0;
  uint32_t stoneGroundScore = 0;
  uint32_t stoneBounceScore = 0;
  uint32_t doubleKillAdditionalScore = 0;
  uint32_t tripleKillAdditionalScore = 0;
  uint32_t goatScore = 0;
  uint32_t dualWieldMercScore = 0;
  uint32_t lancerMercScore = 0;
  uint32_t batScore = 0;
  uint32_t archerScore = 0;
  uint32_t flyingKnightScore = 0;
  uint32_t flyingKnightScoreCritical = 0;
  uint32_t peasantScore = 0;
  // Enemies.
  uint32_t enemiesPerPlatform = 0;
  uint32_t hierarchyTopDisplay = 0;
  uint32_t groundenemyXMoveSpeed = 0;
  double bounceenemyXMoveSpeed = 0;
  uint32_t rockRotationSpeed = 0;
  uint32_t bounceRockRockRotationSpeed = 0;
  int32_t groundRockObstacleHeight = 0;
  int32_t bounceRockObstacleHeight = 0;
  uint32_t fallingObstacleMinHeight = 0;
  uint32_t fallingObstacleTopHeight = 0;
  double fallingRockAcceleration = 0;
  int32_t stuckRock = 0;
  double rockSmokeDropStoneX = 0;
  double rockSmokeDropStoneY = 0;
  double flyingEnemyMinSpeed = 0;
  double enemyXMoveSpeedMaxVariation = 0;
  double LeperFleeSpeed = 0;
  uint32_t platformsUntilKnightAppears = 0;
  uint32_t knightRunForwardSpeedMin = 0;
  uint32_t knightRunForwardSpeedMax = 0;
  uint32_t horseFallOnHole = 0;
  // Ground platforms.
  uint32_t landScapeMaxNextPlatformMaxVariationUP = 0;
  uint32_t landScapeMaxNextPlatformMaxVariationDOWN = 0;
  uint32_t landScapeMaxNextPlatformMinVariation = 0;
  uint32_t landScapeXvariation = 0;
  uint32_t landScapeMinX = 0;
  uint32_t landScapeHorseSpeedX = 0;
  uint32_t landScapeHorseSpeedMinX = 0;
  uint32_t smallerPlatformChance = 0;
  uint32_t platformsTillsSmallOne = 0;
  uint32_t normalGroundModifier = 0;
  uint32_t grassGroundModifier = 0;
  uint32_t maxMountainAccessories = 0;
  // Background.
  uint32_t mistScrollSpeed = 0;
  double paralax3ScrollSpeed = 0;
  double paralax2ScrollSpeed = 0;
  double paralax1ScrollSpeed = 0;
  double paralaxCityScrollSpeed = 0;
  uint32_t paralaxMountainMinDistance = 0;
  uint32_t paralaxMountainMaxDistance = 0;
  uint32_t treeMinDistance = 0;
  uint32_t treeMaxDistance = 0;
  uint32_t backGroundScrollRatioToDeathSpeed = 0;
  // Other start-time constants.
  uint32_t powerUp1Cost = 0;
  uint32_t powerUp2Cost = 0;
  uint32_t powerUp3Cost = 0;
  uint32_t powerUp4Cost = 0;
  uint32_t powerUp5Cost = 0;
  uint32_t powerUp6Cost = 0;
  uint32_t powerUp7Cost = 0;
  double flightXAcceleration = 0;
  double flightYAcceleration = 0;
  double converter = 0;
  uint32_t currencyGainedTimerMark = 0;
  uint32_t dropDownAttackExtraPoints = 0;
  std::string deathDiesByTreeText;
  std::string deathDiesByStoneText;
  std::string deathDiesByHoleText;

  template <class V>
  void visitFields(V&& v) {
    v("deathHorseStarterSpeed", deathHorseStarterSpeed);
    v("deathHorseTopSpeed", deathHorseTopSpeed);
    v("deathHoreAcceleration", deathHoreAcceleration);
    v("deathHoreAccelerationReset", deathHoreAccelerationReset);
    v("comboSpeedAccel", comboSpeedAccel);
    v("deathTiltsForwardNormal", deathTiltsForwardNormal);
    v("deathTiltsForwardAgainstKnight", deathTiltsForwardAgainstKnight);
    v("deathTiltsForwardFlying", deathTiltsForwardFlying);
    v("deathTiltsBackwardsFlying", deathTiltsBackwardsFlying);
    v("deathTiltForwardSpeed", deathTiltForwardSpeed);
    v("jumpLeapForwardDeaccel", jumpLeapForwardDeaccel);
    v("deathMaximumJump", deathMaximumJump);
    v("deathMinimumJump", deathMinimumJump);
    v("deathJumpAcceleration", deathJumpAcceleration);
    v("deathJumpTopSpeed", deathJumpTopSpeed);
    v("hoverStrength", hoverStrength);
    v("gravityTopSpeed", gravityTopSpeed);
    v("gravityAcceleration", gravityAcceleration);
    v("deathHorseUpBoundry", deathHorseUpBoundry);
    v("deathShieldDuration", deathShieldDuration);
    v("tiltCameraSpeedUp", tiltCameraSpeedUp);
    v("tiltCameraSpeedDown", tiltCameraSpeedDown);
    v("tiltFlightModifier", tiltFlightModifier);
    v("landScapeMinHeight", landScapeMinHeight);
    v("landScapeMinTopnHeight", landScapeMinTopnHeight);
    v("landScapeMinHeightFlying", landScapeMinHeightFlying);
    v("landScapeMinTopnHeightFlying", landScapeMinTopnHeightFlying);
    v("scoreIncreaseSpeed", scoreIncreaseSpeed);
    v("leeperScore", leeperScore);
    v("flyingEnemyScore", flyingEnemyScore);
    v("KnightScore", KnightScore);
    v("KnightScoreCritical", KnightScoreCritical);
    v("treeScore", treeScore);
    v("stoneGroundScore", stoneGroundScore);
    v("stoneBounceScore", stoneBounceScore);
    v("doubleKillAdditionalScore", doubleKillAdditionalScore);
    v("tripleKillAdditionalScore", tripleKillAdditionalScore);
    v("goatScore", goatScore);
    v("dualWieldMercScore", dualWieldMercScore);
    v("lancerMercScore", lancerMercScore);
    v("batScore", batScore);
    v("archerScore", archerScore);
    v("flyingKnightScore", flyingKnightScore);
    v("flyingKnightScoreCritical", flyingKnightScoreCritical);
    v("peasantScore", peasantScore);
    v("enemiesPerPlatform", enemiesPerPlatform);
    v("hierarchyTopDisplay", hierarchyTopDisplay);
    v("groundenemyXMoveSpeed", groundenemyXMoveSpeed);
    v("bounceenemyXMoveSpeed", bounceenemyXMoveSpeed);
    v("rockRotationSpeed", rockRotationSpeed);
    v("bounceRockRockRotationSpeed", bounceRockRockRotationSpeed);
    v("groundRockObstacleHeight", groundRockObstacleHeight);
    v("bounceRockObstacleHeight", bounceRockObstacleHeight);
    v("fallingObstacleMinHeight", fallingObstacleMinHeight);
    v("fallingObstacleTopHeight", fallingObstacleTopHeight);
    v("fallingRockAcceleration", fallingRockAcceleration);
    v("stuckRock", stuckRock);
    v("rockSmokeDropStoneX", rockSmokeDropStoneX);
    v("rockSmokeDropStoneY", rockSmokeDropStoneY);
    v("flyingEnemyMinSpeed", flyingEnemyMinSpeed);
    v("enemyXMoveSpeedMaxVariation", enemyXMoveSpeedMaxVariation);
    v("LeperFleeSpeed", LeperFleeSpeed);
    v("platformsUntilKnightAppears", platformsUntilKnightAppears);
    v("knightRunForwardSpeedMin", knightRunForwardSpeedMin);
    v("knightRunForwardSpeedMax", knightRunForwardSpeedMax);
    v("horseFallOnHole", horseFallOnHole);
    v("landScapeMaxNextPlatformMaxVariationUP", landScapeMaxNextPlatformMaxVariationUP);
    v("landScapeMaxNextPlatformMaxVariationDOWN", landScapeMaxNextPlatformMaxVariationDOWN);
    v("landScapeMaxNextPlatformMinVariation", landScapeMaxNextPlatformMinVariation);
    v("landScapeXvariation", landScapeXvariation);
    v("landScapeMinX", landScapeMinX);
    v("landScapeHorseSpeedX", landScapeHorseSpeedX);
    v("landScapeHorseSpeedMinX", landScapeHorseSpeedMinX);
    v("smallerPlatformChance", smallerPlatformChance);
    v("platformsTillsSmallOne", platformsTillsSmallOne);
    v("normalGroundModifier", normalGroundModifier);
    v("grassGroundModifier", grassGroundModifier);
    v("maxMountainAccessories", maxMountainAccessories);
    v("mistScrollSpeed", mistScrollSpeed);
    v("paralax3ScrollSpeed", paralax3ScrollSpeed);
    v("paralax2ScrollSpeed", paralax2ScrollSpeed);
    v("paralax1ScrollSpeed", paralax1ScrollSpeed);
    v("paralaxCityScrollSpeed", paralaxCityScrollSpeed);
    v("paralaxMountainMinDistance", paralaxMountainMinDistance);
    v("paralaxMountainMaxDistance", paralaxMountainMaxDistance);
    v("treeMinDistance", treeMinDistance);
    v("treeMaxDistance", treeMaxDistance);
    v("backGroundScrollRatioToDeathSpeed", backGroundScrollRatioToDeathSpeed);
    v("powerUp1Cost", powerUp1Cost);
    v("powerUp2Cost", powerUp2Cost);
    v("powerUp3Cost", powerUp3Cost);
    v("powerUp4Cost", powerUp4Cost);
    v("powerUp5Cost", powerUp5Cost);
    v("powerUp6Cost", powerUp6Cost);
    v("powerUp7Cost", powerUp7Cost);
    v("flightXAcceleration", flightXAcceleration);
    v("flightYAcceleration", flightYAcceleration);
    v("converter", converter);
    v("currencyGainedTimerMark", currencyGainedTimerMark);
    v("dropDownAttackExtraPoints", dropDownAttackExtraPoints);
    v("deathDiesByTreeText", deathDiesByTreeText);
    v("deathDiesByStoneText", deathDiesByStoneText);
    v("deathDiesByHoleText", deathDiesByHoleText);
  }
};

// Start-up sequence state and the fields that live for a whole program start.
struct StartupState {
  KeyValueStore* DuskSaveState = nullptr;  // opened in the second frame
  bool keyPressDetection = false;
  std::string url;
  std::string domain;
  // Program-wide defaults (third frame, step 7).
  bool gameOver = true;
  bool tutorialComplete1 = false;
  bool tutorialComplete2 = false;
  bool tutorialComplete3 = false;
  bool tutorialComplete4 = false;
  bool trial1000get = false;
  bool trial5000get = false;
  bool trial10000get = false;
  bool trialWatchLeeperSuicide = false;
  bool trialKillObstaclesInARow = false;
  bool trialKillBirdFromAbove = false;
  bool trialAerialKnightKill = false;
  uint32_t topScore = 0;
  uint32_t topKnightKillCount = 0;
  bool firstRunNoMusic = true;
  bool slowMotion = false;
  bool gameIsPaused = false;
  uint32_t trialsSlideMode = 0;
  std::string selectedPower = "none";
  std::string selectedStage = "none";
  uint32_t randomDayTime = 1;
  uint32_t jumpWithHorseSoundInARoW = 0;
  bool deathTouchesGroundAfterFlightCancel = false;
  double flyingTiltModifierStrength = 0;
  double accelerometerOffSet = 0;
  double lastFrame = 0;
  uint32_t FallInHoleCount = 0;
  uint32_t currencyGainedLittleTimer = 0;

  template <class V>
  void visitFields(V&& v) {
    v("DuskSaveState", DuskSaveState);
    v("keyPressDetection", keyPressDetection);
    v("url", url);
    v("domain", domain);
    v("gameOver", gameOver);
    v("tutorialComplete1", tutorialComplete1);
    v("tutorialComplete2", tutorialComplete2);
    v("tutorialComplete3", tutorialComplete3);
    v("tutorialComplete4", tutorialComplete4);
    v("trial1000get", trial1000get);
    v("trial5000get", trial5000get);
    v("trial10000get", trial10000get);
    v("trialWatchLeeperSuicide", trialWatchLeeperSuicide);
    v("trialKillObstaclesInARow", trialKillObstaclesInARow);
    v("trialKillBirdFromAbove", trialKillBirdFromAbove);
    v("trialAerialKnightKill", trialAerialKnightKill);
    v("topScore", topScore);
    v("topKnightKillCount", topKnightKillCount);
    v("firstRunNoMusic", firstRunNoMusic);
    v("slowMotion", slowMotion);
    v("gameIsPaused", gameIsPaused);
    v("trialsSlideMode", trialsSlideMode);
    v("selectedPower", selectedPower);
    v("selectedStage", selectedStage);
    v("randomDayTime", randomDayTime);
    v("jumpWithHorseSoundInARoW", jumpWithHorseSoundInARoW);
    v("deathTouchesGroundAfterFlightCancel", deathTouchesGroundAfterFlightCancel);
    v("flyingTiltModifierStrength", flyingTiltModifierStrength);
    v("accelerometerOffSet", accelerometerOffSet);
    v("lastFrame", lastFrame);
    v("FallInHoleCount", FallInHoleCount);
    v("currencyGainedLittleTimer", currencyGainedLittleTimer);
  }
};

// Every timer of the game, created once in the third frame (the cinematic poll in the second).
struct CoreTimers {
  std::unique_ptr<Timer> playCinematic;
  std::unique_ptr<Timer> TimerDeathvsKnightSlowMotion;
  std::unique_ptr<Timer> TimerDeathSlowMotionWalk;
  std::unique_ptr<Timer> TimerGoBackToShellAfterDeath;
  std::unique_ptr<Timer> TimerGoatIdle;
  std::unique_ptr<Timer> timerShowCurrency;
  std::unique_ptr<Timer> TimerDeathShowingOnHole;
  std::unique_ptr<Timer> TimerCurrencyGained;
  std::unique_ptr<Timer> TimerAddCurrencyBackListener;
  // The desktop release's loading card: it moves the start-up on to the intro.
  std::unique_ptr<Timer> loadingCardTimer;

  template <class V>
  void visitFields(V&& v) {
    v("playCinematic", playCinematic);
    v("TimerDeathvsKnightSlowMotion", TimerDeathvsKnightSlowMotion);
    v("TimerDeathSlowMotionWalk", TimerDeathSlowMotionWalk);
    v("TimerGoBackToShellAfterDeath", TimerGoBackToShellAfterDeath);
    v("TimerGoatIdle", TimerGoatIdle);
    v("timerShowCurrency", timerShowCurrency);
    v("TimerDeathShowingOnHole", TimerDeathShowingOnHole);
    v("TimerCurrencyGained", TimerCurrencyGained);
    v("TimerAddCurrencyBackListener", TimerAddCurrencyBackListener);
    v("loadingCardTimer", loadingCardTimer);
  }
};

}  // namespace dusk
