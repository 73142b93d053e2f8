// The end of a run: ending it by a cause, booking, the banish animation and the save; the sinking
// into a hole, the knight slow motion, and the return to the shell once the banish animation has
// ended.

#include <array>
#include <string>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr float kHoleStepDown = 5.1f;
constexpr float kHoleStepForward = 1.7f;
constexpr float kSlowMotionDrift = 0.1f;

}  // namespace

void Game::doTheGameOver(std::string_view banishLabel) {
  // The first end of a run decides; only the end of the hole sinking comes through again.
  if (gameOver && !fellInHole) return;
  if (!gameOver) runtime_.services().rumble(Rumble::Death);  // a fall was felt as it began
  // 1.
  gameOver = true;
  deathHorseCurrentSpeed = 0;
  fellInHole = false;
  // 2. The run's shards, the balance capped.
  bookRunCurrency();
  // 3.
  playSound(&Game::snd_banish);
  // 4.
  currentScore = toU32(scoreCount);
  if (currentScore > topScore) {
    topScore = currentScore;
    sendNewHiScore = true;
  }
  // 5. Score medals.
  if (currentScore >= 50000) {
    awardMedal(achieve3, 10);
    considerPortalMedal();
  } else if (currentScore < 1000) {
    awardMedal(achieve4, 11);
    considerPortalMedal();
  }
  // 6.
  if (topKnightKillCount < knightKillCount) topKnightKillCount = knightKillCount;
  if (topKnightKillCount >= 10) awardMedal(achieve5, 12);
  // 7.
  displayKillScore->setVisible(false);
  moves::setText(youScored, "youScoredText", std::to_string(currentScore));
  moves::setText(youScored, "topScoredText", std::to_string(topScore));
  // 8.
  horseSmokeDeath->setVisible(false);
  deathLance->setVisible(false);
  deathLance->gotoAndStop(1);
  // 9.
  deathHorse->gotoAndPlay(banishLabel);
  // 10.
  if (DuskSaveState) {
    DuskSaveState->set("topScore", static_cast<double>(topScore));
    writeMedalsToSave();
    flushSave();
  }
  // 11, 12.
  retryButton->gotoAndStop(1);
  currencyViewerSetup();
}

void Game::endRunBy(DeathCause cause) {
  if (cause == DeathCause::None) return;
  const DeathCauseRow& row = deathCauseRow(cause);
  // The first end's message stays: nothing that touches the rider after the end writes over it.
  if (!gameOver && statusMessageText)
    statusMessageText->text.assign(row.status);
  if (row.sinks) {
    deathOnHoleGameOver();
    return;
  }
  doTheGameOver(deathIsFlying ? row.inAir : row.onFoot);
}

void Game::deathOnHoleGameOver() {
  if (deathIsFlying || gameOver) return;
  runtime_.services().rumble(Rumble::Death);
  gameOver = true;  // the world stops at once
  FallInHoleCount = 0;
  deathHorse->gotoAndStop("_fall");
  if (activeLandscape < landScapeArray.size())
    moves::placeAbove(deathHorse, landScapeArray[activeLandscape].clip.get(), 5);
  TimerDeathShowingOnHole->start();
}

void Game::dieFromHole() {
  if (FallInHoleCount < horseFallOnHole) {
    deathHorse->setY(deathHorse->y() + kHoleStepDown);
    deathHorse->setX(deathHorse->x() + kHoleStepForward);
    ++FallInHoleCount;
    return;
  }
  TimerDeathShowingOnHole->stop();
  fellInHole = true;
  doTheGameOver(deathCauseRow(DeathCause::StoneInHoof).onFoot);
}

void Game::activateSlowMotion() {
  // 1.
  slowMotion = true;
  stopFrameLoop();
  // 2.
  deathLance->stop();
  if (Clip* effect = moves::clipChild(deathLance, "lanceEffect")) effect->stop();
  for (Clip* c : {gradient, sunset, moon, clouds, horizon, darkness}) c->stop();
  // 3.
  if (!gameOver) {
    if (deathIsGrounded)
      deathHorse->gotoAndStop("_run");
    else
      deathHorse->stop();
  }
  // 4.
  TimerDeathSlowMotionWalk->start();
  TimerDeathvsKnightSlowMotion->start();
  // 5.
  stopGallopLoop();
  horseSmokeKnight->stop();
  horseSmokeDeath->stop();
}

