// The dragon form: taking it, steering it by keys and by tilt, and the three ways it ends.

#include <cmath>
#include <vector>

#include "art/rider/rider_art.h"
#include "game_fixture.h"
#include "sound/sound_bank.h"

namespace dusk::testing {
namespace {

constexpr float kGroundY = 400;
constexpr float kStandY = kGroundY - 77;
constexpr float kHigh = 200;  // well above the ground line, well below the top limit

// The rider high above a long rock platform with the dragon form bought; the per-frame steps
// are driven by hand so each rule is seen on its own.
class Flight : public GameFixture {
 protected:
  void boot(BuildConfig config, bool power = true, bool withSounds = false) {
    if (power)
      seedSave({{"powerUp1", StoreValue("bought")}, {"powerUp2", StoreValue("bought")},
                {"powerUp3", StoreValue("bought")}, {"powerUp4", StoreValue("bought")}});
    RuntimeOptions options;
    options.saveFolder = folder_;
    runtime = std::make_unique<Runtime>(options);
    runtime->accelerometer().setSupported(true);
    art::buildRiderArt(runtime->library());
    art::buildStageLayout(runtime->library());
    static const sound::SoundBank kBank;
    game = std::make_unique<Game>(*runtime, config, GameSettings{}, withSounds ? &kBank : nullptr);
    backend = std::make_unique<HeadlessBackend>(*runtime);
    game->boot();
    ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
    layLongPlatform(kGroundY);
    horse().setVisible(true);
    horse().setX(60);
    horse().setY(kHigh);
    horse().gotoAndPlay("_high");
  }
  Clip& horse() { return *game->deathHorse; }
  void takeForm() {
    game->activateFlight();
    ASSERT_TRUE(game->deathIsFlying);
  }
  // One frame of the rider's steps, in the frame loop's order.
  void frame() {
    game->flightControl();
    game->groundContactAndGravity();
    game->leapStep();
  }
  void key(int code, bool down) {
    if (down)
      game->keyPressCall({KeyEventType::Down, code});
    else
      game->keyPressRelease({KeyEventType::Up, code});
  }
  // The change of y (down positive) made by this frame's steering.
  double steer() {
    const double before = horse().y();
    game->flightControl();
    return horse().y() - before;
  }
};

// Desktop: W and S per frame, with the build-up growing while held, kept after a release and
// reset by the other key; the first frame after a reversal still goes by the old build-up.
TEST_F(Flight, DesktopKeysBuildUpAndKeepTheirAccelerationPerFrame) {
  boot(desktopDev());
  takeForm();
  struct Step {
    int key;    // 0: no key event this frame
    bool down;
    double dy;  // this frame's move, down positive
    double accel;
  };
  const Step script[] = {
      {keys::W, true, (-1 - 0.03) * 3.5, -0.03},
      {0, false, (-1.03 - 0.06) * 3.5, -0.06},
      {keys::W, false, 0, -0.06},  // released: no move, the build-up stays
      {0, false, 0, -0.06},
      {keys::W, true, (-1.06 - 0.09) * 3.5, -0.09},
      {keys::S, true, (-0.09 + 1 + 0.03) * 3.5, 0.03},  // S drops the climb's build-up
      {0, false, (1.03 + 0.06) * 3.5, 0.06},
  };
  for (size_t i = 0; i < std::size(script); ++i) {
    const Step& s = script[i];
    if (s.key) key(s.key, s.down);
    EXPECT_NEAR(steer(), s.dy, 1e-4) << "frame " << i;
    EXPECT_NEAR(game->accelFlightDirection, s.accel, 1e-9) << "frame " << i;
  }
}

TEST_F(Flight, HoldingWClimbsFasterWithoutLimitAndStopsAtTheTop) {
  boot(desktopDev());
  takeForm();
  horse().setY(5000);  // room for a long climb
  key(keys::W, true);
  double dy = 0;
  for (int i = 0; i < 100; ++i) dy = steer();
  EXPECT_NEAR(dy, (-1.7 - 3) * 3.5, 1e-3);
  // Above the top limit an upward move is skipped; the one that crosses it is made in full.
  horse().setY(20);
  EXPECT_LT(steer(), -16);
  EXPECT_LT(horse().y(), game->deathHorseUpBoundry);
  const double atTop = horse().y();
  steer();
  EXPECT_EQ(horse().y(), atTop);
  key(keys::S, true);
  EXPECT_GT(steer() + 0, -6.0);  // sinking is never held back by the top
}

// Sideways: D and A shift the offset with the drag, within the bounds, and not on a jousting
// platform before its knight falls; the bound test leaves out the build-up.
TEST_F(Flight, SidewaysSteeringShiftsTheOffsetWithinItsBounds) {
  boot(desktopDev());
  takeForm();
  key(keys::D, true);
  steer();
  EXPECT_NEAR(game->deathTiltsForwardModifier, 10 + 5.5 + 0.03 - 0.5, 1e-9);
  game->deathTiltsForwardModifier = 212;
  steer();  // 212 + 5.53 < 215 fails: set to the bound
  EXPECT_DOUBLE_EQ(game->deathTiltsForwardModifier, 215);
  key(keys::D, false);
  key(keys::A, true);
  game->deathTiltsForwardModifier = -20;
  steer();
  // The input still holds D's build-up of two frames; the build-up itself starts again.
  EXPECT_NEAR(game->deathTiltsForwardModifier, -20 + (-5.5 + 0.06) - 0.03 + 0.5, 1e-9);
  EXPECT_NEAR(game->accelDeathTiltsForwardFlying, -0.03, 1e-12);
  steer();
  steer();
  EXPECT_DOUBLE_EQ(game->deathTiltsForwardModifier, -30);
}

// Tilt readings: stored always, steering only in flight, the calibrated pose holding the
// height, and each build's gains.
TEST_F(Flight, TiltReadingsSteerByTheDifferenceFromTheCalibratedPose) {
  struct Case {
    BuildConfig config;
    double offset, temp;  // the calibration
    AccelerometerReading r;
    double direction, side;
  };
  const BuildConfig ios{BuildConfig::Variant::Ios, true};
  const Case cases[] = {
      {androidDev(), 0.5, -0.8, {0.1, 0.5, -0.8}, 0, -6},      // the calibrated pose
      {androidDev(), 0.5, -0.8, {0.1, 0.7, -0.7}, -1.8, -12},  // held steep: stronger sideways
      {androidDev(), 0, 0, {-0.05, 0.2, 0.1}, (0.2 - 0.1) * 6, 3},
      {ios, 0, 0, {0.1, 0.2, 0.1}, (0.2 - 0.1) * 3.8, -5},
      {ios, 0.3, 0.2, {0, 0.3, -0.2}, (-0.3 + 0.3 + 0.4) * 3.8, 0},
  };
  for (const Case& c : cases) {
    boot(c.config);
    game->accelerometerOffSet = c.offset;
    game->tempFlight = c.temp;
    runtime->accelerometer().deliver(c.r);  // not yet flying: only the readings are kept
    EXPECT_DOUBLE_EQ(game->registeredAcellY, c.r.y);
    EXPECT_DOUBLE_EQ(game->registeredAcellZ, c.r.z);
    EXPECT_EQ(game->flightDirection, 0);
    takeForm();
    runtime->accelerometer().deliver(c.r);
    EXPECT_NEAR(game->flightDirection, c.direction, 1e-9) << c.r.y << " " << c.r.z;
    EXPECT_NEAR(game->flyingTiltModifierStrength, c.side, 1e-9);
    EXPECT_DOUBLE_EQ(game->tempX, c.side);
    game.reset();
    backend.reset();
    runtime.reset();
  }
}

// Android: a climb is unlimited at twice the input, a dive limited to 4 x 3, and nothing builds up.
TEST_F(Flight, AndroidClimbsUnlimitedAndDivesLimited) {
  boot(androidDev());
  takeForm();
  horse().setY(3000);
  game->flightDirection = -10;
  EXPECT_NEAR(steer(), -20, 1e-3);
  game->flightDirection = 10;
  EXPECT_NEAR(steer(), 12, 1e-3);
  game->flyingTiltModifierStrength = 0.9;  // inside the wider dead zone
  const double m = game->deathTiltsForwardModifier;
  steer();
  EXPECT_EQ(game->deathTiltsForwardModifier, m);
  EXPECT_EQ(game->accelFlightDirection, 0);
}

TEST_F(Flight, WithoutThePowerTheSecondPressInTheAirDoesNothing) {
  boot(desktopDev(), false);
  game->deathIsGrounded = false;
  key(keys::Space, true);
  EXPECT_FALSE(game->deathIsFlying);
  EXPECT_NE(horse().currentLabel(), "_morphin");
}

// By choice: the jump key in the air takes the form, the next press leaves it; the fall starts
// from rest and the landing is remembered only on the ground. Re-taking the form keeps the
// steering input and the build-up.
TEST_F(Flight, AJumpPressTakesAndLeavesTheForm) {
  boot(desktopDev());
  game->deathIsGrounded = false;
  key(keys::Space, true);
  ASSERT_TRUE(game->deathIsFlying);
  EXPECT_EQ(horse().currentLabel(), "_morphin");
  EXPECT_FALSE(game->deathTouchesGroundAfterFlightCancel);
  key(keys::D, true);
  for (int i = 0; i < 4; ++i) frame();
  const double builtUp = game->accelDeathTiltsForwardFlying;
  key(keys::Space, true);  // held: nothing until released
  EXPECT_TRUE(game->deathIsFlying);
  key(keys::Space, false);
  game->multipleKill = 2;
  key(keys::Space, true);
  EXPECT_FALSE(game->deathIsFlying);
  EXPECT_EQ(horse().currentLabel(), "_morphout");
  EXPECT_EQ(game->gravityPull, 0);
  EXPECT_EQ(game->multipleKill, 0u);
  frame();
  EXPECT_FALSE(game->deathTouchesGroundAfterFlightCancel);
  for (int i = 0; i < 60 && !game->deathIsGrounded; ++i) frame();
  EXPECT_TRUE(game->deathIsGrounded);
  EXPECT_TRUE(game->deathTouchesGroundAfterFlightCancel);
  game->deathIsGrounded = false;
  takeForm();
  EXPECT_DOUBLE_EQ(game->flyingTiltModifierStrength, 5.5);
  EXPECT_DOUBLE_EQ(game->accelDeathTiltsForwardFlying, builtUp);
}

// Touch-down: sinking into the band just above the ground line lands the dragon as the horse in
// the same frame; below it, the platform's side is struck and the run ends by the fall.
TEST_F(Flight, FlyingDownLandsAndStrikingASideFalls) {
  boot(desktopDev());
  takeForm();
  horse().setY(kStandY + 5);  // above the ground line: still flying
  frame();
  EXPECT_TRUE(game->deathIsFlying);
  horse().setY(kStandY + 15);
  frame();
  EXPECT_FALSE(game->deathIsFlying);
  EXPECT_EQ(horse().currentLabel(), "_morphout_ground");
  EXPECT_TRUE(game->deathIsGrounded);
  EXPECT_TRUE(game->deathTouchesGroundAfterFlightCancel);
  EXPECT_FLOAT_EQ(horse().y(), kStandY);

  game->deathIsGrounded = false;
  horse().gotoAndPlay("_high");
  takeForm();
  horse().setY(kStandY + 40);
  frame();
  EXPECT_FALSE(game->deathIsFlying);
  EXPECT_TRUE(game->deathHorseBumpingPlatform);
  EXPECT_EQ(horse().currentLabel(), "_ban_flight_fall");
  EXPECT_FALSE(game->deathTouchesGroundAfterFlightCancel);
  for (int i = 0; i < 200 && !game->gameOver; ++i) frame();
  EXPECT_TRUE(game->gameOver);
}

// In a real run: the drop-down attack is armed from leaving the form until the rider stands on
// the ground again, and never by a plain leap after that.
TEST_F(Flight, TheDropDownAttackIsArmedFromLeavingTheFormUntilTheGround) {
  boot(desktopDev());
  game->gameOver = true;
  game->beginFreshRun();
  Clip& dropdown = *game->deathHorse->childByName("dropdownAttack")->asClip();
  ASSERT_TRUE(stepUntil([&] { return game->deathIsGrounded; }, 200));
  ASSERT_TRUE(stepUntil([&] { return game->deathHorse->currentLabel() == "_run"; }, 200));
  tapKey(keys::Space);
  steps(4);
  tapKey(keys::Space);
  ASSERT_TRUE(game->deathIsFlying);
  steps(6);
  EXPECT_FALSE(dropdown.visible());
  tapKey(keys::Space);
  ASSERT_FALSE(game->deathIsFlying);
  steps(1);
  EXPECT_TRUE(dropdown.visible());
  ASSERT_TRUE(stepUntil([&] { return game->deathIsGrounded; }, 200));
  EXPECT_TRUE(game->deathTouchesGroundAfterFlightCancel);
  ASSERT_TRUE(stepUntil([&] { return !dropdown.visible(); }, 100));
  tapKey(keys::Space);  // a plain leap and its fall
  for (int i = 0; i < 40 && !game->gameOver; ++i) {
    steps(1);
    EXPECT_FALSE(dropdown.visible()) << "frame " << i;
  }
}

// The sounds: the form's sound on taking and leaving it, one wing beat at a time, a fresh pick
// only once the last has ended, and a bump on foot silent.
TEST_F(Flight, WingBeatsFollowEachOtherWithoutOverlap) {
  boot(desktopDev(), true, true);
  game->cancelFlight("noAnimation");  // on foot
  EXPECT_FALSE(game->chan_dragonForm.valid());
  takeForm();
  EXPECT_TRUE(game->chan_dragonForm.valid());
  EXPECT_TRUE(game->chan_deathFlight.valid());
  int beats = 1;
  for (int i = 0; i < 28 * 10; ++i) {
    steps(1);  // the clock moves on; no run loop is on, so steer by hand
    const bool due = game->mustRestartDeathFlyingSound;
    const bool playing = game->chan_deathFlight.valid();
    EXPECT_NE(due, playing) << "frame " << i;  // due exactly when the last beat has ended
    game->flightControl();
    EXPECT_TRUE(game->chan_deathFlight.valid());
    EXPECT_FALSE(game->mustRestartDeathFlyingSound);
    beats += due;
  }
  EXPECT_GT(beats, 2);
  game->cancelFlight("_morphout");
  EXPECT_TRUE(game->chan_dragonForm.valid());
}

}  // namespace
}  // namespace dusk::testing
