/*
 * Builds the game object around the runtime, starts its main timeline and ties names in the layout
 * to members. The constructor registers scripts for the first three frames of the main symbol;
 * boot() then makes the timeline, puts it on the stage and runs the first step. Look-ups by name
 * start at mainClip_, so boot() and the frame scripts set it before any start-up step runs. A name
 * or symbol that is not found is reported and replaced by an empty object, so callers need no null
 * checks.
 */
#include "game/core/game.h"

#include <utility>

#include "game/audio/sound_table.h"

namespace dusk {

namespace {

// Depth-first search by instance name below `c`, timeline children not shown now included.
DisplayObject* findBelow(const Container& c, std::string_view name) {
  // Direct children are tested before any descent, so a name on this level wins over the same name
  // deeper down.
  for (DisplayObject* child : c.children())
    if (child->name == name) return child;
  const Clip* clip = c.asClip();
  if (clip)
    for (const Placement& p : clip->symbol().placements())
      if (p.name == name)
        if (DisplayObject* inst = clip->placementInstance(p.name)) return inst;
  for (DisplayObject* child : c.children())
    if (const Container* sub = child->asContainer())
      if (DisplayObject* hit = findBelow(*sub, name)) return hit;
  // The children loop above cannot reach inside clips that the timeline is not showing now, so
  // their instances are entered here.
  if (clip)
    for (const Placement& p : clip->symbol().placements()) {
      if (p.name.empty() || p.kind != PlacementKind::Clip) continue;
      DisplayObject* inst = clip->placementInstance(p.name);
      if (!inst || inst->parent() == clip) continue;  // already searched as a child
      if (const Container* sub = inst->asContainer())
        if (DisplayObject* hit = findBelow(*sub, name)) return hit;
    }
  return nullptr;
}

}  // namespace

// Android sets mobileVersion as well as androidVersion, so mobileVersion alone covers both phone
// builds.
BuildFlags buildFlagsFor(const BuildConfig& config) {
  BuildFlags f;
  f.developerVersion = config.developer;
  switch (config.variant) {
    case BuildConfig::Variant::Desktop:
      f.PCRelease = true;
      f.mobileVersion = false;
      f.androidVersion = false;
      break;
    case BuildConfig::Variant::Android:
      f.PCRelease = false;
      f.mobileVersion = true;
      f.androidVersion = true;
      break;
    case BuildConfig::Variant::Ios:
      f.PCRelease = false;
      f.mobileVersion = true;
      f.androidVersion = false;
      break;
  }
  f.duskFrameRate = 28;
  return f;
}

std::string hostOf(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return "";
  const std::string_view rest = url.substr(scheme + 3);
  return std::string(rest.substr(0, rest.find('/')));
}

Game::Game(Runtime& runtime, BuildConfig config, GameSettings settings,
           const sound::SoundBank* sounds)
    : runtime_(runtime),
      sounds_(sounds),
      config_(config),
      settings_(std::move(settings)),
      subscriptions_(runtime.stage(), runtime.accelerometer(), runtime.adverts()) {
  const Symbol* mainSymbol = runtime_.library().find(symbols::main);
  // Falling back to missingMain_ keeps mainSymbol_ non-null, which boot() relies on when it
  // dereferences it.
  if (!mainSymbol) {
    runtime_.messages().tell("The game's layout is missing; the screen will stay empty.");
    mainSymbol = &missingMain_;
  }
  frameScripts_.set(*mainSymbol, 1, [this](Clip& c) {
    mainClip_ = &c;
    firstFrame();
  });
  frameScripts_.set(*mainSymbol, 2, [this](Clip& c) {
    mainClip_ = &c;
    secondFrame();
  });
  frameScripts_.set(*mainSymbol, 3, [this](Clip& c) {
    mainClip_ = &c;
    thirdFrame();
  });
  mainSymbol_ = mainSymbol;
  attachBounceCycle();
  attachRiderTimelines();
  attachScoreTimelines();
}

Game::~Game() {
  // Scripts and handlers outside the objects the game owns point back at it: take them away.
  frameScripts_.clear();
  subscriptions_.clear();
  // The sounds play the game's own samples and the theme reports its end to the game.
  for (const SoundRow& row : soundTable()) (this->*row.channel).stop();
  // Pool clips hang below the top-level timeline: let them go before it.
  activeDeathEnemies.clear();
  deathsEnemies = nullptr;
  deathEnemiesArray.clear();
  landScapeMountainAccessoryArray.clear();
  bigCaveAccessoriesArray.clear();
  landscapeBackgroundMountainArray.clear();
  bigCaveArray.clear();
  landScapeArray.clear();
  // The stage was given the timeline by reference, so it is taken out of its parent before reset()
  // destroys it. Both checks are needed because boot() may never have run.
  if (mainTimeline_ && mainTimeline_->parent()) mainTimeline_->parent()->removeChild(*mainTimeline_);
  mainTimeline_.reset();
}

// A second call returns at once, so the timeline is made only once.
void Game::boot() {
  if (mainTimeline_) return;
  mainTimeline_ = std::make_unique<Clip>(*mainSymbol_);
  mainTimeline_->name = std::string(symbols::main);
  mainClip_ = mainTimeline_.get();
  runtime_.stage().addChild(*mainTimeline_);
  // The first frame was entered when the timeline was made; its script runs once either way.
  firstFrame();
}

Clip& Game::clipNamed(std::string_view name) {
  if (mainClip_)
    if (DisplayObject* found = findBelow(*mainClip_, name))
      if (Clip* clip = found->asClip()) return *clip;
  runtime_.messages().tell("The layout has no clip named \"" + std::string(name) +
                           "\"; the game goes on without it.");
  auto standIn = std::make_unique<Clip>(missingSymbol_);
  standIn->name = std::string(name);
  standIn->setVisible(false);
  // Taken before the move, which empties standIn; the clip itself stays where it is.
  Clip& ref = *standIn;
  standIns_.push_back(std::move(standIn));
  return ref;
}

TextField& Game::textNamed(std::string_view name) {
  if (mainClip_)
    if (DisplayObject* found = findBelow(*mainClip_, name))
      if (TextField* text = found->asText()) return *text;
  runtime_.messages().tell("The layout has no text named \"" + std::string(name) +
                           "\"; the game goes on without it.");
  auto standIn = std::make_unique<TextField>();
  standIn->name = std::string(name);
  standIn->setVisible(false);
  TextField& ref = *standIn;
  standIns_.push_back(std::move(standIn));
  return ref;
}

void Game::findStageObjects() {
  // The member's name is the instance name searched for, so renaming a member means renaming it in
  // the layout too.
  StageObjects::visitFields([this](std::string_view name, auto*& ptr) {
    using T = std::remove_reference_t<decltype(*ptr)>;
    if constexpr (std::is_same_v<T, Clip>)
      ptr = &clipNamed(name);
    else
      ptr = &textNamed(name);
  });
  // Searched below currencyGained, which the visit above has just filled, since a search from the
  // main clip could meet another "back" first.
  DisplayObject* back = currencyGained->findByPath("back");
  currencyBackButton = back && back->asClip() ? back->asClip() : &clipNamed("currencyGained.back");
}

void Game::listen(DisplayObject& obj, PointerEventType type, std::string_view key,
                  void (Game::*handler)(PointerEvent&)) {
  obj.addListener(type, key, [this, handler](PointerEvent& e) { (this->*handler)(e); });
}

// The caller owns the new clip, which is not yet on any parent. It carries the requested name even
// when the empty symbol is used.
std::unique_ptr<Clip> Game::makeClip(std::string_view symbolName) {
  const Symbol* symbol = runtime_.library().find(symbolName);
  if (!symbol) {
    runtime_.messages().tell("The art has no symbol \"" + std::string(symbolName) +
                             "\"; an empty one stands in.");
    symbol = &missingSymbol_;
  }
  auto clip = std::make_unique<Clip>(*symbol);
  clip->name = std::string(symbolName);
  return clip;
}

// Assigns only the BuildFlags base, replacing all flags at once and leaving the rest of the game's
// state as it is.
void Game::apply(const BuildConfig& config) {
  static_cast<BuildFlags&>(*this) = buildFlagsFor(config);
}

}  // namespace dusk
