/*
 * Follows the program from its first tick to the shell: the top-level timeline, the logo and the
 * cinematic with its skip button, then the pools and display order that start-up leaves behind.
 * Progress is read from startupFrameDone, whose index is one less than the timeline's frame
 * number, so entry 2 belongs to frame 3. The tests pick a build, step the runtime or deliver
 * input, and check the resulting state; those on the finished shell get there through toShell().
 */
#include "game_fixture.h"

namespace dusk::testing {
namespace {

using Startup = GameFixture;

TEST_F(Startup, DeveloperBuildLeavesTheIntroOnTheFirstTick) {
  start(androidDev());
  EXPECT_TRUE(game->startupFrameDone[1]);
  EXPECT_FALSE(game->tarnelBigLogo->visible());
  // 500 ms is 14 frames at 28 per second; the top-level timeline enters its third frame next.
  steps(13);
  EXPECT_FALSE(game->startupFrameDone[2]);
  steps(2);
  EXPECT_TRUE(game->startupFrameDone[2]);
  EXPECT_FALSE(game->cutScene->visible());
  EXPECT_TRUE(game->windIsPlaying);
  EXPECT_EQ(game->root().currentFrame(), 3);
  EXPECT_FALSE(game->playCinematic->running());
}

TEST_F(Startup, PhoneBuildPlaysTheLogoBeforeTheCinematic) {
  start({BuildConfig::Variant::Ios, false});
  EXPECT_TRUE(game->tarnelBigLogo->visible());
  // About three and a half seconds in, the logo still holds the screen and the wind has not begun.
  steps(100);
  EXPECT_TRUE(game->tarnelBigLogo->visible());
  EXPECT_FALSE(game->windIsPlaying);
  ASSERT_TRUE(stepUntil([&] { return cinematicShowing(); }, 400));
  EXPECT_TRUE(game->windIsPlaying);
  EXPECT_FALSE(game->startupFrameDone[2]);
}

TEST_F(Startup, DesktopShowsALoadingCardThenTheIntro) {
  start({BuildConfig::Variant::Desktop, false});
  EXPECT_EQ(game->root().currentFrame(), 1);
  EXPECT_FALSE(game->startupFrameDone[1]);
  ASSERT_NE(game->root().childByName("loadingCard"), nullptr);
  // The desktop build waits on timeline frame 1 behind the card. Once frame 2 is reached the card
  // is gone from the root and the logo plays.
  ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[1]; }, 40));
  EXPECT_EQ(game->root().currentFrame(), 2);
  EXPECT_EQ(game->root().childByName("loadingCard"), nullptr);
  EXPECT_TRUE(game->tarnelBigLogo->isPlaying());
}

TEST_F(Startup, SkipButtonPagesThroughTheCinematic) {
  start({BuildConfig::Variant::Android, false});
  ASSERT_TRUE(stepUntil([&] { return cinematicShowing(); }));
  const int frame = game->cutScene->currentFrame();

  pressAt(100, 100);  // on the cinematic, away from the skip button
  steps(3);
  EXPECT_EQ(game->cutScene->currentFrame(), frame);
  EXPECT_FALSE(game->keyPressDetection);

  // The first skip jumps to page two at once, and that page then waits for another press.
  pressSkip();
  EXPECT_EQ(game->cutScene->currentLabel(), "cin2");
  EXPECT_TRUE(game->keyPressDetection);
  steps(3);
  EXPECT_EQ(game->cutScene->currentLabel(), "cin2");  // page two waits

  // From page two the press lets the cinematic run on, so the label of page three arrives only
  // after some steps. The third press hides the cinematic at once, and the next tick completes the
  // start-up.
  pressSkip();
  ASSERT_TRUE(stepUntil([&] { return game->cutScene->currentLabel() == "cin3"; }, 60));
  EXPECT_FALSE(game->startupFrameDone[2]);

  pressSkip();
  EXPECT_FALSE(game->cutScene->visible());
  steps(1);
  EXPECT_TRUE(game->startupFrameDone[2]);
}

