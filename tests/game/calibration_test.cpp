// The tilt calibration screen: opened from the pause screen or the dragon form's tooltip, it
// keeps the tilt held at the save for the flight to steer from.

#include "game/core/display_moves.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

class Calibration : public GameFixture {
 protected:
  void toShellWithDragon() {
    seedSave({{"firstStartUp", std::string("false")},
              {"powerUp1", std::string("bought")},
              {"powerUp2", std::string("bought")}});
    toShell(androidDev());
  }
  void press(Clip& c, PointerEventType type) {
    const Rect r = c.boundsIn();
    const float x = r.x + r.w / 2, y = r.y + r.h / 2;
    if (type == PointerEventType::Press)
      runtime->deliver(InputEvent{InputEvent::Kind::Press, 0, x, y, 0});
    else
      runtime->deliver(InputEvent{InputEvent::Kind::Release, 0, x, y, 0});
  }
  bool saveHandlers(bool on) {
    for (auto [type, name] : {std::pair{PointerEventType::Release, "saveCalibrationCall"},
                              std::pair{PointerEventType::Press, "saveCalibrationCallInterfaceButton"},
                              std::pair{PointerEventType::Over, "saveCalibrationMouseOver"},
                              std::pair{PointerEventType::Out, "saveCalibrationMouseOut"}})
      if (game->saveCalibrationButton->hasListener(type, name) != on) return false;
    return true;
  }
};

TEST_F(Calibration, FromThePauseScreenTheSavedTiltIsTheOneHeldAtTheRelease) {
  toShellWithDragon();
  Game& g = *game;
  const Rect begin = g.howToBeginGame->boundsIn();
  pressAt(begin.x + begin.w / 2, begin.y + begin.h / 2);
  ASSERT_FALSE(g.gameOver);
  steps(5);
  g.pauseTheGameCallFunction();
  ASSERT_TRUE(g.calibratePause->visible());
  EXPECT_EQ(runtime->frameRate(), 0);

  press(*g.calibratePause, PointerEventType::Press);
  EXPECT_EQ(g.calibratePause->currentFrame(), 2);
  press(*g.calibratePause, PointerEventType::Release);
  ASSERT_NE(g.calibrateScreen->parent(), nullptr);
  EXPECT_TRUE(g.calibrateScreen->visible());
  EXPECT_EQ(g.calibratePause->currentFrame(), 1);
  EXPECT_EQ(runtime->frameRate(), g.duskFrameRate);  // the screen answers at the full rate
  const Container& parent = *g.calibrateScreen->parent();
  EXPECT_EQ(parent.getChildIndex(*g.calibrateScreen), parent.numChildren() - 1);
  EXPECT_TRUE(saveHandlers(true));

  // The readings go on arriving; the last before the release counts.
  g.updateAccelerometer({0.2, 0.1, -0.2});
  steps(3);
  g.updateAccelerometer({0.2, 0.35, -0.8});
  press(*g.saveCalibrationButton, PointerEventType::Press);
  EXPECT_EQ(g.saveCalibrationButton->currentFrame(), 2);
  press(*g.saveCalibrationButton, PointerEventType::Release);
  EXPECT_DOUBLE_EQ(g.accelerometerOffSet, 0.35);
  EXPECT_DOUBLE_EQ(g.tempFlight, -0.8);
  EXPECT_EQ(g.saveCalibrationButton->currentFrame(), 1);
  EXPECT_EQ(g.calibrateScreen->parent(), nullptr);
  EXPECT_FALSE(g.calibrateScreen->visible());
  EXPECT_TRUE(saveHandlers(false));
  // Back on the pause screen the run is frozen again, until it resumes.
  EXPECT_TRUE(g.gameIsPaused);
  EXPECT_EQ(runtime->frameRate(), 0);
  g.pauseTheGameCallFunction();
  EXPECT_EQ(runtime->frameRate(), g.duskFrameRate);

  // Flying in the pose held at the save gives no climb or descent from the tilt.
  g.deathIsFlying = true;
  for (double z : {-0.8, 0.8}) {
    g.tempFlight = z;
    g.updateAccelerometer({0.2, 0.35, z});
    EXPECT_DOUBLE_EQ(g.flightDirection, 0) << z;
    g.updateAccelerometer({0.2, 0.6, z});
    EXPECT_NE(g.flightDirection, 0) << z;
  }
}

TEST_F(Calibration, FromTheTooltipItsOwnButtonShowsThePressAndTheRunStartTakesTheScreenOff) {
  toShellWithDragon();
  Game& g = *game;
  PointerEvent e;
  g.openCalibrateScreenInterfaceButton(e);
  EXPECT_EQ(g.calibrateButton->currentFrame(), 2);
  g.openCalibrateScreen(e);
  EXPECT_EQ(g.calibrateButton->currentFrame(), 1);
  ASSERT_NE(g.calibrateScreen->parent(), nullptr);
  g.hideMenu();
  EXPECT_EQ(g.calibrateScreen->parent(), nullptr);
}

}  // namespace
}  // namespace dusk::testing
