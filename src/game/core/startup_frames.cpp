// The three frames of the top-level timeline, the maker's logo and the opening cinematic.

#include "game/core/game.h"

namespace dusk {

namespace {
constexpr double kLoadingCardMs = 1000;
constexpr int kWindLoops = 10000;
constexpr std::string_view kSkipButton = "skipCinematicButton";
}  // namespace

void Game::firstFrame() {
  if (startupFrameDone[0]) return;
  startupFrameDone[0] = true;
  root().stop();
  runtime_.services().scaleMode = StageScaleMode::ExactFit;
  apply(config_);
  runtime_.setFrameRate(duskFrameRate);
  if (!PCRelease) {
    root().gotoAndStop(2);
    return;
  }
  showLoadingCard();
}

// The desktop release waits on its first frame; its loading card moves it on after a moment so
// that it too shows the logo and the cinematic.
void Game::showLoadingCard() {
  clipNamed("loadingCard").setVisible(true);
  loadingCardTimer = std::make_unique<Timer>(runtime_.clock(), kLoadingCardMs, 1);
  loadingCardTimer->onTick([this] {
    if (!startupFrameDone[1]) root().gotoAndStop(2);
  });
  loadingCardTimer->start();
}

void Game::secondFrame() {
  if (startupFrameDone[1]) return;
  startupFrameDone[1] = true;
  root().stop();
  fillSounds(true);
  pauseGameButton = &clipNamed("pauseGameButton");
  pauseText = &clipNamed("pauseText");
  pauseBackground = &clipNamed("pauseBackground");
  tarnelBigLogo = &clipNamed("tarnelBigLogo");
  cutScene = &clipNamed("cutScene");
  pauseGameButton->setVisible(false);
  pauseText->setVisible(false);
  pauseBackground->setVisible(false);

  DuskSaveState = &runtime_.openStore("DusklopeApp");

  playCinematic = std::make_unique<Timer>(runtime_.clock(), 500, 0);
  playCinematic->onTick([this] { startCinematic(); });
  windIsPlaying = false;
  playCinematic->start();

  // The logo hides itself at the end of its animation; the poll above waits for that.
  frameScripts_.set(tarnelBigLogo->symbol(), kLogoHideFrame, [](Clip& logo) {
    logo.setVisible(false);
    logo.stop();
  });
  tarnelBigLogo->gotoAndPlay(2);

  listen(*cutScene, PointerEventType::Press, "nextCinematic", &Game::nextCinematic);
  auto hover = [](int frame) {
    return [frame](PointerEvent& e) {
      if (e.target && e.target->name == kSkipButton)
        if (Clip* button = e.target->asClip()) button->gotoAndStop(frame);
    };
  };
  cutScene->addListener(PointerEventType::Over, "skipCinematicButtonOver", hover(2));
  cutScene->addListener(PointerEventType::Out, "skipCinematicButtonOut", hover(1));
  keyPressDetection = false;

  if (developerVersion) tarnelBigLogo->setVisible(false);
}

void Game::startCinematic() {
  if (tarnelBigLogo->visible()) return;
  if (saveIsTrue("muteSound")) vol_wind = 0;
  playSound(&Game::snd_wind, kWindLoops);
  windIsPlaying = true;
  cutScene->gotoAndPlay(1);
  playCinematic->stop();
  if (developerVersion) quitCinematicAndPlay();
}

void Game::nextCinematic(PointerEvent& e) {
  if (!e.target || e.target->name != kSkipButton) return;
  const std::string label = cutScene->currentLabel();
  if (label == "cin3" && cutScene->visible()) {
    quitCinematicAndPlay();
  } else if (label == "cin1" && !keyPressDetection) {
    cutScene->nextFrame();
    keyPressDetection = true;
  } else if (label == "cin2" && keyPressDetection) {
    cutScene->gotoAndPlay(cutScene->currentFrame() + 1);
  }
}

void Game::quitCinematicAndPlay() {
  cutScene->setVisible(false);
  cutScene->removeListener(PointerEventType::Press, "nextCinematic");
  cutScene->removeListener(PointerEventType::Over, "skipCinematicButtonOver");
  cutScene->removeListener(PointerEventType::Out, "skipCinematicButtonOut");
  root().play();
}

void Game::thirdFrame() {
  if (startupFrameDone[2]) return;
  startupFrameDone[2] = true;
  // 1. Stop here for good.
  root().stop();
  runtime_.services().scaleMode = StageScaleMode::ExactFit;
  findStageObjects();
  // 2. The maker's logo quits the Android build; elsewhere it is not shown.
  if (androidVersion)
    listen(*tarnelLogo, PointerEventType::Release, "quitFromLogo", &Game::quitFromLogo);
  else
    tarnelLogo->setVisible(false);
  // 3. Where the program was loaded from.
  url = runtime_.services().loaderUrl();
  domain = hostOf(url);
  // 4. Banner adverts.
  AdvertService& adverts = runtime_.adverts();
  if (mobileVersion && !androidVersion && adverts.isSupported()) {
    adverts.create();
    adverts.show(AdvertPosition::Bottom);
    subscriptions_.onAdvertActionBegin([this] { onBannerActionBegin(); });
  } else if (mobileVersion && androidVersion && adverts.isSupported()) {
    adverts.init(settings_.advertUnitId);
    adverts.create();
    adverts.show(AdvertPosition::Bottom);
  }
  // 5. Tuning values.
  setTuningValues();
  // 6. Empty pool lists.
  landScapeArray.clear();
  landscapeBackgroundMountainArray.clear();
  landScapeMountainAccessoryArray.clear();
  bigCaveArray.clear();
  bigCaveAccessoriesArray.clear();
  activeDeathEnemies.clear();
  deathEnemiesArray.clear();
  // 7. Defaults of the whole program start.
  setProgramDefaults();
  // 8. Timers.
  createTimers();
  // 9. Controls; a run pauses itself when the window loses the focus.
  wireControls();
  subscriptions_.addFocusListener("pauseIfInRun", [this] { pauseIfInRun(); });
  // 10. Power costs and the sound bank; both sound toggles start on.
  setPowerCosts();
  createSoundBank();
  lastSoundSet = 1;
  lastMusicSet = 1;
  // 11.
  gameInitialSetup();
  loadGamerProfile();
  if (DuskSaveState)
    DuskSaveState->onNotKept([this](const std::string& line) { tellProgressNotKept(line); });
  // 12.
  if (PCRelease) wireDesktopControls();
  // 13.
  setFlightFields();
  lastFrame = runtime_.clock().now();
  // 14. Keyboard and mouse outside the phone builds.
  if (!mobileVersion) {
    subscriptions_.addKeyListener(KeyEventType::Down, "keyPressCall",
                                  [this](const KeyEvent& e) { keyPressCall(e); });
    subscriptions_.addKeyListener(KeyEventType::Up, "keyPressRelease",
                                  [this](const KeyEvent& e) { keyPressRelease(e); });
    wireControlRows(Wiring::KeyboardAndMouse);
  }
}

void Game::onBannerActionBegin() {
  runtime_.adverts().hide();
  if (!gameOver && !gameIsPaused) {
    pauseTheGameCallFunction();
    pauseGameButton->setVisible(true);
  }
}

void Game::quitFromLogo(PointerEvent&) {
  runtime_.services().quit();
}

}  // namespace dusk
