// The pause: the run held (its frame handler off, the display frozen), the pause screen with its
// caption, veil and, on the phones once the dragon form is owned, the way to the calibration; and
// the pauses the player does not ask for, when the window loses the focus.

#include <initializer_list>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

void Game::pauseTHEGAME(PointerEvent&) { pauseTheGameCallFunction(); }

void Game::pauseTheGameCallFunction() {
  // 1.
  if (gameOver || slowMotion) return;
  if (!gameIsPaused) {
    // 2.1, 2.2.
    stopFrameLoop();
    gameIsPaused = true;
    pauseGameButton->gotoAndStop(2);
    // 2.3.
    bindControlNamed("openCalibrateScreen", true, &Game::calibratePause);
    bindControlNamed("openCalibrateScreenInterfaceButton", true, &Game::calibratePause);
    pauseText->setVisible(true);
    calibratePause->gotoAndStop(1);
    // 2.4. The desktop release never offers the calibration.
    if (saveTextIs("powerUp2", "bought")) {
      moves::bringToTop(calibratePause);
      if (mobileVersion) calibratePause->setVisible(true);
    }
    // 2.5.
    holdGameTheme();
    stopGallopLoop();
    // 2.6.
    for (Clip* c : {pauseBackground, pauseGameButton, pauseText, calibratePause})
      moves::bringToTop(c);
    pauseBackground->setVisible(true);
    // The clips' own timelines stand still too, so nothing of the run moves while it waits;
    // input and timers go on.
    runtime_.setFrameRate(0);
    return;
  }
  // 3.1.
  pauseBackground->setVisible(false);
  gameIsPaused = false;
  pauseGameButton->gotoAndStop(1);
  // 3.2.
  bindControlNamed("openCalibrateScreen", false, &Game::calibratePause);
  bindControlNamed("openCalibrateScreenInterfaceButton", false, &Game::calibratePause);
  // 3.3.
  startFrameLoop();
  // 3.4.
  calibratePause->setVisible(false);
  pauseText->setVisible(false);
  // 3.5.
  resumeGameTheme();
  // 3.6.
  runtime_.setFrameRate(duskFrameRate);
}

void Game::pauseIfInRun() {
  if (gameOver || gameIsPaused) return;
  if (slowMotion) {
    pauseAfterSlowMotion = true;
    return;
  }
  pauseTheGameCallFunction();
  // A phone run hides the button under its banner until the first kill: the way back must show.
  pauseGameButton->setVisible(true);
}

}  // namespace dusk
