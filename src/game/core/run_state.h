#pragma once
// The fields a run starts from: every one is set again by beginFreshRun (its value there is the
// initialiser here), so a run never sees what the last one left. Grouped by the feature that
// reads them most.

#include <cstdint>
#include <string>
#include <vector>

namespace dusk {

struct RiderRunState {
  bool leapOfDeath = false;
  double deathLeapHeight = 0;
  double deathLeapStrength = 0;
  bool deathIsGrounded = false;
  bool deathIsFlying = false;
  bool preventHoldingButtonForInfiniteJump = false;
  bool deathHorseBumpingPlatform = false;
  bool hasToCompleteMinimumJump = false;
  double tempDeathJumpAcceleration = 0;
  double gravityPull = 20;  // the rider drops onto the first platform
  double deathTiltsForwardModifier = 0;
  double TempJumpLeapForwardDeaccel = 0;
  double flightDirection = 0;
  bool fellInHole = false;
  uint32_t deathShieldCurrentDuration = 0;

  template <class V>
  void visitFields(V&& v) {
    v("leapOfDeath", leapOfDeath);
    v("deathLeapHeight", deathLeapHeight);
    v("deathLeapStrength", deathLeapStrength);
    v("deathIsGrounded", deathIsGrounded);
    v("deathIsFlying", deathIsFlying);
    v("preventHoldingButtonForInfiniteJump", preventHoldingButtonForInfiniteJump);
    v("deathHorseBumpingPlatform", deathHorseBumpingPlatform);
    v("hasToCompleteMinimumJump", hasToCompleteMinimumJump);
    v("tempDeathJumpAcceleration", tempDeathJumpAcceleration);
    v("gravityPull", gravityPull);
    v("deathTiltsForwardModifier", deathTiltsForwardModifier);
    v("TempJumpLeapForwardDeaccel", TempJumpLeapForwardDeaccel);
    v("flightDirection", flightDirection);
    v("fellInHole", fellInHole);
    v("deathShieldCurrentDuration", deathShieldCurrentDuration);
  }
};

struct RunState {
  uint32_t activeLandscape = 0;
  double deathHorseCurrentSpeed = 0;
  double deathHorseCurrentTopSpeed = 0;
  double scoreCount = 0;
  uint32_t currentScore = 0;
  uint32_t deathToPlatformModifier = 0;
  double additionalBackGroundScrollSpeed = 0;
  double tiltGeneralModifier = 1;
  double tutorialCaseSpeed = 0;
  uint32_t whatMessageToShow = 0;
  // The developer build's frame counter.
  uint32_t ticks = 0;
  double framesPerSecond = 0;

  template <class V>
  void visitFields(V&& v) {
    v("activeLandscape", activeLandscape);
    v("deathHorseCurrentSpeed", deathHorseCurrentSpeed);
    v("deathHorseCurrentTopSpeed", deathHorseCurrentTopSpeed);
    v("scoreCount", scoreCount);
    v("currentScore", currentScore);
    v("deathToPlatformModifier", deathToPlatformModifier);
    v("additionalBackGroundScrollSpeed", additionalBackGroundScrollSpeed);
    v("tiltGeneralModifier", tiltGeneralModifier);
    v("tutorialCaseSpeed", tutorialCaseSpeed);
    v("whatMessageToShow", whatMessageToShow);
    v("ticks", ticks);
    v("framesPerSecond", framesPerSecond);
  }
};

struct ScoreRunState {
  uint32_t comboMultiplier = 1;
  uint32_t multipleKill = 0;
  bool comboMarkHit5 = false;
  bool comboMarkHit10 = false;
  bool comboMarkHit15 = false;
  bool comboMarkHit20 = false;
  bool comboMarkHit30 = false;
  uint32_t knightKillCount = 0;
  bool sendNewHiScore = false;
  bool killedWithDropDownAttack = false;
  uint32_t sessionKills = 0;
  uint32_t sessionMaxCombo = 0;

  template <class V>
  void visitFields(V&& v) {
    v("comboMultiplier", comboMultiplier);
    v("multipleKill", multipleKill);
    v("comboMarkHit5", comboMarkHit5);
    v("comboMarkHit10", comboMarkHit10);
    v("comboMarkHit15", comboMarkHit15);
    v("comboMarkHit20", comboMarkHit20);
    v("comboMarkHit30", comboMarkHit30);
    v("knightKillCount", knightKillCount);
    v("sendNewHiScore", sendNewHiScore);
    v("killedWithDropDownAttack", killedWithDropDownAttack);
    v("sessionKills", sessionKills);
    v("sessionMaxCombo", sessionMaxCombo);
  }
};

struct PlatformRunState {
  uint32_t platformsUntilMountain = 0;
  uint32_t bigPlatformsInARow = 0;
  double goingUpCounter = 0;
  double goingDownCounter = 0;
  uint32_t platformType = 0;
  uint32_t lastActivePlatform = 2;
  uint32_t currentEnemiesPerPlatform = 0;
  uint32_t currentEnemiesPerPlatformReset = 3;

