// The pause and its screen, the pauses the player does not ask for, and what a program closed
// mid-run leaves in the save record.

#include <fstream>
#include <sstream>

#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class Pause : public GameFixture {
 protected:
  void toRun(BuildConfig config = desktopDev()) {
    toShell(config);
    // A theme a minute long, so its place can be followed (the quiet stand-ins have none).
    game->snd_theme.samples.resize(size_t(kSampleRate) * 60);
    clickCentre(*game->howToBeginGame);
    ASSERT_FALSE(game->gameOver);
    steps(10);
  }
  void clickCentre(DisplayObject& obj) {
    const Rect r = obj.boundsIn();
    pressAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  void pressPause() { clickCentre(*game->pauseGameButton); }
  bool loopOn() { return runtime->stage().hasFrameHandler("runGameLoop"); }
  static std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
};

TEST_F(Pause, ThePauseButtonHoldsTheWholeRunAndASecondPressResumesIt) {
  toRun();
  Game& g = *game;
  g.deathHorse->gotoAndPlay("_run");
  steps(2);
  const double score = g.scoreCount;
  const float platformX = g.landScapeArray[0].clip->x();

  pressPause();
  EXPECT_TRUE(g.gameIsPaused);
  EXPECT_FALSE(loopOn());
  EXPECT_EQ(g.pauseGameButton->currentFrame(), 2);
  EXPECT_TRUE(g.pauseText->visible());
  EXPECT_TRUE(g.pauseBackground->visible());
  EXPECT_FALSE(g.calibratePause->visible());  // the desktop never offers the calibration
  // The screen lies above everything of the run, the button above the veil.
  const Container& top = *g.pauseBackground->parent();
  EXPECT_GT(top.getChildIndex(*g.pauseBackground), top.getChildIndex(*g.score));
  EXPECT_GT(top.getChildIndex(*g.pauseGameButton), top.getChildIndex(*g.pauseBackground));

  const int horseFrame = g.deathHorse->currentFrame();
  steps(60);
  EXPECT_EQ(g.scoreCount, score);
  EXPECT_EQ(g.landScapeArray[0].clip->x(), platformX);
  EXPECT_EQ(g.deathHorse->currentFrame(), horseFrame);  // even the gallop's own timeline
  EXPECT_EQ(runtime->frameRate(), 0);

  pressPause();
  EXPECT_FALSE(g.gameIsPaused);
  EXPECT_TRUE(loopOn());
  EXPECT_EQ(g.pauseGameButton->currentFrame(), 1);
  EXPECT_FALSE(g.pauseText->visible());
  EXPECT_FALSE(g.pauseBackground->visible());
  EXPECT_EQ(runtime->frameRate(), g.duskFrameRate);
  steps(5);
  EXPECT_GT(g.scoreCount, score);
}

TEST_F(Pause, TheThemeStopsAtItsPlaceAndComesBackFromThereAtTheRunVolumeAndTheGallopStops) {
  toRun();
  Game& g = *game;
  steps(50);
  ASSERT_TRUE(g.chan_theme.valid());
  ASSERT_TRUE(g.chan_gallop_death.valid());
  const double at = g.chan_theme.positionMs();
  ASSERT_GT(at, 1000);

  pressPause();
  EXPECT_FALSE(g.chan_theme.valid());
  EXPECT_NEAR(g.pos_mainThemePosition, at, 1);
  EXPECT_TRUE(g.chan_gallop_death.empty());
  steps(84);  // three seconds pass in the pause
  EXPECT_FALSE(g.chan_theme.valid());

  g.vol_themeVolume = 0.8;  // whatever the run's volume is at the time
  pressPause();
  ASSERT_TRUE(g.chan_theme.valid());
  EXPECT_NEAR(g.chan_theme.positionMs(), at, 1);
  EXPECT_FLOAT_EQ(g.chan_theme.volume(), 0.8f);
  // It still restarts itself from the beginning when it ends.
  steps(int((60000 - at) / 1000 * 28) + 10);
  ASSERT_TRUE(g.chan_theme.valid());
  EXPECT_LT(g.chan_theme.positionMs(), 1000);
}

TEST_F(Pause, APauseIsRefusedInSlowMotionAndOutsideARun) {
  toShell(desktopDev());
  game->pauseTheGameCallFunction();
  tapKey(keys::Escape);
  runtime->deliver(InputEvent{InputEvent::Kind::FocusLost});
  EXPECT_FALSE(game->gameIsPaused);
  EXPECT_EQ(runtime->frameRate(), game->duskFrameRate);

  clickCentre(*game->howToBeginGame);
  game->activateSlowMotion();
  game->pauseTheGameCallFunction();
  EXPECT_FALSE(game->gameIsPaused);
  EXPECT_FALSE(loopOn());
}

