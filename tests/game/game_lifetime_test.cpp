#include <algorithm>
#include <set>
#include <tuple>

#include "art/symbol_library.h"
#include "game/core/owned_frame_scripts.h"
#include "game_fixture.h"

namespace dusk::testing {
namespace {

// Every frame script in the library, by symbol, frame and the script object itself.
using Scripts = std::set<std::tuple<const Symbol*, int, const FrameScript*>>;
Scripts scriptsIn(const Library& library) {
  Scripts out;
  for (const Symbol* s : library.all())
    for (int f = 1; f <= s->totalFrames(); ++f)
      if (const FrameScript* script = s->frameScript(f)) out.emplace(s, f, script);
  return out;
}

TEST(OwnedFrameScripts, TakesOffWhatItSetAndLeavesWhatOthersSetSince) {
  const Symbol a("a", 4), b("b", 2);
  const FrameScript nothing = [](Clip&) {};
  const FrameScript* theirs = nullptr;
  {
    OwnedFrameScripts owner;
    owner.set(a, 1, nothing);
    owner.set(a, 1, nothing);  // set again: the later one is the one owned
    owner.set(a, 3, nothing);
    owner.set(a, 9, nothing);  // past the symbol's end: ignored
    owner.set(b, 2, nothing);
    EXPECT_NE(a.frameScript(1), nullptr);
    b.setFrameScript(2, nothing);  // someone else's now
    theirs = b.frameScript(2);
  }
  EXPECT_EQ(a.frameScript(1), nullptr);
  EXPECT_EQ(a.frameScript(3), nullptr);
  EXPECT_EQ(b.frameScript(2), theirs);
}

// Two games, one after the other, on one library: each attaches its scripts to the shared
// symbols (the top-level timeline, the logo, the horse, the shield, the enemy, the fade) and
// takes every one of them away when it goes, leaving the library's own scripts as they were;
// its sounds stop with it.
using GameLifetime = GameFixture;

TEST_F(GameLifetime, AGameTakesEveryScriptItAttachedWithIt) {
  RuntimeOptions options;
  options.saveFolder = folder_;
  runtime = std::make_unique<Runtime>(options);
  art::buildSymbolLibrary(runtime->library());
  const Scripts own = scriptsIn(runtime->library());
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    game = std::make_unique<Game>(*runtime, desktopDev());
    backend = std::make_unique<HeadlessBackend>(*runtime);
    game->boot();
    ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
    // A run and the return from it, which attaches the fade's script too.
    tapKey(keys::Space);
    ASSERT_FALSE(game->gameOver);
    steps(5);
    game->doTheGameOver("_ban_default");
    throughResults(600);
    ASSERT_TRUE(stepUntil([&] { return game->fader->visible(); }, 600));
    ASSERT_TRUE(stepUntil([&] { return !game->fader->visible(); }, 100));
    const Scripts attached = scriptsIn(runtime->library());
    for (const char* name :
         {"DusklopeMain", "tarnelBigLogo", "deathHorse", "deathShield", "mortalityLIB", "fader"}) {
      const Symbol* s = runtime->library().find(name);
      ASSERT_NE(s, nullptr) << name;
      EXPECT_TRUE(std::any_of(attached.begin(), attached.end(), [&](const auto& entry) {
        return std::get<0>(entry) == s;
      })) << name;
    }
    backend.reset();
    game.reset();
    EXPECT_EQ(scriptsIn(runtime->library()), own);
    // Nor does a sound of it play on, to report its end to it.
    EXPECT_EQ(runtime->mixer().activeChannels(), 0);
  }
}

// A game destroyed wherever the player may be leaves no handler of its own on the runtime, which
// lives on: stepping the runtime after it must touch nothing of the dead game, and a second game
// on the same runtime runs its own frame loop (a name the dead one left would be kept, and the
// new one's registration ignored).
TEST_F(GameLifetime, AGameDestroyedAnywhereLeavesNoHandlerAndTheNextGameRunsItsOwnLoop) {
  struct Where {
    const char* name;
    BuildConfig config;
    void (*put)(Game&);
  };
  const Where places[] = {
      {"in a run", desktopDev(), [](Game&) {}},
      {"paused", desktopDev(), [](Game& g) { g.pauseTheGameCallFunction(); }},
      {"in slow motion", desktopDev(), [](Game& g) { g.activateSlowMotion(); }},
      {"with the trials window sliding", desktopDev(), [](Game& g) { g.showTrialsAndCredits(); }},
      {"on a phone, in a run", androidDev(), [](Game&) {}},
      {"in the shell", desktopDev(),
       [](Game& g) {
         g.doTheGameOver("_ban_default");
         g.deathHorse->gotoAndStop("deathIsDespawned");
         g.goBackToShell();
       }},
  };
  for (const Where& w : places) {
    SCOPED_TRACE(w.name);
    RuntimeOptions options;
    options.saveFolder = folder_;
    backend.reset();
    game.reset();
    runtime = std::make_unique<Runtime>(options);
    art::buildStageLayout(runtime->library());
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      game = std::make_unique<Game>(*runtime, w.config);
      backend = std::make_unique<HeadlessBackend>(*runtime);
      game->boot();
      ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
      game->beginFreshRun();
      steps(3);
      if (round == 2) {
        // The second game's own loop runs: the score grows frame by frame.
        const double before = game->scoreCount;
        steps(3);
        EXPECT_GT(game->scoreCount, before);
        break;
      }
      w.put(*game);
      game.reset();
      Stage& stage = runtime->stage();
      for (const char* handler : {"runGameLoop", "slideTrial", "countFPS"})
        EXPECT_FALSE(stage.hasFrameHandler(handler)) << handler;
      EXPECT_FALSE(stage.hasKeyListener(KeyEventType::Down, "keyPressCall"));
      EXPECT_FALSE(stage.hasFocusListener("pauseIfInRun"));
      EXPECT_FALSE(stage.hasListener(PointerEventType::Press, "attackClickPC"));
      EXPECT_FALSE(stage.hasListener(PointerEventType::TouchBegin, "attackClick"));
      EXPECT_FALSE(runtime->accelerometer().hasListener("updateAccelerometer"));
      // Time goes on for the runtime: frames, timers, a key and a focus change reach nothing
      // of the dead game (AddressSanitizer reads any that did).
      steps(3 * 28 + 5);
      runtime->stage().key(KeyEventType::Down, 32);
      runtime->stage().focusLost();
      steps(2);
    }
  }
}

}  // namespace
}  // namespace dusk::testing