void Game::deathSlowMotionWalk() {
  for (Clip* c : {death, deathLance, deathHorse, horseSmokeDeath})
    c->setX(c->x() + kSlowMotionDrift);
  horseSmokeKnight->setX(horseSmokeKnight->x() - kSlowMotionDrift);
}

namespace {

// What either end of a slow motion does: its timers stop, and the lance's glow and the dust set
// going again.
void endSlowMotionTimers(Game& g) {
  g.TimerDeathSlowMotionWalk->stop();
  g.TimerDeathvsKnightSlowMotion->reset();  // a one-shot: cleared so it can run again
  if (Clip* effect = moves::clipChild(g.deathLance, "lanceEffect")) effect->play();
  g.horseSmokeDeath->play();
  g.horseSmokeKnight->play();
}

}  // namespace

void Game::startFrameLoop() {
  subscriptions_.addFrameHandler("runGameLoop", [this] { runGameLoop(); });
}

void Game::stopFrameLoop() { subscriptions_.removeFrameHandler("runGameLoop"); }

void Game::cancelSlowMotion() {
  if (!slowMotion && !TimerDeathvsKnightSlowMotion->running()) return;
  // The run start sets the horse, the lance and the sky itself.
  endSlowMotionTimers(*this);
  slowMotion = false;
  pauseAfterSlowMotion = false;
}

void Game::finishSlowMotion() {
  endSlowMotionTimers(*this);
  deathHorse->play();
  deathLance->play();
  for (Clip* c : {gradient, sunset, moon, clouds, horizon, darkness}) c->play();
  startFrameLoop();
  slowMotion = false;
  // The window lost the focus while the slow motion held the run.
  if (pauseAfterSlowMotion) {
    pauseAfterSlowMotion = false;
    pauseIfInRun();
  }
}

void Game::goBackToShell() {
  if (deathHorse->currentLabel() != "deathIsDespawned") return;
  // 1.
  if (vol_themeVolume != 0 && chan_theme.valid())
    chan_theme.setVolume(static_cast<float>(menuMusicVolume));
  // 2.
  stopFrameLoop();
  TimerGoBackToShellAfterDeath->stop();
  // 3.
  for (Clip* c : {score, tutorialMobile, tutorialPC}) c->setVisible(false);
  // 4.
  root().addChild(*fader);
  showFader();
  shellBackGround->setVisible(true);
  // 5.
  stopRunSoundChannels();
  // 6. Every trial done wins the first medal; it is saved at the end of the next run.
  if (allTrialsDone()) {
    awardMedal(achieve1, 8);
    considerPortalMedal();
  }
  // 7. The field is cleared off-stage.
  for (EnemyRecord& e : deathEnemiesArray) {
    e.clip->setX(-2000);
    e.clip->setY(-2000);
    initializeDeathsEnemiesVariables(e);
  }
  for (CaveSegment& cave : bigCaveArray) {
    cave.clip->setX(-2000);
    cave.clip->setY(-2000);
  }
  for (BackgroundPiece& piece : landscapeBackgroundMountainArray) {
    piece.clip->setX(-2000);
    piece.clip->setY(-2000);
  }
  for (PlatformSegment& seg : landScapeArray) seg.clip->setX(-5000);
  for (Clip* c : {joustFlags, joustTent, caveParalax, horseSmokeKnight, horseSmokeDeath})
    c->setX(-2000);
  deathHorse->setX(-5000);
  paralaxtree1->setVisible(false);
  paralaxtree2->setVisible(false);
  // 8.
  showMenu();
}

void Game::showFader() {
  fader->setVisible(true);
  const Symbol& art = fader->symbol();
  // The fade hides itself at its end; a fader drawn without that frame is hidden at once so
  // it can never cover the menu.
  if (art.frameOfLabel("faderVanish") == 0 || art.totalFrames() < kFaderHideFrame) {
    fader->setVisible(false);
    return;
  }
  // Set once: the same script every time, and setting one allocates.
  if (!frameScripts_.holds(art, kFaderHideFrame))
    frameScripts_.set(art, kFaderHideFrame, [](Clip& c) {
      c.setVisible(false);
      c.stop();
    });
  fader->gotoAndPlay("faderVanish");
}

}  // namespace dusk
