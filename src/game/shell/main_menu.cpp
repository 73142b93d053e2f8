// The main menu between runs: showing and hiding the whole shell, its handlers, and the begin
// and retry controls.

#include <initializer_list>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

void Game::menuHandlers(bool attach) {
  using P = PointerEventType;
  auto bind = [this, attach](DisplayObject* obj, P type, std::string_view key,
                             void (Game::*handler)(PointerEvent&)) {
    if (attach)
      listen(*obj, type, key, handler);
    else
      obj->removeListener(type, key);
  };
  bind(trials, P::Press, "showTrialMessage", &Game::showTrialMessage);
  bind(resetPanel, P::Press, "resetPanelChoice", &Game::resetPanelChoice);
  bind(resetHiScore, P::Press, "resetTheHiScore", &Game::resetTheHiScore);
  bind(resetAchievements, P::Press, "resetTheAchievementsInterfaceButton",
       &Game::resetTheAchievementsInterfaceButton);
  bind(resetAchievements, P::Release, "resetTheAchievements", &Game::resetTheAchievements);
  bind(retryButton, P::Press, "clickToRetryInterfaceButton", &Game::clickToRetryInterfaceButton);
  bind(retryButton, P::Release, "clickToRetry", &Game::clickToRetry);
  bind(openPowersMenu, P::Press, "showPowersMenuInterfaceButton",
       &Game::showPowersMenuInterfaceButton);
  bind(openPowersMenu, P::Release, "showPowersMenu", &Game::showPowersMenu);
  bind(openMapMenu, P::Press, "showMapMenuInterfaceButton", &Game::showMapMenuInterfaceButton);
  bind(openMapMenu, P::Release, "showMapMenu", &Game::showMapMenu);
  bind(cancelButton, P::Press, "cancelMapAndPowersMenuInterfaceButton",
       &Game::cancelMapAndPowersMenuInterfaceButton);
  bind(cancelButton, P::Release, "cancelMapAndPowersMenu", &Game::cancelMapAndPowersMenu);
  bind(powersMenu, P::Press, "powerSelect", &Game::powerSelect);
  bind(purchasePowerButton, P::Press, "unlockPowerInterfaceButton",
       &Game::unlockPowerInterfaceButton);
  bind(purchasePowerButton, P::Release, "unlockPower", &Game::unlockPower);
  bind(mapMenu, P::Press, "mapLocationSelect", &Game::mapLocationSelect);
  bind(playMapLocationButton, P::Press, "playLocationSelectedInterfaceButton",
       &Game::playLocationSelectedInterfaceButton);
  bind(playMapLocationButton, P::Release, "playLocationSelected", &Game::playLocationSelected);
  bind(tutorialCheckBox, P::Press, "toggleTutorial", &Game::toggleTutorial);
  bind(calibrateButton, P::Press, "openCalibrateScreenInterfaceButton",
       &Game::openCalibrateScreenInterfaceButton);
  bind(calibrateButton, P::Release, "openCalibrateScreen", &Game::openCalibrateScreen);
  bind(playTips, P::Press, "showPlayTipsSetUp", &Game::showPlayTipsSetUp);
  bind(trialsButton, P::Press, "showTrialsSetUp", &Game::showTrialsSetUp);
  bind(credits, P::Press, "showCreditsSetUp", &Game::showCreditsSetUp);
  bind(soundEffectsToggle, P::Press, "toggleSoundsCall", &Game::toggleSoundsCall);
  bind(musicToggle, P::Press, "toggleMusicCall", &Game::toggleMusicCall);
  // Phones keep the hover handlers start-up gave them; only the desktop swaps them.
  if (!PCRelease) return;
  bind(retryButton, P::Over, "clickToRetryMouseOver", &Game::clickToRetryMouseOver);
  bind(retryButton, P::Out, "clickToRetryMouseOut", &Game::clickToRetryMouseOut);
  bind(howToBeginGame, P::Over, "clickToBeginGameMouseOver", &Game::clickToBeginGameMouseOver);
  bind(howToBeginGame, P::Out, "clickToBeginGameMouseOut", &Game::clickToBeginGameMouseOut);
  bind(openMapMenu, P::Over, "showMapMenuMouseOver", &Game::showMapMenuMouseOver);
  bind(openMapMenu, P::Out, "showMapMenuMouseOut", &Game::showMapMenuMouseOut);
  bind(openPowersMenu, P::Over, "showPowersMenuMouseOver", &Game::showPowersMenuMouseOver);
  bind(openPowersMenu, P::Out, "showPowersMenuMouseOut", &Game::showPowersMenuMouseOut);
  bind(cancelButton, P::Over, "cancelMapAndPowersMenuMouseOver",
       &Game::cancelMapAndPowersMenuMouseOver);
  bind(cancelButton, P::Out, "cancelMapAndPowersMenuMouseOut",
       &Game::cancelMapAndPowersMenuMouseOut);
  bind(playMapLocationButton, P::Over, "playLocationSelectedMouseOver",
       &Game::playLocationSelectedMouseOver);
  bind(playMapLocationButton, P::Out, "playLocationSelectedMouseOut",
       &Game::playLocationSelectedMouseOut);
  bind(purchasePowerButton, P::Over, "unlockPowerMouseOver", &Game::unlockPowerMouseOver);
  bind(purchasePowerButton, P::Out, "unlockPowerMouseOut", &Game::unlockPowerMouseOut);
  bind(trialsButton, P::Over, "showTrialsMouseOver", &Game::showTrialsMouseOver);
  bind(trialsButton, P::Out, "showTrialsMouseOut", &Game::showTrialsMouseOut);
  bind(playTips, P::Over, "showPlayTipsMouseOver", &Game::showPlayTipsMouseOver);
  bind(playTips, P::Out, "showPlayTipsMouseOut", &Game::showPlayTipsMouseOut);
  bind(credits, P::Over, "showCreditsMouseOver", &Game::showCreditsMouseOver);
  bind(credits, P::Out, "showCreditsMouseOut", &Game::showCreditsMouseOut);
  bind(resetHiScore, P::Over, "resetTheHiScoreMouseOver", &Game::resetTheHiScoreMouseOver);
  bind(resetHiScore, P::Out, "resetTheHiScoreMouseOut", &Game::resetTheHiScoreMouseOut);
  bind(resetAchievements, P::Over, "resetTheAchievementsMouseOver",
       &Game::resetTheAchievementsMouseOver);
  bind(resetAchievements, P::Out, "resetTheAchievementsMouseOut",
       &Game::resetTheAchievementsMouseOut);
  bind(soundEffectsToggle, P::Over, "toggleSoundsMouseOver", &Game::toggleSoundsMouseOver);
  bind(soundEffectsToggle, P::Out, "toggleSoundsMouseOut", &Game::toggleSoundsMouseOut);
  bind(musicToggle, P::Over, "toggleMusicMouseOver", &Game::toggleMusicMouseOver);
  bind(musicToggle, P::Out, "toggleMusicMouseOut", &Game::toggleMusicMouseOut);
  bind(mapMenu, P::Over, "showMapOverFrame", &Game::showMapOverFrame);
  bind(mapMenu, P::Out, "hideMapOverFrame", &Game::hideMapOverFrame);
  bind(powersMenu, P::Over, "showPowerMouseOverFrame", &Game::showPowerMouseOverFrame);
  bind(powersMenu, P::Out, "hidePowerMouseOverFrame", &Game::hidePowerMouseOverFrame);
}