  template <class V>
  void visitFields(V&& v) {
    v("platformsUntilMountain", platformsUntilMountain);
    v("bigPlatformsInARow", bigPlatformsInARow);
    v("goingUpCounter", goingUpCounter);
    v("goingDownCounter", goingDownCounter);
    v("platformType", platformType);
    v("lastActivePlatform", lastActivePlatform);
    v("currentEnemiesPerPlatform", currentEnemiesPerPlatform);
    v("currentEnemiesPerPlatformReset", currentEnemiesPerPlatformReset);
  }
};

struct CaveRunState {
  bool bigCavernActive = false;
  uint32_t currentCave = 0;
  uint32_t caveSize = 0;
  uint32_t platformsAfterCave = 0;
  bool caveXPlatformOffsetUsed = false;
  std::string caveIsComingStatus = "nothing";
  bool caveHasNoWall = false;
  bool firstNoWallCave = false;
  bool lastNoWallCave = false;
  std::string caveGroundType;
  uint32_t caveGroundLength = 0;

  template <class V>
  void visitFields(V&& v) {
    v("bigCavernActive", bigCavernActive);
    v("currentCave", currentCave);
    v("caveSize", caveSize);
    v("platformsAfterCave", platformsAfterCave);
    v("caveXPlatformOffsetUsed", caveXPlatformOffsetUsed);
    v("caveIsComingStatus", caveIsComingStatus);
    v("caveHasNoWall", caveHasNoWall);
    v("firstNoWallCave", firstNoWallCave);
    v("lastNoWallCave", lastNoWallCave);
    v("caveGroundType", caveGroundType);
    v("caveGroundLength", caveGroundLength);
  }
};

struct EnemyRunState {
  bool killedFirstKnight = false;
  bool knightIsHit = true;
  bool flyingDuelWithKnight = false;
  bool flyingDuelNoPlatforms = false;
  bool flyingDuelPlatformsRestored = true;
  uint32_t caveRockConsecutiveAttacks = 0;
  uint32_t lightningCloudConsecutiveAttacks = 0;
  bool caveRocksAreReadyToRock = false;
  bool lightningCloudsAreReadyToRock = false;
  bool allowRockCaveSpawn = true;
  bool allowLightningCloudSpawn = true;
  uint32_t currentBatsOnScreen = 0;
  std::string lastPesantDeath = "d1";

  template <class V>
  void visitFields(V&& v) {
    v("killedFirstKnight", killedFirstKnight);
    v("knightIsHit", knightIsHit);
    v("flyingDuelWithKnight", flyingDuelWithKnight);
    v("flyingDuelNoPlatforms", flyingDuelNoPlatforms);
    v("flyingDuelPlatformsRestored", flyingDuelPlatformsRestored);
    v("caveRockConsecutiveAttacks", caveRockConsecutiveAttacks);
    v("lightningCloudConsecutiveAttacks", lightningCloudConsecutiveAttacks);
    v("caveRocksAreReadyToRock", caveRocksAreReadyToRock);
    v("lightningCloudsAreReadyToRock", lightningCloudsAreReadyToRock);
    v("allowRockCaveSpawn", allowRockCaveSpawn);
    v("allowLightningCloudSpawn", allowLightningCloudSpawn);
    v("currentBatsOnScreen", currentBatsOnScreen);
    v("lastPesantDeath", lastPesantDeath);
  }
};

struct SoundRunState {
  bool batFlightSoundComplete1 = true;
  bool batFlightSoundComplete2 = true;
  bool mustRestartKnightFlyingSound = true;
  bool mustRestartDeathFlyingSound = true;

  template <class V>
  void visitFields(V&& v) {
    v("batFlightSoundComplete1", batFlightSoundComplete1);
    v("batFlightSoundComplete2", batFlightSoundComplete2);
    v("mustRestartKnightFlyingSound", mustRestartKnightFlyingSound);
    v("mustRestartDeathFlyingSound", mustRestartDeathFlyingSound);
  }
};

struct RunFields : RiderRunState,
                   RunState,
                   ScoreRunState,
                   PlatformRunState,
                   CaveRunState,
                   EnemyRunState,
                   SoundRunState {
  template <class V>
  void visitFields(V&& v) {
    RiderRunState::visitFields(v);
    RunState::visitFields(v);
    ScoreRunState::visitFields(v);
    PlatformRunState::visitFields(v);
    CaveRunState::visitFields(v);
    EnemyRunState::visitFields(v);
    SoundRunState::visitFields(v);
  }
};

}  // namespace dusk
