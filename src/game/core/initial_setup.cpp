// The initial setup of the third frame: the shell as placed, the pools and the stacking order.

#include "game/core/display_moves.h"
#include "game/core/game.h"

namespace dusk {

using moves::bringToTop;
using moves::moveToDepth;

// The order of the steps matters. buildPools must run before setWorldDepth, which picks the ground
// segments out of landScapeArray, and setInterfaceDepth follows setWorldDepth so that the buttons
// and panels end above the world layers.
void Game::gameInitialSetup() {
  // 1. Tilt steering on phones that have the sensor.
  Accelerometer& accl = runtime_.accelerometer();
  if (mobileVersion && accl.isSupported()) {
    accl.setRequestedUpdateInterval(1);
    // Registered through subscriptions_, so the listener, which captures this, goes when the game
    // does.
    subscriptions_.addAccelerometerListener(
        "updateAccelerometer", [this](const AccelerometerReading& r) { updateAccelerometer(r); });
  }
  // 2.
  gameOver = true;
  // 3. The shell as placed: everything of the runs and of the other screens hidden.
  for (Clip* c : {deathStartBeacon, fallBeacon, cameraTiltBeacon, stageRightLimitBeacon,
                  pauseBackground, calibrateScreen, deathsGrip, death, deathHorseHitBox,
                  despawnedDeath, tutorialPC, tutorialMobile, statusMessage, youScored,
                  displayKillScore, jumpButton, blockButton, newHiScore, pauseText, retryButton,
                  resetHiScore, resetPanel, score, pauseGameButton, mapAndPowersMenu,
                  currencyGained, calibratePause, mist})
    c->setVisible(false);
  deathsGrip->gotoAndStop(1);
  displayKillScore->gotoAndStop(1);
  dusklopeTitle->setVisible(true);
  const std::array<Clip*, 7> markers{trialMarker1, trialMarker2, trialMarker3, trialMarker4,
                                     trialMarker5, trialMarker6, trialMarker7};
  for (Clip* m : markers) m->setVisible(true);
  scoreText->text.clear();
  // 4. Pointer feedback and alphas.
  const std::array<Clip*, 20> buttons{
      howToBeginGame, retryButton, openPowersMenu, openMapMenu, trialsButton, playTips, credits,
      soundEffectsToggle, musicToggle, resetHiScore, resetAchievements, cancelButton,
      purchasePowerButton, playMapLocationButton, sendScore, viewScore, appStore,
      androidMarket, pauseGameButton, tarnelLogo};
  for (Clip* b : buttons) b->buttonMode = true;
  for (Clip* c : {tutorialPC, tutorialMobile, score, statusMessage, newHiScore, fader,
                  trialsHighlight, achievesHighlight, trialMouseUnblock}) {
    // Both flags are cleared, the clip's own and its children's, so that neither takes the
    // pointer. The fader needs this most: setInterfaceDepth raises it above the buttons.
    c->mouseEnabled = false;
    c->mouseChildren = false;
  }
  for (Clip* m : markers) {
    m->mouseEnabled = false;
    m->mouseChildren = false;
  }
  lateralInterface->setAlpha(0.6f);
  statusMessageBox->setAlpha(0.9f);
  // Zero alpha leaves the visible flag as it was, unlike the setVisible(false) calls of step 3.
  resetYes->setAlpha(0);
  resetNo->setAlpha(0);
  deleteTopScoreExtraBoundingBox->setAlpha(0);
  blockButtonExtenderArea->setAlpha(0);
  // 5. Buttons, toggles, medals and the begin control's state on their first frame.
  for (Clip* b : buttons) b->gotoAndStop(1);
  for (Clip* m : {achieve1, achieve2, achieve3, achieve4, achieve5, achieve6, achieve7, achieve8,
                  achieve9, playButtonState, saveCalibrationButton})
    m->gotoAndStop(1);
  // 6. Build-dependent buttons.
  if (PCRelease) {
    // The desktop release keeps these clips on the stage and only hides them, while the other
    // builds take the four store and score buttons off altogether. setInterfaceDepth tests
    // PCRelease for the same reason before it raises them.
    sendScore->setVisible(false);
    viewScore->setVisible(false);
    tarnelLogo->setVisible(false);
    sortOutStoreLinks();
  } else {
    for (Clip* c : {sendScore, viewScore, appStore, androidMarket}) moves::takeOff(c);
  }
  // 7, 8. Pools and the enemy clip's frame references.
  buildPools();
  measureEnemyFrames();
  // 9. Mirrored dust puff; stacking order.
  rockSmokeRight->setScaleX(-1);
  setWorldDepth();
  setInterfaceDepth();
  // 10. The notice of non-phone builds.
  if (mobileVersion) {
    PCVersion->setVisible(false);
    PCVersion->setX(-100);
    PCVersion->setY(-100);
    moves::takeOff(PCVersion);
  } else if (PCRelease) {
    PCVersion->setVisible(false);
    // The check runs once for each of these powers that is bought, so it can run up to five times
    // here, or not at all.
    for (int power : {1, 2, 3, 4, 7})
      if (powerBought(power)) considerPortalMedal();
  }
  // 11. Frame counter.
  if (developerVersion) {
    subscriptions_.addFrameHandler("countFPS", [this] { countFPS(); });
  } else {
    fpsCounter->setVisible(false);
    moves::takeOff(fpsCounter);
  }
  // 12, 13.
  firstStartInitialisation();
  timerShowCurrency->start();
}

// Fills the pools by appending and never clears them, so it is meant to run once: a second call
// would add another set of clips under the same names. Each record owns its clip through a
// unique_ptr, and the display list is only given a reference to it.
void Game::buildPools() {
  Clip& parent = root();
  auto prepare = [](Clip& c) {
    c.gotoAndStop(1);
    c.setVisible(false);
  };
  const uint32_t accessories = maxMountainAccessories;
  // Full capacity is reserved up front so that appending never moves the records. deathsEnemies
  // keeps the address of one of them, which a reallocation would leave dangling.
  landScapeArray.reserve(pools::landScape.count);
  landscapeBackgroundMountainArray.reserve(pools::backgroundMountain.count);
  bigCaveArray.reserve(pools::bigCave.count);
  landScapeMountainAccessoryArray.reserve(pools::backgroundMountain.count * accessories);
  bigCaveAccessoriesArray.reserve(pools::bigCave.count * accessories);
  for (uint32_t i = 0; i < pools::landScape.count; ++i) {
    PlatformSegment& seg = landScapeArray.emplace_back();
    seg.clip = makeClip(symbols::landScape);
    seg.clip->name = std::string(pools::landScape.prefix) + std::to_string(i);
    prepare(*seg.clip);
    parent.addChild(*seg.clip);
  }
  // Appends one owner's accessories to a flat array shared by all owners of that kind, so owner i
  // has the entries from i * accessories up to, but not including, (i + 1) * accessories. With 4
  // accessories each, piece 2 would have entries 8 to 11. The clips are children of their owner,
  // not of the root, and so move and hide with it.
  auto withAccessories = [&](Clip& owner, std::vector<MountainAccessory>& into) {
    for (uint32_t j = 0; j < accessories; ++j) {
      MountainAccessory& acc = into.emplace_back();
      acc.clip = makeClip(symbols::mountainAccessory);
      prepare(*acc.clip);
      owner.addChild(*acc.clip);
    }
  };
  for (uint32_t i = 0; i < pools::backgroundMountain.count; ++i) {
    BackgroundPiece& piece = landscapeBackgroundMountainArray.emplace_back();
    piece.clip = makeClip(symbols::backgroundMountain);
    piece.clip->name = std::string(pools::backgroundMountain.prefix) + std::to_string(i);
    prepare(*piece.clip);
    parent.addChild(*piece.clip);
    withAccessories(*piece.clip, landScapeMountainAccessoryArray);
  }
  for (uint32_t i = 0; i < pools::bigCave.count; ++i) {
    CaveSegment& cave = bigCaveArray.emplace_back();
    cave.clip = makeClip(symbols::bigCave);
    cave.clip->name = std::string(pools::bigCave.prefix) + std::to_string(i);
    prepare(*cave.clip);
    parent.addChild(*cave.clip);
    withAccessories(*cave.clip, bigCaveAccessoriesArray);
  }
  // The size comes from enemiesPerPlatform, not from pools::enemy.count. The two agree at 15 when
  // enemiesPerPlatform is 5, so a change to one needs the same change in the other.
  const uint32_t enemies = enemiesPerPlatform * 3;
  deathEnemiesArray.reserve(enemies);
  activeDeathEnemies.reserve(enemies);
  for (uint32_t i = 0; i < enemies; ++i) {
    EnemyRecord& enemy = deathEnemiesArray.emplace_back();
    enemy.clip = makeClip(symbols::mortality);
    enemy.clip->name = std::string(pools::enemy.prefix) + std::to_string(i);
    enemy.clip->gotoAndStop(1);
    // Enemies skip prepare and are not hidden here; they are parked away at (5000, -200) instead.
    enemy.clip->setX(5000);
    enemy.clip->setY(-200);
    parent.addChild(*enemy.clip);
    // Called only once the record has its clip and the clip is on the stage.
    initializeDeathsEnemiesVariables(enemy);
    // Overwritten on each pass, so it ends up pointing at the last enemy of the pool.
    deathsEnemies = &enemy;
  }
}

// Stacks the world from the back, using the gradient as the anchor: it goes to depth 1, and every
// later object goes to the gradient's index plus its offset. The first ground segment, with offset
// 34, is thus sent to depth 35. Gaps in the offsets, such as 23 to 33, leave room for children not
// listed here.
void Game::setWorldDepth() {
  moveToDepth(backGround, 0);
  moveToDepth(gradient, 1);
  // A pool with fewer than three segments gives a null pointer here instead of a read past its
  // end.
  Clip* seg0 = landScapeArray.size() > 0 ? landScapeArray[0].clip.get() : nullptr;
  Clip* seg1 = landScapeArray.size() > 1 ? landScapeArray[1].clip.get() : nullptr;
  Clip* seg2 = landScapeArray.size() > 2 ? landScapeArray[2].clip.get() : nullptr;
  const std::pair<Clip*, int> order[] = {
      {sunset, 2},        {moon, 3},          {clouds, 4},          {horizon, 5},
      {paralax3a, 6},     {paralax3b, 7},     {paralax2a, 8},       {paralax2b, 9},
      {paralaxCity, 10},  {paralax1a, 11},    {paralax1b, 12},      {horseSmokeKnight, 17},
      {joustTent, 18},    {joustFlags, 19},   {horseSmokeDeath, 22}, {seg0, 34},
      {seg1, 35},         {seg2, 36},         {rockSmoke, 47},      {rockSmokeRight, 48},
      {paralaxtree1, 49}, {paralaxtree2, 50}, {mist, 51},           {darkness, 52},
      {displayKillScore, 53}, {tutorialMobile, 54}, {score, 55},    {pauseGameButton, 56}};
  // The rows are in ascending offset, back to front; keep them so when adding one, as each move
  // can shift the children above it.
  for (const auto& [obj, offset] : order) {
    // Without a parent the gradient has no index to count from, so the rest of the stacking is
    // dropped.
    if (!gradient->parent()) break;
    // The index is read again for every row, because moving a child can shift the gradient itself.
    moveToDepth(obj, gradient->parent()->getChildIndex(*gradient) + offset);
  }
}

// Each call raises one object over everything raised before it, so these lists read from bottom to
// top, and changing their order changes what covers what.
void Game::setInterfaceDepth() {
  for (DisplayObject* o :
       std::initializer_list<DisplayObject*>{lateralInterface, dusklopeTitle, openPowersMenu,
                                             openMapMenu, soundEffectsToggle, musicToggle,
                                             tarnelLogo, trialsButton, playTips, credits,
                                             statusMessage, youScored, resetPanel, resetHiScore,
                                             howToBeginGame, retryButton, newHiScore})
    bringToTop(o);
  if (PCRelease)
    for (DisplayObject* o : std::initializer_list<DisplayObject*>{sendScore, viewScore, appStore,
                                                                  androidMarket})
      bringToTop(o);
  // Some of these, such as score and pauseGameButton, already got a depth in setWorldDepth; this
  // later raise decides their final place. The fader comes last in the list so that it covers the
  // other controls.
  for (DisplayObject* o : std::initializer_list<DisplayObject*>{
           trials, jumpButton, blockButton, pauseGameButton, score, deathChatBox, pauseText,
           tutorialMobile, fader})
    bringToTop(o);
  if (developerVersion) bringToTop(fpsCounter);
  if (!mobileVersion) bringToTop(PCVersion);
  // Raised last, so the trial and medal notification shows above everything, the fader included.
  bringToTop(trialCompleteAnimationWrapper);
}

}  // namespace dusk
