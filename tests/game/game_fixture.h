#pragma once
// Boots a Game on the headless backend with its own save folder, and drives the intro.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "art/stage_layout.h"
#include "backends/headless/headless_backend.h"
#include "game/core/game.h"

namespace dusk::testing {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() /
              ("dusk-game-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
  }
  ~GameFixture() override {
    game.reset();
    backend.reset();
    runtime.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Writes values into the save record before the game starts, through the store itself.
  void seedSave(std::initializer_list<std::pair<const char*, StoreValue>> values) {
    Messages quiet;
    KeyValueStore store(folder_, "DusklopeApp", quiet);
    for (const auto& [key, value] : values) store.set(key, value);
    ASSERT_TRUE(store.flush());
  }
  std::filesystem::path savePath() {
    Messages quiet;
    return KeyValueStore(folder_, "DusklopeApp", quiet).path();
  }
  void writeRawSave(const std::string& bytes) {
    std::ofstream(savePath(), std::ios::binary) << bytes;
  }

  void start(BuildConfig config, bool phoneAdverts = false) {
    RuntimeOptions options;
    options.saveFolder = folder_;
    options.phoneAdverts = phoneAdverts;
    // A game goes before the runtime it stands on.
    backend.reset();
    game.reset();
    runtime = std::make_unique<Runtime>(options);
    art::buildStageLayout(runtime->library());
    game = std::make_unique<Game>(*runtime, config, settings, sounds);
    backend = std::make_unique<HeadlessBackend>(*runtime);
    game->boot();
  }

  void steps(int n) {
    for (int i = 0; i < n; ++i) backend->step();
  }
  // Steps until `done` holds; false if it never did within `limit` frames.
  template <class F>
  bool stepUntil(F done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      backend->step();
    }
    return done();
  }

  void pressAt(float x, float y) {
    runtime->deliver(InputEvent{InputEvent::Kind::Press, 0, x, y, 0});
    runtime->deliver(InputEvent{InputEvent::Kind::Release, 0, x, y, 0});
  }
  void tapKey(int code) {
    runtime->deliver(InputEvent{InputEvent::Kind::KeyDown, code});
    runtime->deliver(InputEvent{InputEvent::Kind::KeyUp, code});
  }
  DisplayObject* skipButton() { return game->cutScene->childByName("skipCinematicButton"); }
  void pressSkip() {
    DisplayObject* skip = skipButton();
    ASSERT_NE(skip, nullptr);
    const Rect r = skip->boundsIn();
    pressAt(r.x + r.w / 2, r.y + r.h / 2);
  }
  bool cinematicShowing() {
    return game->cutScene && game->windIsPlaying && game->cutScene->visible() &&
           game->cutScene->currentLabel() == "cin1" && !game->tarnelBigLogo->visible();
  }

  // Plays the whole intro through its skip button and lands in the shell.
  void toShell(BuildConfig config, bool phoneAdverts = false) {
    start(config, phoneAdverts);
    if (!config.developer) {
      ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[1] && cinematicShowing(); }));
      pressSkip();
      steps(1);
      pressSkip();
      ASSERT_TRUE(stepUntil([&] { return game->cutScene->currentLabel() == "cin3"; }));
      pressSkip();
    }
    ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
  }

  // After a game over: waits out the results panel's count and presses its back button once it
  // is armed; the return to the shell follows within a frame.
  void throughResults(int limit = 400) {
    ASSERT_TRUE(stepUntil(
        [&] {
          return game->currencyBackButton && game->currencyBackButton->visible() &&
                 game->currencyBackButton->hasListener(PointerEventType::Release, "currencyBack");
        },
        limit));
    PointerEvent e;
    game->currencyBack(e);
  }

  // A run under way on one rock platform 3000 px long whose top is at `groundY`, reaching well
  // behind the rider's start; the rider stands 77 px above it at its normal lean.
  void layLongPlatform(float groundY) {
    game->gameOver = false;
    Clip& ground = *game->landScapeArray[0].clip;
    ground.gotoAndStop(15);
    ground.setVisible(true);
    ground.setX(game->deathStartBeacon->x() - 300);
    ground.setY(groundY);
    ground.setScaleX(3000 / std::max(ground.width(), 1.0f));
    game->activeLandscape = 0;
    game->deathToPlatformModifier = 77;
    game->deathTiltsForwardModifier = game->deathTiltsForwardNormal;
  }

  KeyValueStore& save() { return *game->DuskSaveState; }

  std::filesystem::path folder_;
  const sound::SoundBank* sounds = nullptr;  // the real bank, for tests that listen
  GameSettings settings;                     // the outside services' addresses: none set
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<HeadlessBackend> backend;
  std::unique_ptr<Game> game;
};

inline BuildConfig desktopDev() { return {BuildConfig::Variant::Desktop, true}; }
inline BuildConfig androidDev() { return {BuildConfig::Variant::Android, true}; }

}  // namespace dusk::testing