void Game::showMenu() {
  // 1. Phones show their banner at the bottom of the menu.
  AdvertService& adverts = runtime_.adverts();
  if (mobileVersion && adverts.isSupported()) {
    adverts.destroy();
    adverts.create();
    adverts.show(AdvertPosition::Bottom);
  }
  // 2. Back on the display, each on top as it comes; the backdrop ends above the map window.
  Clip& parent = root();
  for (Clip* c : {soundEffectsToggle, musicToggle, trialsButton, playTips, credits, tarnelLogo,
                  lateralInterface, trials, dusklopeTitle, openPowersMenu, retryButton,
                  openMapMenu, howToBeginGame, resetHiScore, youScored, newHiScore,
                  mapAndPowersMenu, resetPanel, shellBackGround})
    parent.addChild(*c);
  if (PCRelease)
    for (Clip* c : {sendScore, viewScore, appStore, androidMarket}) parent.addChild(*c);
  // 3.
  setInterfaceDepth();
  // 4.
  for (Clip* c : {statusMessage, soundEffectsToggle, lateralInterface, trialsButton, trials,
                  youScored, credits, playTips, retryButton, dusklopeTitle, resetHiScore,
                  musicToggle, openPowersMenu, openMapMenu})
    c->setVisible(true);
  for (Clip* c : {retryButton, resetHiScore, openPowersMenu, openMapMenu}) c->gotoAndStop(1);
  for (Clip* c : {mist, pauseGameButton, displayKillScore, jumpButton, blockButton})
    c->setVisible(false);
  if (PCRelease)
    for (Clip* c : {sendScore, viewScore}) {
      c->setVisible(true);
      c->gotoAndStop(1);
    }
  if (androidVersion && !PCRelease) tarnelLogo->setVisible(true);
  for (Clip* tab : {trialsButton, playTips, credits}) tab->gotoAndStop(1);
  if (sendNewHiScore) newHiScore->setVisible(true);
  // 5, 6.
  timerShowCurrency->start();
  menuHandlers(true);
  mapTooltip->gotoAndStop(1);
  powerUpTooltip->gotoAndStop(2);
}

