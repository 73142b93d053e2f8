#include "app/game_host.h"

#include <stdexcept>

namespace dusk {

namespace {

// The placeholder program: a test card looping on the stage.
class TestCardHost : public GameHost {
 public:
  explicit TestCardHost(Runtime& runtime) : runtime_(runtime) {
    const Symbol* card = runtime.library().find("testCard");
    if (!card) throw std::runtime_error("the symbol library has no test card");
    clip_ = std::make_unique<Clip>(*card);
    clip_->name = "testCard";
  }
  void boot() override { runtime_.stage().addChild(*clip_); }
  Container& root() override { return *clip_; }
  std::optional<std::string> field(std::string_view) const override { return std::nullopt; }
  bool isField(std::string_view) const override { return false; }
  KeyValueStore* save() override { return nullptr; }
  uint64_t fieldsHash() const override { return 0; }

 private:
  Runtime& runtime_;
  std::unique_ptr<Clip> clip_;
};

}  // namespace

std::unique_ptr<GameHost> makeGameHost(Runtime& runtime, const Options&) {
  return std::make_unique<TestCardHost>(runtime);
}

}  // namespace dusk
