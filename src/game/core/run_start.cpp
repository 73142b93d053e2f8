// The start of a run: the field cleared, the rider, the first ground, the first tree and the
// background in their places, the tutorial or a normal run, the taunt, and the frame loop on.

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

// The text is a view of a string literal, so the table owns no memory and kLongestTaunt can be
// worked out from it at compile time.
struct Taunt {
  std::string_view text;
  float y;
};

// Two-line taunts sit 6 px higher so both kinds look centred in the box.
constexpr std::array<Taunt, 10> kTaunts{{
    {"i am coming for you", 12.75f},
    {"my horse carries death and\nfreedom to your horses", 6.75f},
    {"who wants to live forever?", 12.75f},
    {"this world learns nothing\nbut forgetfulness", 6.75f},
    {"this world learns nothing\nbut forgetfulness", 6.75f},
    {"each day brings\n a new mourning", 6.75f},
    {"life evolves in death, a grim\ncycle that serves me alone", 6.75f},
    {"you dare defy me?", 12.75f},
    {"i will not be undone", 12.75f},
    {"i am the dark passenger", 12.75f},
}};

// The chat box's text is given room for the longest taunt once, so no later run allocates.
constexpr size_t kLongestTaunt = [] {
  size_t n = 0;
  for (const Taunt& t : kTaunts) n = std::max(n, t.text.size());
  return n;
}();

}  // namespace

void Game::beginFreshRun() {
  RandomSource& random = runtime_.random();
  // 1. A slow motion still holding from the last run ends here, or its timers would drift the
  // new run's rider and, three seconds on, set the tutorial's still sky going.
  cancelSlowMotion();
  stopFrameLoop();
  // 2. Whatever the last run left on the track goes back to the pool.
  for (EnemyRecord* e : activeDeathEnemies) e->enemyActive = false;
  activeDeathEnemies.clear();
  emptySpawnLists();
  for (EnemyRecord& e : deathEnemiesArray) initializeDeathsEnemiesVariables(e);
  // 3.
  fader->setVisible(false);
  moves::placeAbove(deathHorse, joustFlags);
  moves::placeBelow(deathLance, deathHorse);
  // 4.
  if (!deathEnemiesArray.empty()) activeDeathEnemies.push_back(&deathEnemiesArray[0]);
  // 5.
  if (chan_wind.valid()) chan_wind.stop();
  windIsPlaying = false;
  hideMenu();
  // 6.
  score->setVisible(true);
  moves::setText(score, "permanentCombo", "");
  // 7.
  deathHorse->setY(deathStartBeacon->y() - 25);
  deathHorse->setX(deathStartBeacon->x() - 10);
  deathLance->setVisible(true);
  if (Clip* dropdown = moves::clipChild(deathHorse, "dropdownAttack")) dropdown->setVisible(false);
  attachDolls();
  // 8.
  resetRunState();
  // 9. The background layers (the world's).
  placeBackgroundAtRunStart();
  // 10.
  deathChatBox->setX(18);
  deathChatBox->setY(100);
  deathLance->setRotation(0);
  if (Clip* shield = moves::clipChild(deathHorse, "deathShield")) {
    shield->gotoAndStop("shieldRecharged");
    shield->setVisible(false);
  }
  deathShieldCurrentDuration = 0;
  blockButton->setAlpha(1);
  jumpButton->setAlpha(1);
  shellBackGround->setVisible(false);
  // 11. The run kind.
  const bool tutorial = saveTextIs("stageSelected", "stage1") && !tutorialComplete4 &&
                        !developerVersion && saveTextIs("showTutorial", "true");
  AdvertService& adverts = runtime_.adverts();
  const bool banner = mobileVersion && adverts.isSupported();
  if (tutorial) {
    if (banner) adverts.destroy();
    layOutFirstPlatforms(true);
    tutorialComplete4 = false;
    for (Clip* c : {gradient, sunset, moon, clouds, horizon, darkness}) c->gotoAndStop(1);
    tutorialCaseSpeed = 0.2;
    Clip* guide = PCRelease ? tutorialPC : tutorialMobile;
    guide->gotoAndPlay(2);
    guide->setVisible(true);
  } else {
    if (banner) {
      // The first kill takes the banner down and brings these back.
      adverts.destroy();
      adverts.create();
      adverts.show(AdvertPosition::Top);
      pauseGameButton->setVisible(false);
      score->setVisible(false);
    }
    layOutFirstPlatforms(false);
    randomDayTime = toU32(1 + random.next() * 750);
    for (Clip* c : {gradient, sunset, moon, clouds, darkness})
      c->gotoAndPlay(static_cast<int>(randomDayTime));
    horizon->gotoAndStop(1);
    tutorialCaseSpeed = 0;
  }
  // 12. No enemies for the first three platforms.
  for (PlatformSegment& seg : landScapeArray) {
    seg.createdEnemies = true;
    seg.platformCount = 0;
  }
  // 13. The first tree.
  if (!activeDeathEnemies.empty() && landScapeArray.size() > 2) {
    EnemyRecord& first = *activeDeathEnemies[0];
    Clip& tree = *first.clip;
    Clip& p2 = *landScapeArray[2].clip;
    first.enemyHit = false;
    tree.setVisible(true);
    tree.gotoAndStop("treeEnemy");
    if (Clip* graphic = moves::clipChild(&tree, "mortalityGraphic")) {
      graphic->gotoAndStop(1);
      graphic->setRotation(0);
    }
    if (Clip* box = moves::clipChild(&tree, "mortalityBoundingBox")) box->setVisible(false);
    first.enemyXMoveSpeed = 0;
    first.enemyRotationSpeed = 0;
    tree.setY(p2.y() + 15);
    first.enemyActive = true;
    if (tutorial) {
      tree.setX(p2.x() + p2.width() * 0.75f + 310);
      deathChatBox->setVisible(false);
    } else {
      tree.setX(static_cast<float>(p2.x() + 55 + (p2.width() - 300) * random.next()));
      deathChatBox->setVisible(true);
    }
    moves::placeAbove(&tree, &p2, 2);
  }
  // 14.
  statusMessageText->text = "\npress x to restart";
  // 15.
  if (trialsSlideMode == 2) {
    trialsSlideMode = 3;
    achieveAndTrialWindowSpeedIncrease = 0;
    startTrialSlide();
  }
  // 16.
  deathHorse->gotoAndPlay("_spawn");
  deathLance->setAlpha(0);
  playSound(&Game::snd_spawn);
  // 17.
  if (firstRunNoMusic) {
    firstRunNoMusic = false;
    playGameTheme();
  }
  if (chan_theme.valid()) chan_theme.setVolume(static_cast<float>(vol_themeVolume));
  // 18.
  deathChatBox->gotoAndPlay(2);
  whatMessageToShow = toU32(random.next() * 10);
  const Taunt& taunt = kTaunts[std::min<size_t>(whatMessageToShow, kTaunts.size() - 1)];
  if (TextField* chat = moves::textChild(deathChatBox, "deathTextWrapper.deathChatText")) {
    chat->text.reserve(kLongestTaunt);
    chat->text.assign(taunt.text.data(), taunt.text.size());
    chat->setY(taunt.y);
  }
  // 19.
  deathHorse->setVisible(true);
  startFrameLoop();
  // 20.
  if (PCRelease && (saveTextIs("stageSelected", "stage2") || saveTextIs("stageSelected", "stage3")))
    considerPortalMedal();
  // 21. Key events always reach the stage here, so there is no focus to take.
}

