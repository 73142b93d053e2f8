#pragma once
// The Game: one object that owns every field, stage object, pool and timer of the program, and
// whose member functions are all of its operations. Its top-level timeline ("DusklopeMain") has
// three frames whose scripts are the start-up.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "art/foes/foe_kinds.h"
#include "game/audio/audio_state.h"
#include "game/core/control_table.h"
#include "game/core/core_state.h"
#include "game/core/death_causes.h"
#include "game/core/game_settings.h"
#include "game/core/owned_frame_scripts.h"
#include "game/core/owned_subscriptions.h"
#include "game/core/program_state.h"
#include "game/core/run_state.h"
#include "game/core/stage_objects.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/spawn_state.h"
#include "game/rider/rider_state.h"
#include "game/shell/shell_state.h"
#include "game/world/world_state.h"
#include "platform/runtime.h"
#include "sound/sound_bank.h"

namespace dusk {

struct GroundSlot;

struct BuildConfig {
  enum class Variant { Desktop, Android, Ios };
  Variant variant = Variant::Desktop;
  bool developer = false;
};

// Names of the symbols the game instantiates.
namespace symbols {
constexpr std::string_view main = "DusklopeMain";
constexpr std::string_view landScape = "landScapeLIB";
constexpr std::string_view backgroundMountain = "landscapeBackgroundMountainLIB";
constexpr std::string_view mountainAccessory = "landScapeMountainAccessoryLIB";
constexpr std::string_view bigCave = "bigCaveLIB";
constexpr std::string_view mortality = "mortalityLIB";
}  // namespace symbols

// The names the pooled clips carry, prefix and index ("landScape0" .. "enemy14"), so tools can
// tell them apart; `count` is how many start-up makes of each.
struct PoolName {
  std::string_view prefix;
  uint32_t count;
};
namespace pools {
constexpr PoolName landScape{"landScape", 3};
constexpr PoolName backgroundMountain{"backgroundMountain", 3};
constexpr PoolName bigCave{"bigCave", 3};
constexpr PoolName enemy{"enemy", 15};  // five for each of the three platforms
constexpr PoolName all[] = {landScape, backgroundMountain, bigCave, enemy};
}  // namespace pools

// The box in the map-and-powers window that says progress is not being kept, made only when
// it is due (tellProgressNotKept).
constexpr std::string_view kProgressNoticePath = "mapAndPowersMenu.progressNotice";

class Game : public BuildFlags,
             public TuningValues,
             public StartupState,
             public ProgramFields,
             public CoreTimers,
             public AudioState,
             public WorldPools,
             public EnemyPoolState,
             public SpawnDirectorState,
             public PlatformPlacementState,
             public StageObjects,
             public RiderState,
             public RunFields,
             public ShellState {
 public:
  // The library must already hold the symbols (dusk::art::buildSymbolLibrary); the game looks
  // them up by name and reports any that are missing.
  // `sounds` is the synthesized bank (built once by the program and shared); without it every
  // sound is a quiet stand-in, which is what most tests want.
  Game(Runtime& runtime, BuildConfig config, GameSettings settings = {},
       const sound::SoundBank* sounds = nullptr);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Puts the top-level timeline on the stage; its first frame runs.
  void boot();
  Clip& root() { return *mainClip_; }
  Runtime& runtime() { return runtime_; }
  const BuildConfig& config() const { return config_; }

  // Field registry: every field of every state struct, by its name.
  template <class V>
  void visitFields(V&& v) {
    BuildFlags::visitFields(v);
    TuningValues::visitFields(v);
    StartupState::visitFields(v);
    ProgramFields::visitFields(v);
    CoreTimers::visitFields(v);
    AudioState::visitFields(v);
    WorldPools::visitFields(v);
    EnemyPoolState::visitFields(v);
    SpawnDirectorState::visitFields(v);
    PlatformPlacementState::visitFields(v);
    StageObjects::visitFields(v);
    RiderState::visitFields(v);
    RunFields::visitFields(v);
    ShellState::visitFields(v);
  }
  // The field as a JSON value (numbers, true/false, quoted texts; objects for timers, sounds,
  // channels and clips); nullopt for an unknown name.
  // The pooled enemies are read by their names too: "enemy3" gives its label, frame, visibility,
  // position and record fields as one object, "enemy3.enemyHit" one field.
  std::optional<std::string> fieldAsText(std::string_view name) const;
  std::optional<std::string> enemyAsText(std::string_view name) const;
  bool hasField(std::string_view name) const;
  std::vector<std::string> fieldNames() const;

  // Start-up frames and the intro.
  void firstFrame();
  void secondFrame();
  void thirdFrame();
  void startCinematic();
  void nextCinematic(PointerEvent& e);
  void quitCinematicAndPlay();
  void gameInitialSetup();
  void loadGamerProfile();
  void onBannerActionBegin();
  void setInterfaceDepth();
  void setWorldDepth();

  // Tuning and defaults (third frame).
  void setTuningValues();
  void setProgramDefaults();
  void createTimers();
  void setPowerCosts();
  // Fills the sound fields of the sound table from the bank: the ambience (second frame) or the
  // rest (createSoundBank, third frame).
  void fillSounds(bool ambience);
  void createSoundBank();
  // Plays a sound of the sound table on its group's channel, which keeps it, at the group's
  // volume or the one given, from its start or `startMs` into it.
  ChannelRef playSound(Sound Game::*sound, int loops = 0);
  ChannelRef playSound(Sound Game::*sound, int loops, double volume, double startMs = 0);
  // The same on one of the group's channels, for a group with two (the bats' wings); a channel
  // that is not the sound's plays nothing.
  ChannelRef playSoundOn(ChannelRef Game::*channel, Sound Game::*sound, int loops = 0);
  void setFlightFields();
  // The controls of the control table: the rows wired at start-up, those of the desktop
  // release, and (menuHandlers) the menu's own, put on and taken off with it.
  void wireControls();
  void wireDesktopControls();
  // Only the rows of `object` when one is given.
  void bindControlNamed(std::string_view handler, bool attach, Clip* Game::*object = nullptr);
  void buildPools();
  void measureEnemyFrames();
  void initializeDeathsEnemiesVariables(EnemyRecord& enemy);
  void attachBounceCycle();
  void adjustBatScorePowerUp();

  // Save record.
  void firstStartInitialisation();
  // Before the first-start rule replaces values a record holds: a copy of it is kept, and told.
  void keepRecordBeforeFirstStart();
  StoreValue saveValue(std::string_view key) const;
  // A text compared with a text: absent keys and other types equal nothing.
  bool saveTextIs(std::string_view key, std::string_view text) const;
  bool saveIsTrue(std::string_view key) const;  // a real boolean true
  std::optional<double> saveNumber(std::string_view key) const;
  bool powerBought(int power) const;
  void flushSave();
  // Says to the player, in one short line, that progress is not being kept and why ("" when it
  // is kept again): in the shell's status box, and at the top of the powers window whenever it
  // is open. Any cause may call it: the save's store does whenever its reason changes.
  void tellProgressNotKept(std::string_view line);

  // Sound: the theme, the run's own sounds and the two toggles.
  void playGameTheme();
  void loopMusic();
  void stopGallopLoop();
  void stopRunSoundChannels();
  // Ends of the looping flight sounds: each only marks what the frame loop starts next.
  void restartFlyingSound();
  void restartKnightFlyingSound();
  void turnOffBatFlight();
  void turnOffBatFlight2();
  void toggleSounds();
  void toggleMusic();

  // World: ground platforms, background pieces, camera follow and the background layers.
  void createPlatforms();
  double getFlightBoundries() const;
  void verticalCameraFollow();
  void scrollBackgroundLayers();
  void recycleBackgroundLayers();
  void layOutFirstPlatforms(bool tutorial);
  void placeBackgroundAtRunStart();
  void recyclePlatform(uint32_t index);
  void dressBackgroundPiece(uint32_t index);

  // Run lifecycle: run start, frame loop, game over and the return to the shell.
  void resetRunState();
  void runGameLoop();
  // The frame loop registered and taken off, as a run starts, pauses, slows or ends.
  void startFrameLoop();
  void stopFrameLoop();
  // A slow motion still under way when a run starts ends at once, so its timers cannot drift
  // the new run's rider or, when they run out, set the new run's sky going.
  void cancelSlowMotion();
  void scrollWorld();
  void deathOnHoleGameOver();
  void activateSlowMotion();
  void showFader();
  static constexpr int kFaderHideFrame = 56;
  // Main menu.
  void showMenu();
  void hideMenu();
  void menuHandlers(bool attach);
  // The desktop's store buttons: live where their page is set, faded and inert where not.
  void sortOutStoreLinks();

  // Enemies (src/game/enemies/): placement, the spawn director, behaviour, kill resolution and
  // the pool's sweep. Each finds the enemy's kind by its label and calls that kind's rules.
  void createEnemies(uint32_t platformIndex);
  void placeJoustingKnight(PlatformSegment& segment);
  void startLightningWave(const PlatformSegment& segment);
  // A placement attempt that does not stand: the instance goes back to its defaults.
  void cancelAttempt(EnemyRecord& enemy);
  void activateOnGround(EnemyRecord& enemy, const GroundSlot& slot, bool snow, bool grass);
  // Whether the enemy stands on a bouncing-stone frame, landing frame and arc alike.
  bool isBouncingStone(const EnemyRecord& enemy) const;
  // The end of the last cloud's sound (its behaviour's).
  void lightningCloudLoop();
  // The spawn director: the kind to try in the next slot of ground platform `platformIndex`
  // (area "expansion1") or of a cave segment ("caveExpansion1"), left in decideEnemiesChoice.
  void decideEnemies(std::string_view area, uint32_t platformIndex);
  // A drawn tag after the limits of its platform and knight cycle: the tag, another, or
  // "noChoice".
  std::string_view limitedChoice(std::string_view drawn);
  void clearPreventSpawn();
  void emptySpawnLists();
  void enemyStep(uint32_t activeIndex);
  void enemyHazards(uint32_t activeIndex);
  void lanceTest(uint32_t activeIndex);
  void takeLife(uint32_t activeIndex);
  void caveFloorTest();
  void checkBrokenCombo();
  // What an enemy that left the screen unhit means for the combo (scoring); called by the sweep.
  void specificComboBrakers(uint32_t activeIndex);
  // The common part of putting a resting enemy in play: shown, active, its body box hidden,
  // appended to the active list; `platform` is the ground platform it stands on, if any.
  void activateEnemy(EnemyRecord& enemy, std::optional<uint32_t> platform);
  std::optional<art::FoeKind> foeKindOf(const EnemyRecord& enemy) const;
  // The points of the kind's score field (its head-hit field when `critical`); 0 for none.
  uint32_t foeScore(art::FoeKind kind, bool critical = false) const;
  bool isDeathAtKnightPlatform();
  void joustingPlatformStep();
  void stopRollingRockSound();
  void idleGoatSound();
  // The ends of a run: the cause's message and banish label (core/death_causes.h).
  void endRunBy(DeathCause cause);
  // Score and combo (src/game/progression/): a kill's points with its tag ("horseKnightCritical",
  // "flyingKnightCritical" or "null"), the combo broken with a second line, and whether an
  // enemy let past leaves the combo standing.
  void addScore(uint32_t points, std::string_view tag);
  void showStandingCombo();
  void brakeCombo(std::string_view text);
  bool passingKeepsCombo(const EnemyRecord& enemy) const;
  void attachScoreTimelines();
  // Currency and the run's results (src/game/progression/): the balance as the rules may use it,
  // the run's shards booked at game over, and the results panel's count.
  uint32_t currencyBalance() const;
  void bookRunCurrency();
  void skipCurrency(PointerEvent& e);
  void currencyBack(PointerEvent& e);
  void checkSavedProgress();
  // The powers window (src/game/shell/): its price list, the chosen power, the icons, the
  // purchase and the window's cancel (shared with the map view).
  uint32_t powerCost(int power) const;
  int selectedPowerNumber() const;  // 0 when none is chosen
  Clip* powerIcon(int power) const;
  void showPowersMenu(PointerEvent& e);
  void sortOutPowersAccess();
  void powerSelect(PointerEvent& e);
  void unlockPower(PointerEvent& e);
  void unlockerFrame(int frame);
  void unlockPowerInterfaceButton(PointerEvent& e);
  void unlockPowerMouseOver(PointerEvent& e);
  void unlockPowerMouseOut(PointerEvent& e);
  void showPowerMouseOverFrame(PointerEvent& e);
  void hidePowerMouseOverFrame(PointerEvent& e);
  void cancelMapAndPowersMenu(PointerEvent& e);
  // The map view (src/game/shell/map_view.cpp): whether stage 1..3 may be played, the window's
  // map, the chosen location's tooltip and play button, and the tutorial switch.
  bool stageUnlocked(int stage) const;
  void showMapMenu(PointerEvent& e);
  void mapLocationSelect(PointerEvent& e);
  void playLocationSelected(PointerEvent& e);
  void playUnlockerFrame(int frame);
  void playLocationSelectedInterfaceButton(PointerEvent& e);
  void playLocationSelectedMouseOver(PointerEvent& e);
  void playLocationSelectedMouseOut(PointerEvent& e);
  void toggleTutorial(PointerEvent& e);
  void showMapOverFrame(PointerEvent& e);
  void hideMapOverFrame(PointerEvent& e);
  // The results panel's button `back` (a child of `currencyGained`), found with the stage objects.
  Clip* currencyBackButton = nullptr;
  Clip* multiKillArt() const;
  void showMultiKill(int artFrame);
  // Trials and medals (src/game/progression/). Both answer whether they were won just now.
  void scoreTrials();
  bool completeTrial(bool& done, uint32_t trial, Clip* marker);
  bool awardMedal(Clip* medal, uint32_t banner);
  bool allTrialsDone() const;
  // The medal clips "achieve1" .. "achieve9", and their frames written under the keys of the
  // same names (not flushed).
  std::array<Clip*, 9> medalClips() const;
  void writeMedalsToSave();
  // The notification of trial n (1..7) or medal n - 7 (8..16); dropped while one plays.
  void showTrialComplete(uint32_t n);
  void showTrialMessage(PointerEvent& e);
  void considerPortalMedal();
  // The info window (src/game/shell/info_window.cpp): its tabs, their hover frames, the open
  // and close toggle and the slide's frame handler.
  void showTrialsSetUp(PointerEvent& e);
  void showPlayTipsSetUp(PointerEvent& e);
  void showCreditsSetUp(PointerEvent& e);
  void showTrialsMouseOver(PointerEvent& e);
  void showTrialsMouseOut(PointerEvent& e);
  void showPlayTipsMouseOver(PointerEvent& e);
  void showPlayTipsMouseOut(PointerEvent& e);
  void showCreditsMouseOver(PointerEvent& e);
  void showCreditsMouseOut(PointerEvent& e);
  void showTrialsAndCredits();
  void slideTrial();
  void startTrialSlide();
  // Caves (src/game/world/caves.cpp, cave_status.cpp): the start tested after each platform
  // recycling, the pass that lays the segments of a cave one after another, the floor's runs and
  // pieces (piece "1", "2" or "3" of a segment), the cave status of each frame; and the filling
  // of a segment with its foes as it nears the view (src/game/enemies/placement_cave.cpp).
  void checkCaveStart(uint32_t recycledSegment);
  void runCavePass();
  void decideCaveGround();
  void setCaveGround(std::string_view piece, uint32_t segment);
  void applyCaveStatus();
  void createCaveEnemies(uint32_t caveIndex);

  // Called by the run lifecycle: the flight each frame, the results panel at game over.
  void flightControl();
  void currencyViewerSetup();
  // Rider: called by the frame loop and the run start.
  void groundContactAndGravity();
  void leapStep();
  void airborneForwardDrift();
  void attachDolls();
  void recoverNormalTiltForward(uint32_t divisor);
  void hideDeathSmoke();
  void pcJUmp();
  void pcJUmpRelease();
  void playJumpSounds();
  void startLeap(bool resetForwardDamping);
  // The frame scripts of the horse and shield clips (once, at construction).
  void attachRiderTimelines();
  // The run's start and end, the timers' and the input's handlers, and what the rider calls;
  // again, those of later features are empty until they land.
  void beginFreshRun();
  void doTheGameOver(std::string_view banishLabel);
  // The dragon form (rider/flight.cpp): one steering model for Android, one for the others.
  void activateFlight();
  void cancelFlight(std::string_view horseLabel);
  void steerFlightAndroid();
  void steerFlightGeneral();
  // The lance and the shield (rider/lance_and_shield.cpp). aimLanceAt answers whether the point
  // aims the lance (the input is not ignored).
  void deathsAttack();
  void deathBlocks();
  bool aimLanceAt(float x, float y);
  void shieldCountdown();
  void stepDeveloperFrameRate();
  void setupStage();
  // The pause (src/game/shell/pause.cpp): pauses a run in progress or resumes a paused one, as
  // the pause button, Escape and a controller's start button do; refused in slow motion and
  // outside a run.
  void pauseTheGameCallFunction();
  void pauseTHEGAME(PointerEvent& e);
  // Pauses the run in progress unless it is paused already, never resuming: for a window that
  // loses the focus or a controller unplugged. Asked during the slow motion, the pause comes
  // when the slow motion ends.
  void pauseIfInRun();
  // The theme stopped at its place by a pause, and started again from there.
  void holdGameTheme();
  void resumeGameTheme();
  // The reset panel (src/game/shell/reset_panel.cpp).
  void resetTheHiScore(PointerEvent& e);
  void resetTheAchievements(PointerEvent& e);
  void resetPanelChoice(PointerEvent& e);
  // The tilt calibration screen (src/game/shell/calibration.cpp).
  void openCalibrateScreen(PointerEvent& e);
  void openCalibrateScreenInterfaceButton(PointerEvent& e);
  void saveCalibrationCall(PointerEvent& e);
  void saveCalibration();
  void finishSlowMotion();
  void deathSlowMotionWalk();
  void goBackToShell();
  void showCurrency();
  void dieFromHole();
  void showCurrencyGained();
  void addCurrencyBackListener();
  void countFPS();
  void updateAccelerometer(const AccelerometerReading& r);
  void keyPressCall(const KeyEvent& e);
  void keyPressRelease(const KeyEvent& e);
  void clickToBeginGame(PointerEvent& e);
  void clickToJump(PointerEvent& e);
  void attackClick(PointerEvent& e);
  void attackClickPC(PointerEvent& e);
  void clickToBlock(PointerEvent& e);
  void releaseJump(PointerEvent& e);
  void clickToRetry(PointerEvent& e);
  void toggleSoundsCall(PointerEvent& e);
  void toggleMusicCall(PointerEvent& e);
  void toggleSoundsMouseOver(PointerEvent& e);
  void toggleSoundsMouseOut(PointerEvent& e);
  void toggleMusicMouseOver(PointerEvent& e);
  void toggleMusicMouseOut(PointerEvent& e);
  void buyIOS(PointerEvent& e);
  void buyAndroid(PointerEvent& e);
  void visitTarnel(PointerEvent& e);
  void quitFromLogo(PointerEvent& e);

  // Stage objects by name, searched below the top-level timeline (timeline children that are
  // not shown right now included). A missing name is reported once and answered by a stand-in.
  Clip& clipNamed(std::string_view name);
  TextField& textNamed(std::string_view name);
  void findStageObjects();

  // Start-up frames that have run (each runs once).
  std::array<bool, 3> startupFrameDone{};

 private:
  void bindControl(const ControlRow& row, bool attach);
  void wireControlRows(Wiring wiring);
  void listen(DisplayObject& obj, PointerEventType type, std::string_view key,
              void (Game::*handler)(PointerEvent&));
  std::unique_ptr<Clip> makeClip(std::string_view symbolName);
  void apply(const BuildConfig& config);
  void showLoadingCard();

  Runtime& runtime_;
  const sound::SoundBank* sounds_ = nullptr;
  BuildConfig config_;
  GameSettings settings_;
  Symbol missingSymbol_{"missing"};          // stands in for any missing symbol
  Symbol missingMain_{"DusklopeMain", 3};  // the top-level timeline when the layout is absent
  std::vector<std::unique_ptr<DisplayObject>> standIns_;
  const Symbol* mainSymbol_ = nullptr;
  Clip* mainClip_ = nullptr;  // the top-level timeline instance
  std::unique_ptr<Clip> mainTimeline_;
  static constexpr int kLogoHideFrame = 160;
  // The active-list entry whose turn it is in the frame's enemy walk (-1 outside it); the
  // sweep moves it back when it takes out an entry at or before it.
  int32_t enemyWalkAt_ = -1;
  // Every script this game puts on a shared symbol, and every handler it puts on the runtime;
  // they go with the game.
  OwnedFrameScripts frameScripts_;
  OwnedSubscriptions subscriptions_;
  // tellProgressNotKept's line, and its box in the powers window once one is due.
  std::string progressNotKept_;
  std::unique_ptr<Clip> progressNoticeBox_;
};

// An aim in degrees held to the lance's reach, -30 (up) to 50 (down).
double clampLanceAim(double degrees);

// The four flags for a build configuration.
BuildFlags buildFlagsFor(const BuildConfig& config);
// The host part of an address: after the first "://" up to the next "/"; "" without "://".
std::string hostOf(std::string_view url);

}  // namespace dusk
