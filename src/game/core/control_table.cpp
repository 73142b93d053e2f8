// The rows of the pointer controls, and the wiring that reads them.

#include "game/core/control_table.h"

#include "game/core/game.h"

namespace dusk {

namespace {

using P = PointerEventType;
using G = Game;
// Marks rows for wireDesktopControls. It is a different switch from kMenuPC below: this one picks
// the wiring pass that puts a row on, while kMenuPC has menuHandlers put it on and take it off
// when PCRelease is set.
constexpr Wiring kDesktop = Wiring::Desktop;
constexpr InMenu kMenu = InMenu::Yes;
constexpr InMenu kMenuPC = InMenu::Desktop;  // the desktop hover handlers

// Names the clip by its Game field, not by a pointer to the clip, because the table is a
// compile-time constant and no Game exists yet; bindControl's listener looks the field up on its
// own game when the event comes. The clip may differ from the one listened on: howToBeginGame's
// rows move playButtonState.
constexpr ButtonFrame frame(Clip* Game::*clip, int n) { return {clip, n}; }

// Each row reads: object listened on (null for the stage), event, handler name, operation, button
// frame, wiring, menu membership. A row has either an operation or a frame. The handler name is
// more than a label, since listeners are removed by event and name. That is why jumpButton can
// carry two TouchBegin rows, clickToJump for the jump and jumpButtonHeld for the look, and lose
// one without the other. Most buttons rest on frame 1, show 2 when pressed and 3 under the
// pointer; resetHiScore shows 2 under the pointer, so check the clip before copying a row.
constexpr ControlRow kControls[] = {
    // Begin and retry.
    {&G::howToBeginGame, P::Release, "clickToBeginGame", &G::clickToBeginGame},
    {&G::howToBeginGame, P::Press, "clickToBeginGameInterfaceButton", {},
     frame(&G::playButtonState, 2)},
    {&G::howToBeginGame, P::Over, "clickToBeginGameMouseOver", {},
     frame(&G::playButtonState, 3), {}, kMenuPC},
    {&G::howToBeginGame, P::Out, "clickToBeginGameMouseOut", {},
     frame(&G::playButtonState, 1), {}, kMenuPC},
    {&G::retryButton, P::Release, "clickToRetry", &G::clickToRetry, {}, {}, kMenu},
    {&G::retryButton, P::Press, "clickToRetryInterfaceButton", {},
     frame(&G::retryButton, 2), {}, kMenu},
    {&G::retryButton, P::Over, "clickToRetryMouseOver", {}, frame(&G::retryButton, 3), {}, kMenuPC},
    {&G::retryButton, P::Out, "clickToRetryMouseOut", {}, frame(&G::retryButton, 1), {}, kMenuPC},
    // The rider's touch controls and the pointer attack.
    {nullptr, P::TouchBegin, "attackClick", &G::attackClick},
    {nullptr, P::Press, "attackClickPC", &G::attackClickPC, {}, Wiring::KeyboardAndMouse},
    {&G::blockButton, P::TouchBegin, "clickToBlock", &G::clickToBlock},
    {&G::jumpButton, P::TouchBegin, "clickToJump", &G::clickToJump},
    {&G::jumpButton, P::TouchEnd, "releaseJump", &G::releaseJump},
    // The touch buttons' look: held down while a finger is on them.
    {&G::jumpButton, P::TouchBegin, "jumpButtonHeld", {}, frame(&G::jumpButton, 2)},
    {&G::jumpButton, P::TouchEnd, "jumpButtonLetGo", {}, frame(&G::jumpButton, 1)},
    {&G::blockButton, P::TouchBegin, "blockButtonHeld", {}, frame(&G::blockButton, 2)},
    {&G::blockButton, P::TouchEnd, "blockButtonLetGo", {}, frame(&G::blockButton, 1)},
    {&G::pauseGameButton, P::Press, "pauseTHEGAME", &G::pauseTHEGAME},
    // Info windows, reset and the sound toggles.
    {&G::trials, P::Press, "showTrialMessage", &G::showTrialMessage, {}, {}, kMenu},
    {&G::resetPanel, P::Press, "resetPanelChoice", &G::resetPanelChoice, {}, {}, kMenu},
    {&G::resetHiScore, P::Press, "resetTheHiScore", &G::resetTheHiScore, {}, {}, kMenu},
    {&G::resetHiScore, P::Over, "resetTheHiScoreMouseOver", {}, frame(&G::resetHiScore, 2), {},
     kMenuPC},
    {&G::resetHiScore, P::Out, "resetTheHiScoreMouseOut", {}, frame(&G::resetHiScore, 1), {},
     kMenuPC},
    {&G::resetAchievements, P::Release, "resetTheAchievements", &G::resetTheAchievements, {}, {},
     kMenu},
    {&G::resetAchievements, P::Press, "resetTheAchievementsInterfaceButton", {},
     frame(&G::resetAchievements, 2), {}, kMenu},
    {&G::resetAchievements, P::Over, "resetTheAchievementsMouseOver", {},
     frame(&G::resetAchievements, 3), {}, kMenuPC},
    {&G::resetAchievements, P::Out, "resetTheAchievementsMouseOut", {},
     frame(&G::resetAchievements, 1), {}, kMenuPC},
    {&G::trialsButton, P::Over, "showTrialsMouseOver", &G::showTrialsMouseOver, {}, {}, kMenuPC},
    {&G::trialsButton, P::Out, "showTrialsMouseOut", &G::showTrialsMouseOut, {}, {}, kMenuPC},
    {&G::trialsButton, P::Press, "showTrialsSetUp", &G::showTrialsSetUp, {}, {}, kMenu},
    {&G::playTips, P::Over, "showPlayTipsMouseOver", &G::showPlayTipsMouseOver, {}, {}, kMenuPC},
    {&G::playTips, P::Out, "showPlayTipsMouseOut", &G::showPlayTipsMouseOut, {}, {}, kMenuPC},
    {&G::playTips, P::Press, "showPlayTipsSetUp", &G::showPlayTipsSetUp, {}, {}, kMenu},
    {&G::credits, P::Over, "showCreditsMouseOver", &G::showCreditsMouseOver, {}, {}, kMenuPC},
    {&G::credits, P::Out, "showCreditsMouseOut", &G::showCreditsMouseOut, {}, {}, kMenuPC},
    {&G::credits, P::Press, "showCreditsSetUp", &G::showCreditsSetUp, {}, {}, kMenu},
    {&G::soundEffectsToggle, P::Over, "toggleSoundsMouseOver", &G::toggleSoundsMouseOver, {}, {}, kMenuPC},
    {&G::soundEffectsToggle, P::Out, "toggleSoundsMouseOut", &G::toggleSoundsMouseOut, {}, {}, kMenuPC},
    {&G::soundEffectsToggle, P::Press, "toggleSoundsCall", &G::toggleSoundsCall, {}, {}, kMenu},
    {&G::musicToggle, P::Over, "toggleMusicMouseOver", &G::toggleMusicMouseOver, {}, {}, kMenuPC},
    {&G::musicToggle, P::Out, "toggleMusicMouseOut", &G::toggleMusicMouseOut, {}, {}, kMenuPC},
    {&G::musicToggle, P::Press, "toggleMusicCall", &G::toggleMusicCall, {}, {}, kMenu},
    // The powers and map windows.
    {&G::openPowersMenu, P::Release, "showPowersMenu", &G::showPowersMenu, {}, {}, kMenu},
    {&G::openPowersMenu, P::Press, "showPowersMenuInterfaceButton", {}, frame(&G::openPowersMenu, 2),
     {}, kMenu},
    {&G::openPowersMenu, P::Over, "showPowersMenuMouseOver", {}, frame(&G::openPowersMenu, 3), {},
     kMenuPC},
    {&G::openPowersMenu, P::Out, "showPowersMenuMouseOut", {}, frame(&G::openPowersMenu, 1), {},
     kMenuPC},
    {&G::powersMenu, P::Over, "showPowerMouseOverFrame", &G::showPowerMouseOverFrame, {}, {}, kMenuPC},
    {&G::powersMenu, P::Out, "hidePowerMouseOverFrame", &G::hidePowerMouseOverFrame, {}, {}, kMenuPC},
    {&G::powersMenu, P::Press, "powerSelect", &G::powerSelect, {}, {}, kMenu},
    {&G::openMapMenu, P::Release, "showMapMenu", &G::showMapMenu, {}, {}, kMenu},
    {&G::openMapMenu, P::Press, "showMapMenuInterfaceButton", {}, frame(&G::openMapMenu, 2), {},
     kMenu},
    {&G::openMapMenu, P::Over, "showMapMenuMouseOver", {}, frame(&G::openMapMenu, 3), {}, kMenuPC},
    {&G::openMapMenu, P::Out, "showMapMenuMouseOut", {}, frame(&G::openMapMenu, 1), {}, kMenuPC},
    {&G::mapMenu, P::Over, "showMapOverFrame", &G::showMapOverFrame, {}, {}, kMenuPC},
    {&G::mapMenu, P::Out, "hideMapOverFrame", &G::hideMapOverFrame, {}, {}, kMenuPC},
    {&G::mapMenu, P::Press, "mapLocationSelect", &G::mapLocationSelect, {}, {}, kMenu},
    {&G::cancelButton, P::Release, "cancelMapAndPowersMenu", &G::cancelMapAndPowersMenu, {}, {},
     kMenu},
    {&G::cancelButton, P::Press, "cancelMapAndPowersMenuInterfaceButton", {},
     frame(&G::cancelButton, 2), {}, kMenu},
    {&G::cancelButton, P::Over, "cancelMapAndPowersMenuMouseOver", {}, frame(&G::cancelButton, 3),
     {}, kMenuPC},
    {&G::cancelButton, P::Out, "cancelMapAndPowersMenuMouseOut", {}, frame(&G::cancelButton, 1), {},
     kMenuPC},
    {&G::purchasePowerButton, P::Release, "unlockPower", &G::unlockPower, {}, {}, kMenu},
    {&G::purchasePowerButton, P::Press, "unlockPowerInterfaceButton", &G::unlockPowerInterfaceButton,
     {}, {}, kMenu},
    {&G::purchasePowerButton, P::Over, "unlockPowerMouseOver", &G::unlockPowerMouseOver, {}, {},
     kMenuPC},
    {&G::purchasePowerButton, P::Out, "unlockPowerMouseOut", &G::unlockPowerMouseOut, {}, {},
     kMenuPC},
    {&G::playMapLocationButton, P::Release, "playLocationSelected", &G::playLocationSelected, {}, {},
     kMenu},
    {&G::playMapLocationButton, P::Press, "playLocationSelectedInterfaceButton",
     &G::playLocationSelectedInterfaceButton, {}, {}, kMenu},
    {&G::playMapLocationButton, P::Over, "playLocationSelectedMouseOver",
     &G::playLocationSelectedMouseOver, {}, {}, kMenuPC},
    {&G::playMapLocationButton, P::Out, "playLocationSelectedMouseOut",
     &G::playLocationSelectedMouseOut, {}, {}, kMenuPC},
    {&G::tutorialCheckBox, P::Press, "toggleTutorial", &G::toggleTutorial, {}, {}, kMenu},
    {&G::calibrateButton, P::Release, "openCalibrateScreen", &G::openCalibrateScreen, {}, {}, kMenu},
    {&G::calibrateButton, P::Press, "openCalibrateScreenInterfaceButton",
     &G::openCalibrateScreenInterfaceButton, {}, {}, kMenu},
    // The pause screen's way to the calibration, put on and taken off with the pause, and the
    // calibration screen's save button, put on as the screen opens.
    {&G::calibratePause, P::Release, "openCalibrateScreen", &G::openCalibrateScreen, {},
     Wiring::ByFeature},
    {&G::calibratePause, P::Press, "openCalibrateScreenInterfaceButton",
     &G::openCalibrateScreenInterfaceButton, {}, Wiring::ByFeature},
    {&G::saveCalibrationButton, P::Release, "saveCalibrationCall", &G::saveCalibrationCall, {},
     Wiring::ByFeature},
    {&G::saveCalibrationButton, P::Press, "saveCalibrationCallInterfaceButton", {},
     frame(&G::saveCalibrationButton, 2), Wiring::ByFeature},
    {&G::saveCalibrationButton, P::Over, "saveCalibrationMouseOver", {},
     frame(&G::saveCalibrationButton, 3), Wiring::ByFeature},
    {&G::saveCalibrationButton, P::Out, "saveCalibrationMouseOut", {},
     frame(&G::saveCalibrationButton, 1), Wiring::ByFeature},
    // The results panel's back button, put on as the count goes.
    {&G::currencyBackButton, P::Release, "currencyBack", &G::currencyBack, {}, Wiring::ByFeature},
    {&G::currencyBackButton, P::Press, "currencyBackInterfaceButton", {},
     frame(&G::currencyBackButton, 2), Wiring::ByFeature},
    {&G::currencyBackButton, P::Over, "currencyBackMouseOver", {}, frame(&G::currencyBackButton, 3),
     Wiring::ByFeature},
    {&G::currencyBackButton, P::Out, "currencyBackMouseOut", {}, frame(&G::currencyBackButton, 1),
     Wiring::ByFeature},
    // The desktop release's score board and links.
    // The score buttons do nothing past their frames; a release puts the button back at rest.
    {&G::sendScore, P::Release, "sendHiScore", {}, frame(&G::sendScore, 1), kDesktop},
    {&G::sendScore, P::Press, "sendHiScoreInterfaceButton", {}, frame(&G::sendScore, 2), kDesktop},
    {&G::sendScore, P::Over, "sendHiScoreMouseOver", {}, frame(&G::sendScore, 3), kDesktop},
    {&G::sendScore, P::Out, "sendHiScoreMouseOut", {}, frame(&G::sendScore, 1), kDesktop},
    {&G::viewScore, P::Release, "viewHiScore", {}, frame(&G::viewScore, 1), kDesktop},
    {&G::viewScore, P::Press, "viewHiScoreInterfaceButton", {}, frame(&G::viewScore, 2), kDesktop},
    {&G::viewScore, P::Over, "viewHiScoreMouseOver", {}, frame(&G::viewScore, 3), kDesktop},
    {&G::viewScore, P::Out, "viewHiScoreMouseOut", {}, frame(&G::viewScore, 1), kDesktop},
    {&G::appStore, P::Press, "buyIOS", &G::buyIOS, {}, kDesktop},
    {&G::androidMarket, P::Press, "buyAndroid", &G::buyAndroid, {}, kDesktop},
    {&G::creditsWindow, P::Press, "visitTarnel", &G::visitTarnel, {}, kDesktop},
};

// The keyboard, outside the phone builds. The steering keys write their fields in any form; a
// release clears only the direction its own key set.
constexpr double kSteer = 5.5;
// Each row gives a key's code, what its press does and, where one is needed, what its release
// does; Shift, C, Z and Escape have no release. The sign tests in the steering releases matter
// when opposite keys overlap. Press W, then S: flightDirection goes -1, then 1. Letting go of W
// finds 1, which is not below 0, and leaves it, so S still steers. Letting go of S then gives 0,
// even if W is still down, until W sends another press. A and D work the same way with -5.5 and
// 5.5.
constexpr KeyRow kKeys[] = {
    {keys::Space, [](G& g) { g.pcJUmp(); }, [](G& g) { g.pcJUmpRelease(); }},
    {keys::X, [](G& g) { g.pcJUmp(); }, [](G& g) { g.pcJUmpRelease(); }},
    {keys::Shift, [](G& g) { g.deathBlocks(); }},
    {keys::C, [](G& g) { g.deathBlocks(); }},
    {keys::W, [](G& g) { g.flightDirection = -1; },
     [](G& g) { if (g.flightDirection < 0) g.flightDirection = 0; }},
    {keys::S, [](G& g) { g.flightDirection = 1; },
     [](G& g) { if (g.flightDirection > 0) g.flightDirection = 0; }},
    {keys::A, [](G& g) { g.flyingTiltModifierStrength = -kSteer; },
     [](G& g) { if (g.flyingTiltModifierStrength < 0) g.flyingTiltModifierStrength = 0; }},
    {keys::D, [](G& g) { g.flyingTiltModifierStrength = kSteer; },
     [](G& g) { if (g.flyingTiltModifierStrength > 0) g.flyingTiltModifierStrength = 0; }},
    {keys::Z, [](G& g) { g.stepDeveloperFrameRate(); }},
    {keys::Escape, [](G& g) { g.pauseTheGameCallFunction(); }},
};

}  // namespace

// The span views a constant array that lasts as long as the program. bindControl depends on that,
// because its listeners keep references to these rows.
std::span<const ControlRow> controlTable() { return kControls; }
std::span<const KeyRow> keyTable() { return kKeys; }

// Runs the press action of each row with the event's key code. The search does not stop at the
// first match, so a second row for a key would add to the first rather than replace it. A key
// without a row does nothing.
void Game::keyPressCall(const KeyEvent& e) {
  for (const KeyRow& row : keyTable())
    if (row.code == e.keyCode && row.down) row.down(*this);
}

// The release half of keyPressCall. Rows without a release action are passed over here, so letting
// go of Shift or Escape has no effect.
void Game::keyPressRelease(const KeyEvent& e) {
  for (const KeyRow& row : keyTable())
    if (row.code == e.keyCode && row.up) row.up(*this);
}

// Puts one row's listener on or takes it off; the wiring functions below all come through here.
// The row must be one from controlTable, not a temporary copy, since the listener refers to it for
// as long as it stays attached. When the row names an object, that field must already point to a
// clip, because it is followed without a check.
void Game::bindControl(const ControlRow& row, bool attach) {
  // A row without an object listens on the stage, which outlives the game: those go through
  // the game's own record of what it put there.
  if (!attach) {
    // The field is read again at this moment, so it must still hold the clip the listener was put
    // on. If the field was given a new clip in between, the removal goes to the new one and the
    // old clip keeps its listener.
    if (row.object)
      (this->*row.object)->removeListener(row.event, row.handler);
    else
      subscriptions_.removeStageListener(row.event, row.handler);
    return;
  }
  // The listener holds this game and the row by reference and looks up the operation or frame when
  // the event arrives. A frame row therefore moves whichever clip the field holds then, not the
  // one it held at wiring time.
  PointerListener fn = [this, &row](PointerEvent& e) {
    // The operation comes first, so a row given both would never show its frame. For a press on
    // sendScore there is no operation, the frame's clip is set, and the button goes to frame 2. A
    // row with neither would listen and do nothing.
    if (row.operation)
      (this->*row.operation)(e);
    else if (row.frame.clip)
      (this->*row.frame.clip)->gotoAndStop(row.frame.frame);
  };
  // Both branches register under the same event and handler name that the removal above uses, so
  // the two must change together.
  if (row.object)
    (this->*row.object)->addListener(row.event, row.handler, std::move(fn));
  else
    subscriptions_.addStageListener(row.event, row.handler, std::move(fn));
}

// Attaches, in table order, the rows whose wiring matches, whatever their menu membership. It only
// attaches; taking a row off goes through bindControlNamed or menuHandlers.
void Game::wireControlRows(Wiring wiring) {
  for (const ControlRow& row : controlTable())
    if (row.wiring == wiring) bindControl(row, true);
}

// Attaches or detaches rows by handler name, for controls that come and go on their own. A name
// can belong to several rows: openCalibrateScreen is on both calibrateButton and calibratePause,
// so a call without an object acts on both, and passing &Game::calibratePause limits it to the
// pause screen's. A null object means any row, not the stage's rows. A misspelt name matches
// nothing and gives no sign of it.
void Game::bindControlNamed(std::string_view handler, bool attach, Clip* Game::*object) {
  for (const ControlRow& row : controlTable())
    if (row.handler == handler && (!object || row.object == object)) bindControl(row, attach);
}

// Rows marked KeyboardAndMouse, ByFeature or Desktop are left out here. The clips named by the
// Start rows must exist before this call.
void Game::wireControls() { wireControlRows(Wiring::Start); }

// Does not look at PCRelease itself, unlike menuHandlers, so whether these rows belong in the
// build is the caller's decision.
void Game::wireDesktopControls() { wireControlRows(Wiring::Desktop); }

// Switches the menu's rows on or off together, whatever their wiring. The same test picks the rows
// both ways, so PCRelease must not change between attaching and detaching, or the hover rows would
// be left on or never put on. With PCRelease unset, retryButton gets its release and press rows
// but not its over and out rows.
void Game::menuHandlers(bool attach) {
  for (const ControlRow& row : controlTable())
    if (row.inMenu == InMenu::Yes || (row.inMenu == InMenu::Desktop && PCRelease))
      bindControl(row, attach);
}

}  // namespace dusk