void Game::hideMenu() {
  // 1.
  setInterfaceDepth();
  // 2.
  if (Clip* multiKill = moves::clipChild(score, "multipleKillShow")) {
    multiKill->setVisible(false);
    multiKill->gotoAndStop(1);
    for (DisplayObject* child : multiKill->children())
      if (Clip* box = child->asClip()) box->gotoAndStop(1);
  }
  // 3.
  for (Clip* c : {tarnelLogo, statusMessage, soundEffectsToggle, trialsButton, trials,
                  lateralInterface, howToBeginGame, youScored, displayKillScore, newHiScore,
                  creditsWindow, credits, playTips, retryButton, dusklopeTitle, mapAndPowersMenu,
                  resetHiScore, musicToggle, openPowersMenu, openMapMenu})
    c->setVisible(false);
  mist->setVisible(true);
  // 4. Touch controls; the desktop plays by keys.
  jumpButton->setVisible(!PCRelease);
  blockButton->setVisible(!PCRelease && saveTextIs("powerUp1", "bought"));
  // 5, 6, 7.
  pauseGameButton->gotoAndStop(1);
  pauseGameButton->setVisible(true);
  timerShowCurrency->stop();
  menuHandlers(false);
  // 8.
  for (Clip* c : {soundEffectsToggle, musicToggle, trialsButton, playTips, credits, tarnelLogo,
                  lateralInterface, trials, dusklopeTitle, openPowersMenu, retryButton,
                  openMapMenu, howToBeginGame, resetHiScore, youScored, newHiScore,
                  mapAndPowersMenu, resetPanel, shellBackGround, fader, calibrateScreen,
                  currencyGained})
    moves::takeOff(c);
  if (PCRelease)
    for (Clip* c : {sendScore, viewScore, appStore, androidMarket}) moves::takeOff(c);
}

void Game::clickToBeginGame(PointerEvent&) {
  if (!gameOver || !shellBackGround->visible()) return;
  gameOver = false;
  playButtonState->gotoAndStop(1);
  // One run per program start begins here; the retry button takes over after it.
  howToBeginGame->removeListener(PointerEventType::Release, "clickToBeginGame");
  howToBeginGame->removeListener(PointerEventType::Press, "clickToBeginGameInterfaceButton");
  beginFreshRun();
}
void Game::clickToBeginGameInterfaceButton(PointerEvent&) { playButtonState->gotoAndStop(2); }
void Game::clickToBeginGameMouseOver(PointerEvent&) { playButtonState->gotoAndStop(3); }
void Game::clickToBeginGameMouseOut(PointerEvent&) { playButtonState->gotoAndStop(1); }

void Game::clickToRetry(PointerEvent&) {
  if (!gameOver) return;
  gameOver = false;
  beginFreshRun();
}
void Game::clickToRetryInterfaceButton(PointerEvent&) { retryButton->gotoAndStop(2); }
void Game::clickToRetryMouseOver(PointerEvent&) { retryButton->gotoAndStop(3); }
void Game::clickToRetryMouseOut(PointerEvent&) { retryButton->gotoAndStop(1); }

}  // namespace dusk
