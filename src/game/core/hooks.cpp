// Operations of features still to come, called from the start-up wiring. Each stays empty
// until its feature lands; whoever implements one moves it out of this file.

#include "game/core/game.h"

namespace dusk {

void Game::activateFlight() {}
void Game::cancelFlight(std::string_view) {}
void Game::deathBlocks() {}
void Game::flightControl() {}
void Game::enemyStep(uint32_t) {}
void Game::enemyHazards(uint32_t) {}
void Game::takeLife(uint32_t) {}
void Game::checkBrokenCombo() {}
void Game::createEnemies(uint32_t) {}
void Game::clearPreventSpawn() {}
void Game::emptySpawnLists() {}
void Game::showTrialComplete(uint32_t) {}
// Until the results panel lands, the end of a run goes straight to the return, which waits
// for the banish animation to reach "deathIsDespawned". The results feature replaces this.
void Game::currencyViewerSetup() { TimerGoBackToShellAfterDeath->start(); }
void Game::slideTrial() {}
void Game::setupStage() {}
void Game::checkCaveStart(uint32_t) {}
void Game::runCavePass() {}
void Game::stopRollingRockSound() {}
void Game::considerPortalMedal() {}
void Game::pauseTheGameCallFunction() {}
void Game::idleGoatSound() {}
void Game::showCurrency() {}
void Game::showCurrencyGained() {}
void Game::addCurrencyBackListener() {}
void Game::updateAccelerometer(const AccelerometerReading&) {}
void Game::attackClick(PointerEvent&) {}
void Game::attackClickPC(PointerEvent&) {}
void Game::clickToBlock(PointerEvent&) {}
void Game::showTrialMessage(PointerEvent&) {}
void Game::resetPanelChoice(PointerEvent&) {}
void Game::resetTheHiScore(PointerEvent&) {}
void Game::resetTheHiScoreMouseOver(PointerEvent&) {}
void Game::resetTheHiScoreMouseOut(PointerEvent&) {}
void Game::resetTheAchievements(PointerEvent&) {}
void Game::resetTheAchievementsInterfaceButton(PointerEvent&) {}
void Game::resetTheAchievementsMouseOver(PointerEvent&) {}
void Game::resetTheAchievementsMouseOut(PointerEvent&) {}
void Game::pauseTHEGAME(PointerEvent&) {}
void Game::showPowersMenu(PointerEvent&) {}
void Game::showPowersMenuInterfaceButton(PointerEvent&) {}
void Game::showPowersMenuMouseOver(PointerEvent&) {}
void Game::showPowersMenuMouseOut(PointerEvent&) {}
void Game::showPowerMouseOverFrame(PointerEvent&) {}
void Game::hidePowerMouseOverFrame(PointerEvent&) {}
void Game::powerSelect(PointerEvent&) {}
void Game::showMapMenu(PointerEvent&) {}
void Game::showMapMenuInterfaceButton(PointerEvent&) {}
void Game::showMapMenuMouseOver(PointerEvent&) {}
void Game::showMapMenuMouseOut(PointerEvent&) {}
void Game::showMapOverFrame(PointerEvent&) {}
void Game::hideMapOverFrame(PointerEvent&) {}
void Game::mapLocationSelect(PointerEvent&) {}
void Game::cancelMapAndPowersMenu(PointerEvent&) {}
void Game::cancelMapAndPowersMenuInterfaceButton(PointerEvent&) {}
void Game::cancelMapAndPowersMenuMouseOver(PointerEvent&) {}
void Game::cancelMapAndPowersMenuMouseOut(PointerEvent&) {}
void Game::unlockPower(PointerEvent&) {}
void Game::unlockPowerInterfaceButton(PointerEvent&) {}
void Game::unlockPowerMouseOver(PointerEvent&) {}
void Game::unlockPowerMouseOut(PointerEvent&) {}
void Game::playLocationSelected(PointerEvent&) {}
void Game::playLocationSelectedInterfaceButton(PointerEvent&) {}
void Game::playLocationSelectedMouseOver(PointerEvent&) {}
void Game::playLocationSelectedMouseOut(PointerEvent&) {}
void Game::toggleTutorial(PointerEvent&) {}
void Game::openCalibrateScreen(PointerEvent&) {}
void Game::openCalibrateScreenInterfaceButton(PointerEvent&) {}
void Game::showTrialsSetUp(PointerEvent&) {}
void Game::showPlayTipsSetUp(PointerEvent&) {}
void Game::showCreditsSetUp(PointerEvent&) {}
void Game::showTrialsMouseOver(PointerEvent&) {}
void Game::showTrialsMouseOut(PointerEvent&) {}
void Game::showPlayTipsMouseOver(PointerEvent&) {}
void Game::showPlayTipsMouseOut(PointerEvent&) {}
void Game::showCreditsMouseOver(PointerEvent&) {}
void Game::showCreditsMouseOut(PointerEvent&) {}
void Game::toggleSoundsMouseOver(PointerEvent&) {}
void Game::toggleSoundsMouseOut(PointerEvent&) {}
void Game::toggleMusicMouseOver(PointerEvent&) {}
void Game::toggleMusicMouseOut(PointerEvent&) {}
void Game::sendHiScore(PointerEvent&) {}
void Game::viewHiScore(PointerEvent&) {}
void Game::sendHiScoreInterfaceButton(PointerEvent&) {}
void Game::viewHiScoreInterfaceButton(PointerEvent&) {}
void Game::sendHiScoreMouseOver(PointerEvent&) {}
void Game::sendHiScoreMouseOut(PointerEvent&) {}
void Game::viewHiScoreMouseOver(PointerEvent&) {}
void Game::viewHiScoreMouseOut(PointerEvent&) {}

// Desktop links: the addresses are settings; an empty or unsafe one is refused by the service.
void Game::buyIOS(PointerEvent&) { runtime_.services().openUrl(settings_.iosStorePage); }
void Game::buyAndroid(PointerEvent&) { runtime_.services().openUrl(settings_.androidStorePage); }
void Game::visitTarnel(PointerEvent&) { runtime_.services().openUrl(settings_.makerSite); }

}  // namespace dusk