TEST_F(Pause, EscapeTogglesThePauseOnTheDesktop) {
  toRun();
  tapKey(keys::Escape);
  EXPECT_TRUE(game->gameIsPaused);
  tapKey(keys::Escape);
  EXPECT_FALSE(game->gameIsPaused);
  EXPECT_TRUE(loopOn());
}

TEST_F(Pause, LosingTheFocusPausesARunAndNeverResumesIt) {
  toRun();
  runtime->deliver(InputEvent{InputEvent::Kind::FocusLost});
  EXPECT_TRUE(game->gameIsPaused);
  runtime->deliver(InputEvent{InputEvent::Kind::FocusLost});
  EXPECT_TRUE(game->gameIsPaused);
  game->pauseIfInRun();
  EXPECT_TRUE(game->gameIsPaused);
  EXPECT_FALSE(loopOn());
}

TEST_F(Pause, FocusLostInTheSlowMotionPausesAsItEnds) {
  toRun();
  game->activateSlowMotion();
  runtime->deliver(InputEvent{InputEvent::Kind::FocusLost});
  EXPECT_FALSE(game->gameIsPaused);
  ASSERT_TRUE(stepUntil([&] { return !game->slowMotion; }, 200));
  EXPECT_TRUE(game->gameIsPaused);
  EXPECT_FALSE(loopOn());
}

TEST_F(Pause, APhoneRunUnderItsBannerShowsTheButtonWhenTheFocusGoes) {
  toShell(androidDev(), /*phoneAdverts=*/true);
  clickCentre(*game->howToBeginGame);
  ASSERT_FALSE(game->gameOver);
  ASSERT_FALSE(game->pauseGameButton->visible());  // hidden until the first kill
  runtime->deliver(InputEvent{InputEvent::Kind::FocusLost});
  EXPECT_TRUE(game->gameIsPaused);
  EXPECT_TRUE(game->pauseGameButton->visible());
}

// The calibration is offered on the phones only, once the dragon form is owned; its handlers
// come and go with the pause.
TEST_F(Pause, ThePauseScreenOffersTheCalibrationOnPhonesWithTheDragonForm) {
  struct Case {
    BuildConfig config;
    bool dragon;
    bool shown;
  };
  for (const Case& c : {Case{androidDev(), true, true}, Case{androidDev(), false, false},
                        Case{desktopDev(), true, false}}) {
    SCOPED_TRACE(std::string(c.config.variant == BuildConfig::Variant::Android ? "android" : "desktop") +
                 (c.dragon ? " with the dragon" : " without"));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    seedSave({{"powerUp1", std::string("bought")}});
    if (c.dragon) seedSave({{"powerUp2", std::string("bought")}});
    toRun(c.config);
    game->pauseTheGameCallFunction();
    EXPECT_EQ(game->calibratePause->visible(), c.shown);
    EXPECT_EQ(game->calibratePause->currentFrame(), 1);
    EXPECT_TRUE(game->calibratePause->hasListener(PointerEventType::Release, "openCalibrateScreen"));
    game->pauseTheGameCallFunction();
    EXPECT_FALSE(game->calibratePause->visible());
    EXPECT_FALSE(game->calibratePause->hasListener(PointerEventType::Release, "openCalibrateScreen"));
    game.reset();
    backend.reset();
    runtime.reset();
  }
}

// Closing the program in a run, paused or not, leaves the record as the last game over wrote it.
TEST_F(Pause, ClosingMidRunLosesNothingAndAddsNothing) {
  toRun();
  const std::filesystem::path file = game->DuskSaveState->path();
  game->scoreCount = 1234;
  game->doTheGameOver("_ban_default");
  throughResults();
  ASSERT_TRUE(stepUntil([&] { return game->shellBackGround->visible() && !loopOn(); }, 400));
  const std::string atGameOver = bytesOf(file);

  clickCentre(*game->retryButton);
  ASSERT_FALSE(game->gameOver);
  steps(20);
  game->scoreCount = 99999;
  pressPause();
  ASSERT_TRUE(game->gameIsPaused);
  game.reset();
  backend.reset();
  runtime.reset();
  EXPECT_EQ(bytesOf(file), atGameOver);

  toShell(desktopDev());
  EXPECT_EQ(game->saveNumber("topScore").value_or(-1), 1234);
}

}  // namespace
}  // namespace dusk::testing
