#pragma once
// FoeFixture: a run with the rider standing on a long rock platform and the frame loop's enemy walk
// driven by hand: each frame the clips advance, then every entry of the active list takes its step,
// its hazards and the lance test, in list order. Foes are put in play by label where a test wants
// them.

#include <string_view>

#include "art/foes/foe_art.h"
#include "art/rider/rider_art.h"
#include "game_fixture.h"
#include "sound/sound_bank.h"

namespace dusk::testing {

// A run on the given build with the rider's own drawings (the lance's thrust frames, the
// shield's labels), the shield power owned if asked, and the real sound bank if given. With
// `foeArt_` set the foes are the game's own drawings too, hidden boxes and all, where the
// stand-ins' plain boxes would tell nothing about what can reach the rider.
class RiderRunFixture : public GameFixture {
 protected:
  void riderRun(BuildConfig config, bool shieldPower = false,
                const sound::SoundBank* bank = nullptr) {
    game.reset();
    backend.reset();
    // The foes' drawings take seconds to build: a test that plays many cases with them keeps
    // one runtime, and so one library, for a fresh game each time (the save it seeded first
    // stays with the runtime).
    if (!(foeArt_ && runtime)) {
      runtime.reset();
      if (shieldPower) seedSave({{"powerUp1", StoreValue(std::string("bought"))}});
      RuntimeOptions options;
      options.saveFolder = folder_;
      runtime = std::make_unique<Runtime>(options);
      art::buildRiderArt(runtime->library());
      if (foeArt_) {
        art::buildFoeArt(runtime->library());
        art::attachFoeScripts(runtime->library());
      }
      art::buildStageLayout(runtime->library());
    }
    game = std::make_unique<Game>(*runtime, config, GameSettings{}, bank);
    backend = std::make_unique<HeadlessBackend>(*runtime);
    game->boot();
    ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
    game->beginFreshRun();
    ASSERT_FALSE(game->gameOver);
  }

  bool foeArt_ = false;
};

class FoeFixture : public RiderRunFixture {
 protected:
  static constexpr float kGroundY = 400;

  void SetUp() override { freshRun(); }

  // The synthesized bank, for the tests that listen; made once for the whole program.
  static const sound::SoundBank& bank() {
    static const sound::SoundBank kBank;
    return kBank;
  }

  void freshRun(bool shieldPower = false, const sound::SoundBank* bank = nullptr) {
    riderRun(desktopDev(), shieldPower, bank);
    runtime->stage().removeFrameHandler("runGameLoop");
    Game& g = *game;
    for (EnemyRecord* e : g.activeDeathEnemies) g.initializeDeathsEnemiesVariables(*e);
    g.activeDeathEnemies.clear();
    next_ = 0;
    Clip& ground = *g.landScapeArray[0].clip;
    ground.gotoAndStop(15);
    ground.setX(-300);
    ground.setY(kGroundY);
    ground.setScaleX(3000 / std::max(ground.width(), 1.0f));
    g.activeLandscape = 0;
    g.deathHorse->gotoAndPlay("_run");
    g.deathHorse->setVisible(true);
    g.deathHorse->setX(60);
    g.deathHorse->setY(kGroundY - 77);
    g.deathIsGrounded = true;
    g.deathTouchesGroundAfterFlightCancel = true;
    g.deathLance->setRotation(0);
    g.attachDolls();
    ASSERT_FALSE(g.gameOver);
  }

  // For a table of cases in one run: the field cleared, and the last case's end and score undone.
  void nextCase() {
    Game& g = *game;
    for (EnemyRecord* e : g.activeDeathEnemies) g.initializeDeathsEnemiesVariables(*e);
    g.activeDeathEnemies.clear();
    next_ = 0;
    g.gameOver = g.slowMotion = false;
    g.statusMessageText->text.clear();
    g.comboMultiplier = 1;
    g.multipleKill = g.sessionKills = 0;
    g.scoreCount = 0;
    g.tutorialComplete4 = false;
    g.deathHorse->gotoAndPlay("_run");
    g.deathHorse->setX(60);
    g.deathHorse->setY(kGroundY - 77);
    g.deathLance->gotoAndStop(1);
    g.attachDolls();
  }

  // A resting enemy put in play as `label` at (x, y) on ground platform `platform`.
  EnemyRecord& foe(std::string_view label, float x, float y = kGroundY, uint32_t platform = 0) {
    EnemyRecord& e = game->deathEnemiesArray[next_++];
    e.clip->gotoAndStop(1);  // leaves any kind's frames, so the pictures start fresh
    e.clip->gotoAndStop(std::string(label));
    e.clip->setX(x);
    e.clip->setY(y);
    game->activateEnemy(e, platform);
    return e;
  }

  void walk() {
    Game& g = *game;
    for (uint32_t i = 0; i < g.activeDeathEnemies.size(); ++i) {
      if (g.activeDeathEnemies[i]->enemyActive) {
        g.enemyStep(i);
        g.enemyHazards(i);
      }
      g.lanceTest(i);
    }
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      steps(1);
      walk();
    }
  }

  static Rect boundsOf(DisplayObject* o) { return o->boundsIn(); }
  static float cx(const Rect& r) { return r.x + r.w / 2; }
  static float cy(const Rect& r) { return r.y + r.h / 2; }
  // Moves `mover` by what brings the centre of `part` (a child of it, or itself) onto `target`'s.
  static void centreOn(DisplayObject& mover, DisplayObject& part, DisplayObject& target) {
    const Rect p = part.boundsIn(), t = target.boundsIn();
    mover.setX(mover.x() + cx(t) - cx(p));
    mover.setY(mover.y() + cy(t) - cy(p));
  }
  static DisplayObject& body(EnemyRecord& e) {
    return *e.clip->childByName("mortalityBoundingBox");
  }
  static Clip& picture(EnemyRecord& e) {
    return *e.clip->childByName("mortalityGraphic")->asClip();
  }
  static DisplayObject& weapon(EnemyRecord& e) { return *e.clip->childByName("enemyWeapon"); }

  void onLanceTip(EnemyRecord& e) { centreOn(*e.clip, body(e), *game->deathsGrip); }
  void onHorse(EnemyRecord& e) { centreOn(*e.clip, body(e), *game->deathHorseHitBox); }
  void weaponOnRider(EnemyRecord& e) {
    centreOn(weapon(e), weapon(e), *game->death->childByName("deathBody"));
  }
  const std::string& status() { return game->statusMessageText->text; }

  uint32_t next_ = 0;
};

}  // namespace dusk::testing