// Resets by assigning whole structs, so a field added to one of these parts is reset without a
// line here, as long as its default is the right start value. A field that must start from a
// tuning value, or survive the run start, has to be named in the initialiser.
void Game::resetRunState() {
  gameOver = false;
  slowMotion = false;
  gameIsPaused = false;
  pauseAfterSlowMotion = false;
  deathHoreAcceleration = deathHoreAccelerationReset;
  static_cast<RiderRunState&>(*this) = {.deathTiltsForwardModifier = deathTiltsForwardNormal};
  // Fields not named here take their defaults, such as 0 for scoreCount and 1 for
  // tiltGeneralModifier. The temporary is complete before it is assigned, so naming currentScore,
  // ticks and framesPerSecond with their own old values carries them over.
  static_cast<RunState&>(*this) = {.deathHorseCurrentSpeed = deathHorseStarterSpeed,
                                   .deathHorseCurrentTopSpeed = deathHorseTopSpeed,
                                   .currentScore = currentScore,
                                   .deathToPlatformModifier = normalGroundModifier,
                                   .ticks = ticks,
                                   .framesPerSecond = framesPerSecond};
  static_cast<ScoreRunState&>(*this) = {};
  // The score state is now empty, so the two texts that showed the last kill are emptied with it.
  moves::setText(displayKillScore, "textWrapper.displayKillScoreText", "");
  moves::setText(displayKillScore, "textWrapper.displayKillScoreModifierText", "");
  static_cast<PlatformRunState&>(*this) = {.currentEnemiesPerPlatform =
                                               currentEnemiesPerPlatformReset};
  static_cast<CaveRunState&>(*this) = {};
  static_cast<EnemyRunState&>(*this) = {};
  clearPreventSpawn();
  static_cast<SoundRunState&>(*this) = {};
}

}  // namespace dusk
