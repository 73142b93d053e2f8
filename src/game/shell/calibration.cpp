// The tilt calibration screen, reached from the dragon form's tooltip or the pause screen: the
// tilt held when the player saves becomes the neutral pose the flight steers from, until the
// program ends.

#include <initializer_list>
#include <string_view>

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

namespace {

constexpr std::string_view kSaveButtonHandlers[] = {
    "saveCalibrationCall", "saveCalibrationCallInterfaceButton", "saveCalibrationMouseOver",
    "saveCalibrationMouseOut"};

}  // namespace

void Game::openCalibrateScreen(PointerEvent&) {
  // 1.
  if (!calibrateScreen->parent()) root().addChild(*calibrateScreen);
  calibrateScreen->setVisible(true);
  // 2.
  for (std::string_view handler : kSaveButtonHandlers) bindControlNamed(handler, true);
  // 3. The screen answers at the full rate, also over a paused run.
  runtime_.setFrameRate(duskFrameRate);
  // 4.
  (gameIsPaused ? calibratePause : calibrateButton)->gotoAndStop(1);
  // 5.
  moves::bringToTop(calibrateScreen);
}

void Game::openCalibrateScreenInterfaceButton(PointerEvent&) {
  if (!gameIsPaused) calibrateButton->gotoAndStop(2);
  calibratePause->gotoAndStop(2);
}

void Game::saveCalibrationCall(PointerEvent&) {
  saveCalibrationButton->gotoAndStop(1);
  for (std::string_view handler : kSaveButtonHandlers) bindControlNamed(handler, false);
  saveCalibration();
}

void Game::saveCalibration() {
  accelerometerOffSet = registeredAcellY;
  tempFlight = registeredAcellZ;
  calibrateScreen->setVisible(false);
  moves::takeOff(calibrateScreen);
  // Back on the pause screen, the run is frozen again until it resumes.
  if (gameIsPaused) runtime_.setFrameRate(0);
}

}  // namespace dusk
