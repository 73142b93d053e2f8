#include "app/game_host.h"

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
  GameProgram(Runtime& runtime, const Options& options)
      : game_(runtime, configFor(options)), names_(game_.fieldNames()) {}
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

}  // namespace

std::unique_ptr<GameHost> makeGameHost(Runtime& runtime, const Options& options) {
  return std::make_unique<GameProgram>(runtime, options);
}

}  // namespace dusk