TEST_F(Startup, SkipButtonShowsItsHoverFrame) {
  start({BuildConfig::Variant::Android, false});
  ASSERT_TRUE(stepUntil([&] { return cinematicShowing(); }));
  auto* skip = skipButton()->asClip();
  ASSERT_NE(skip, nullptr);
  // The pointer goes to the middle of the button's own bounds, so the test holds wherever the
  // layout puts it. Frame 2 is the hover look, frame 1 the resting one.
  const Rect r = skip->boundsIn();
  runtime->deliver(InputEvent{InputEvent::Kind::Move, 0, r.x + r.w / 2, r.y + r.h / 2, 0});
  EXPECT_EQ(skip->currentFrame(), 2);
  runtime->deliver(InputEvent{InputEvent::Kind::Move, 0, 50, 50, 0});
  EXPECT_EQ(skip->currentFrame(), 1);
}

TEST_F(Startup, PoolsRestAfterStartUp) {
  toShell(desktopDev());
  Game& g = *game;
  ASSERT_EQ(g.landScapeArray.size(), 3u);
  ASSERT_EQ(g.landscapeBackgroundMountainArray.size(), 3u);
  ASSERT_EQ(g.bigCaveArray.size(), 3u);
  ASSERT_EQ(g.landScapeMountainAccessoryArray.size(), 15u);
  ASSERT_EQ(g.bigCaveAccessoriesArray.size(), 15u);
  ASSERT_EQ(g.deathEnemiesArray.size(), 15u);
  EXPECT_TRUE(g.activeDeathEnemies.empty());
  // Accessories are stored flat, five to a parent: entry 5 * k + j hangs on parent k, so entry 14
  // belongs to parent 2.
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(g.landScapeMountainAccessoryArray[5 * k + j].clip->parent(),
                g.landscapeBackgroundMountainArray[k].clip.get());
      EXPECT_EQ(g.bigCaveAccessoriesArray[5 * k + j].clip->parent(), g.bigCaveArray[k].clip.get());
    }
  for (const PlatformSegment& s : g.landScapeArray) {
    EXPECT_FALSE(s.clip->visible());
    EXPECT_EQ(s.clip->currentFrame(), 1);
    EXPECT_TRUE(g.root().contains(*s.clip));
  }
  // Unused foes are hidden, stopped on frame 1 and parked at (5000, -200), yet they remain in the
  // root's display tree.
  for (const EnemyRecord& e : g.deathEnemiesArray) {
    EXPECT_FALSE(e.clip->visible());
    EXPECT_FALSE(e.clip->isPlaying());
    EXPECT_EQ(e.clip->currentFrame(), 1);
    EXPECT_EQ(e.clip->x(), 5000);
    EXPECT_EQ(e.clip->y(), -200);
    EXPECT_FALSE(e.enemyActive);
    EXPECT_EQ(e.identifierString, "string");
    EXPECT_TRUE(g.root().contains(*e.clip));
  }
  EXPECT_EQ(g.deathsEnemies, &g.deathEnemiesArray.back());
  EXPECT_EQ(g.bouncyRockStartFrame, 6u);
  EXPECT_EQ(g.bouncyRockEndFrame, 80u);
}

TEST_F(Startup, BounceCycleLiftsAndLowersTheStone) {
  toShell(desktopDev());
  Clip& stone = *game->deathEnemiesArray[3].clip;
  stone.setX(400);
  stone.setY(200);
  stone.gotoAndStop("bouncyRock");
  stone.gotoAndPlay(7);
  // y grows downwards, so the highest point is the smallest y: 200 - 114 = 86. The cycle ends on
  // frame 6, 65 to the left of and 4 above where it began.
  float highest = stone.y();
  for (int i = 0; i < 72 && stone.currentFrame() != 6; ++i) {
    steps(1);
    highest = std::min(highest, stone.y());
  }
  EXPECT_EQ(stone.currentFrame(), 6);
  EXPECT_FALSE(stone.isPlaying());
  EXPECT_FLOAT_EQ(stone.x(), 400 - 65);
  EXPECT_FLOAT_EQ(stone.y(), 200 - 4);
  EXPECT_FLOAT_EQ(highest, 200 - 114);
}

