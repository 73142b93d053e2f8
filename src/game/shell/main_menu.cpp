// The main menu between runs: showing and hiding the whole shell, its handlers, and the begin
// and retry controls.

#include <initializer_list>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

// Switches the screen between the menu and a run, and starts runs from the menu. showMenu puts the
// shell's clips back on the display, lets setInterfaceDepth order them, sets their visibility and
// frames, then starts the currency timer and switches the menu handlers on. hideMenu goes the
// other way and takes the clips off last, so showing them again needs addChild as well as
// setVisible. Both start handlers act only while gameOver is true and clear it before
// beginFreshRun, so a further press does nothing until gameOver is set again.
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
  // The logo goes on the display in every build, but only an Android build that is not the desktop
  // release makes it visible here.
  if (androidVersion && !PCRelease) tarnelLogo->setVisible(true);
  for (Clip* tab : {trialsButton, playTips, credits}) tab->gotoAndStop(1);
  // Left out of the visible list above, so while sendNewHiScore is false it stays hidden, as
  // hideMenu left it.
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
    // Children may be plain display objects; asClip gives null for those and they are passed over.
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
  // Ownership is read from the save on each call, so a power 1 bought in the menu counts the next
  // time the menu is hidden.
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

// Unlike the begin handler, this one keeps its listeners and does not look at the backdrop, so it
// can serve one run after another; gameOver alone decides.
void Game::clickToRetry(PointerEvent&) {
  if (!gameOver) return;
  gameOver = false;
  beginFreshRun();
}

}  // namespace dusk
