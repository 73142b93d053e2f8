#include "app/game_host.h"

#include "app/bot.h"

#include "game/core/game.h"

namespace dusk {

namespace {

BuildConfig configFor(const Options& o) {
  BuildConfig c;
  c.variant = o.variant == VariantChoice::Android ? BuildConfig::Variant::Android
              : o.variant == VariantChoice::Ios   ? BuildConfig::Variant::Ios
                                                  : BuildConfig::Variant::Desktop;
  c.developer = o.developer;
  return c;
}

class GameProgram : public GameHost {
 public:
  GameProgram(Runtime& runtime, const Options& options, const sound::SoundBank* sounds)
      : game_(runtime, configFor(options), {}, sounds), names_(game_.fieldNames()) {}
  void boot() override { game_.boot(); }
  Container& root() override { return game_.root(); }
  std::optional<std::string> field(std::string_view name) const override {
    return game_.fieldAsText(name);
  }
  bool isField(std::string_view name) const override { return game_.hasField(name); }
  KeyValueStore* save() override { return game_.DuskSaveState; }
  bool runInProgress() const override { return !game_.gameOver; }
  uint64_t fieldsHash() const override {
    uint64_t h = 1469598103934665603ull;
    for (const std::string& n : names_) {
      const std::string v = n + "=" + game_.fieldAsText(n).value_or("") + ";";
      for (unsigned char c : v) {
        h ^= c;
        h *= 1099511628211ull;
      }
    }
    return h;
  }

 private:
  Game game_;
  std::vector<std::string> names_;
};

// The centre of a control, if it and everything above it is shown.
std::optional<Vec2> centreIfShown(GameHost& host, std::string_view path) {
  const DisplayObject* o = host.root().findByPath(path);
  if (!o || !o->onStage()) return std::nullopt;
  for (const DisplayObject* p = o; p; p = p->parent())
    if (!p->visible()) return std::nullopt;
  const Rect b = o->boundsIn(nullptr);
  return Vec2{b.x + b.w / 2, b.y + b.h / 2};
}

}  // namespace

void botStep(Bot& bot, Runtime& runtime, GameHost& host) {
  // The intro lies over the menu: its skip button comes first.
  std::optional<Vec2> next = centreIfShown(host, "cutScene.skipCinematicButton");
  if (!next) next = centreIfShown(host, "retryButton");
  if (!next) next = centreIfShown(host, "howToBeginGame");
  bot.act(runtime, host.runInProgress(), next, centreIfShown(host, "jumpButton"));
}

std::unique_ptr<GameHost> makeGameHost(Runtime& runtime, const Options& options,
                                       const sound::SoundBank* sounds) {
  return std::make_unique<GameProgram>(runtime, options, sounds);
}

}  // namespace dusk