TEST_F(Startup, ShellAsPlacedAfterStartUp) {
  toShell(desktopDev());
  Game& g = *game;
  EXPECT_TRUE(g.gameOver);
  for (Clip* c : {g.retryButton, g.resetHiScore, g.youScored, g.newHiScore, g.statusMessage,
                  g.mapAndPowersMenu, g.currencyGained, g.deathStartBeacon, g.fallBeacon,
                  g.stageRightLimitBeacon, g.cameraTiltBeacon, g.sendScore, g.viewScore,
                  g.tarnelLogo, g.PCVersion})
    EXPECT_FALSE(c->visible()) << c->name;
  EXPECT_TRUE(g.dusklopeTitle->visible());
  EXPECT_TRUE(g.howToBeginGame->visible());
  EXPECT_FLOAT_EQ(g.lateralInterface->alpha(), 0.6f);
  EXPECT_TRUE(g.timerShowCurrency->running());
  // The notification wrapper ends on top, the desktop notice just below it.
  const Clip& root = g.root();
  EXPECT_EQ(root.getChildIndex(*g.trialCompleteAnimationWrapper), root.numChildren() - 1);
  EXPECT_EQ(root.getChildIndex(*g.PCVersion), root.numChildren() - 2);
  EXPECT_EQ(root.getChildIndex(*g.backGround), 0);
  EXPECT_EQ(root.getChildIndex(*g.gradient), 1);
  EXPECT_TRUE(runtime->stage().hasKeyListener(KeyEventType::Down, "keyPressCall"));
  EXPECT_TRUE(g.howToBeginGame->hasListener(PointerEventType::Release, "clickToBeginGame"));
  EXPECT_TRUE(g.tutorialCheckBox->hasListener(PointerEventType::Press, "toggleTutorial"));
  EXPECT_TRUE(g.calibrateButton->hasListener(PointerEventType::Release, "openCalibrateScreen"));
  EXPECT_TRUE(g.appStore->hasListener(PointerEventType::Press, "buyIOS"));
  EXPECT_TRUE(runtime->stage().hasFrameHandler("countFPS"));
}

TEST_F(Startup, PhoneBuildDropsDesktopButtonsAndShowsABanner) {
  toShell({BuildConfig::Variant::Android, false}, true);
  Game& g = *game;
  // These clips are taken off the display list but still exist, so the game's pointers to them can
  // be read.
  for (Clip* c : {g.sendScore, g.viewScore, g.appStore, g.androidMarket, g.PCVersion})
    EXPECT_EQ(c->parent(), nullptr) << c->name;
  EXPECT_EQ(g.root().getChildIndex(*g.fpsCounter), -1);
  EXPECT_FALSE(runtime->stage().hasKeyListener(KeyEventType::Down, "keyPressCall"));
  EXPECT_TRUE(g.tarnelLogo->hasListener(PointerEventType::Release, "quitFromLogo"));
  auto* adverts = dynamic_cast<SimulatedAdverts*>(&runtime->adverts());
  ASSERT_NE(adverts, nullptr);
  EXPECT_TRUE(adverts->showing());
  EXPECT_EQ(adverts->position(), AdvertPosition::Bottom);
}

// This test puts no stage layout in the library before booting. Twenty steps outlast the fifteen
// that a developer start-up takes. The lack has to show in the message history, while start-up
// still completes and the pool of foes still gets its 15 records.
TEST_F(Startup, MissingLayoutIsReportedNotFatal) {
  RuntimeOptions options;
  options.saveFolder = folder_;
  runtime = std::make_unique<Runtime>(options);
  game = std::make_unique<Game>(*runtime, androidDev());
  backend = std::make_unique<HeadlessBackend>(*runtime);
  game->boot();
  steps(20);
  EXPECT_TRUE(game->startupFrameDone[2]);
  EXPECT_FALSE(runtime->messages().history().empty());
  EXPECT_EQ(game->deathEnemiesArray.size(), 15u);
}

}  // namespace
}  // namespace dusk::testing
