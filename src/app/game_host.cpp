/*
 * Builds the game behind the GameHost interface and turns its live objects into the plain values
 * the bot plays from. Each call of botStep asks the host whether a run is going on, fills either
 * the riding part of a BotView or its shell part, and hands the view to the bot. The readings come
 * straight from the game's fields and stage objects, so a view describes only the moment it was
 * taken. Stage objects are looked up by path or pointer and tested for null, and a missing one
 * leaves its part of the view at the default.
 */
#include "app/game_host.h"

#include <array>
#include <charconv>

#include "app/bot.h"
#include "app/pointer_input.h"
#include "game/core/game.h"

namespace dusk {

namespace {

// Anything that is neither Android nor Ios falls through to Desktop.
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
      : game_(runtime, configFor(options), options.services, sounds), names_(game_.fieldNames()) {}
  void boot() override { game_.boot(); }
  Container& root() override { return game_.root(); }
  std::optional<std::string> field(std::string_view name) const override {
    return game_.fieldAsText(name);
  }
  bool isField(std::string_view name) const override { return game_.hasField(name); }
  KeyValueStore* save() override { return game_.DuskSaveState; }
  // A pause still counts as part of the run, since only gameOver is looked at.
  bool runInProgress() const override { return !game_.gameOver; }
  std::optional<double> groundLeftAhead() const override {
    if (game_.gameOver || !game_.deathHorse) return std::nullopt;
    if (game_.activeLandscape >= game_.landScapeArray.size()) return std::nullopt;
    const Clip* ground = game_.landScapeArray[game_.activeLandscape].clip.get();
    if (!ground) return std::nullopt;
    // Measured between right edges: ground ending at 900 and a horse ending at 640 leave 260. The
    // result turns negative once the horse's front is past the edge.
    return double(ground->boundsIn().right() - game_.deathHorse->boundsIn().right());
  }
  // Accepts a path when its first dotted part is a pool's prefix followed by a number below that
  // pool's count. For a pool "enemy" of 15, "enemy14.x" passes and "enemy15" does not.
  bool objectAppearsLater(std::string_view path) const override {
    if (path.starts_with(kProgressNoticePath)) return true;
    const std::string_view head = path.substr(0, path.find('.'));
    for (const PoolName& pool : pools::all) {
      if (head.substr(0, pool.prefix.size()) != pool.prefix) continue;
      const std::string_view digits = head.substr(pool.prefix.size());
      uint32_t n = 0;
      auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
      // Only digits read to the very end settle the answer. Trailing letters, an empty number or
      // one too big for 32 bits send the loop on to the next pool, whose prefix may fit better.
      if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty())
        return n < pool.count;
    }
    return false;
  }
  std::optional<FoeInView> foeAhead() const override {
    if (game_.gameOver || !game_.deathHorse) return std::nullopt;
    const Rect horse = game_.deathHorse->boundsIn();
    std::optional<Rect> nearest;
    for (const EnemyRecord* e : game_.activeDeathEnemies) {
      // Foes already hit are passed over here, while sightFight keeps them and marks them.
      if (!e->enemyActive || e->enemyHit) continue;
      const DisplayObject* box = e->clip->childByName("mortalityBoundingBox");
      if (!box) continue;
      const Rect r = box->boundsIn();
      // A foe stays in view until its right edge is behind the horse's middle. With a horse from
      // 100 to 300, boxes ending before 200 or starting after 650 are dropped.
      if (r.right() < horse.x + horse.w / 2 || r.x > horse.right() + 350) continue;
      if (!nearest || r.x < nearest->x) nearest = r;
    }
    if (!nearest) return std::nullopt;
    // The distance is negative while the foe's box overlaps the horse's front. The last value says
    // whether the box reaches below the horse's middle, as y grows downwards.
    return FoeInView{{nearest->x + nearest->w / 2, nearest->y + nearest->h / 2},
                     nearest->x - horse.right(), nearest->bottom() > horse.y + horse.h / 2};
  }
  bool riderGrounded() const override { return game_.deathIsGrounded; }
  double riderSpeed() const override { return game_.deathHorseCurrentSpeed; }
  // Without a lance or a horse the view is left untouched. Foes are taken in list order, not by
  // distance, until the view's array is full.
  void sightFight(FightView& f) const override {
    const Game& g = game_;
    if (!g.deathLance || !g.deathHorse) return;
    f.lance = {g.deathLance->x(), g.deathLance->y()};
    f.lanceReady = g.deathLance->currentFrame() == 1;
    f.horseFront = g.deathHorse->x() + g.deathHorse->width();
    f.shieldOwned = g.powerBought(1);
    if (g.jumpButton) {
      f.jumpTop = g.jumpButton->y();
      f.jumpRight = g.jumpButton->x() + g.jumpButton->width();
    }
    if (g.blockButton && g.blockButton->visible()) f.blockButton = centreOf(*g.blockButton);
    if (g.pauseGameButton && g.pauseGameButton->visible())
      f.pauseButton = g.pauseGameButton->boundsIn();
    f.foeCount = 0;
    for (const EnemyRecord* e : g.activeDeathEnemies) {
      if (!e->enemyActive || f.foeCount == f.foes.size()) continue;
      const DisplayObject* body = e->clip->childByName("mortalityBoundingBox");
      if (!body) continue;
      // The slot is taken only once the body box is found, so a foe without one leaves no gap in
      // the array.
      FoeSight& s = f.foes[f.foeCount++];
      s.kind = e->clip->currentLabel();
      s.at = centreOf(*body);
      s.hit = e->enemyHit;
      s.killable = e->isKilleable;
      s.blockable = e->isBlockeable;
      const DisplayObject* weapon =
          e->hasAttackWeapon ? e->clip->childByName("enemyWeapon") : nullptr;
      // Written in both cases, so the slot cannot keep a weapon from an earlier use.
      s.weapon = weapon ? std::optional<Vec2>(centreOf(*weapon)) : std::nullopt;
    }
  }
  // The height keeps its former value when there is no horse; the other values are set regardless.
  void sightFlight(FlightSight& f) const override {
    const Game& g = game_;
    f.owned = g.powerBought(2);
    f.diveOwned = g.powerBought(4);
    f.flying = g.deathIsFlying;
    if (g.deathHorse) f.y = g.deathHorse->y();
    f.groundLine = float(g.getFlightBoundries());
  }
  // Says first whether a cave is being crossed, then measures the gap between its teeth. The gap
  // is left untouched when no cave mouth is within reach.
  void sightCave(CaveSight& c) const override {
    const Game& g = game_;
    c.crossing = g.caveIsComingStatus == "firstCaveIsComing" ||
                 g.caveIsComingStatus == "pastFirstCaveEntrance";
    if (!c.crossing || !g.deathHorse) return;
    // The nearest mouth not yet passed, if it is near enough to matter.
    const float horseLeft = g.deathHorse->x();
    const EnemyRecord* mouth = nullptr;
    float mouthLeft = 0;
    for (const EnemyRecord* e : g.activeDeathEnemies) {
      if (!e->enemyActive || e->clip->currentLabel() != "caveEntrance") continue;
      const Rect r = e->clip->boundsIn();
      if (r.right() < horseLeft || r.x > horseLeft + 700) continue;
      // The null test comes first because mouthLeft means nothing until a mouth has been chosen.
      if (!mouth || r.x < mouthLeft) {
        mouth = e;
        mouthLeft = r.x;
      }
    }
    if (!mouth) return;
    // The teeth: the lowest point of the upper ones, the highest of the lower ones.
    auto teeth = [&](std::string_view box, bool upper) -> std::optional<float> {
      // A missing box, one that is no container and one without children all give no edge.
      const DisplayObject* found = mouth->clip->findByPath(box);
      const Container* jaw = found ? found->asContainer() : nullptr;
      if (!jaw) return std::nullopt;
      std::optional<float> edge;
      for (int i = 0; i < jaw->numChildren(); ++i) {
        const Rect r = jaw->childAt(i)->boundsIn();
        // With y growing downwards, upper teeth ending at 120 and 150 give 150, and lower teeth
        // starting at 300 and 280 give 280: a gap of 130.
        const float y = upper ? r.bottom() : r.y;
        if (!edge || (upper ? y > *edge : y < *edge)) edge = y;
      }
      return edge;
    };
    c.gapTop = teeth("mortalityGraphic.topCaveEntrance.specificBox1", true);
    c.gapBottom = teeth("mortalityGraphic.bottomCaveEntrance.specificBox2", false);
  }
  // Folds each field in as "name=value;", byte by byte, so the order of names_ matters. A field
  // without text counts as empty, and the multiplication wraps round by design of unsigned
  // arithmetic.
  uint64_t fieldsHash() const override {
    uint64_t h = 1469598103934665603ull;
    for (const std::string& n : names_) {
      const std::string v = n + "=" + game_.fieldAsText(n).value_or("") + ";";
      // The bytes must be unsigned: a negative char would be sign-extended and flip the upper bits
      // of the hash.
      for (unsigned char c : v) {
        h ^= c;
        h *= 1099511628211ull;
      }
    }
    return h;
  }

 private:
  // Must stay declared before names_, which is initialised from it.
  Game game_;
  std::vector<std::string> names_;
};

// The centre of a control, if it and everything above it is shown.
std::optional<Vec2> centreIfShown(GameHost& host, std::string_view path) {
  // A path that leads nowhere and a hidden object give the same empty answer.
  const DisplayObject* o = host.root().findByPath(path);
  if (!o || !shownOnStage(*o)) return std::nullopt;
  return centreOf(*o);
}

}  // namespace

namespace {

// The frame a control's clip shows; 0 when it is not a clip.
int frameOf(GameHost& host, std::string_view path) {
  const DisplayObject* o = host.root().findByPath(path);
  const Clip* c = o ? o->asClip() : nullptr;
  return c ? c->currentFrame() : 0;
}

// The two halves are independent: a hidden clip has no centre but still reports its frame.
ControlSight controlSight(GameHost& host, std::string_view path) {
  return ControlSight{centreIfShown(host, path), frameOf(host, path)};
}

// The position is the index in the view, so powerUp1 is powers[0]; reordering the list would
// mislabel the icons.
constexpr std::array<std::string_view, 7> kPowerIcons = {
    "mapAndPowersMenu.powersMenu.powerUp1", "mapAndPowersMenu.powersMenu.powerUp2",
    "mapAndPowersMenu.powersMenu.powerUp3", "mapAndPowersMenu.powersMenu.powerUp4",
    "mapAndPowersMenu.powersMenu.powerUp5", "mapAndPowersMenu.powersMenu.powerUp6",
    "mapAndPowersMenu.powersMenu.powerUp7"};
constexpr std::array<std::string_view, 3> kMapPlaces = {"mapAndPowersMenu.mapMenu.mapLocation1",
                                                        "mapAndPowersMenu.mapMenu.mapLocation2",
                                                        "mapAndPowersMenu.mapMenu.mapLocation3"};

// The shell as a player sees it: which controls show, and on which frame.
void sightShell(GameHost& host, ShellSight& s) {
  s.skipIntro = centreIfShown(host, "cutScene.skipCinematicButton");
  s.resultsPanel = centreIfShown(host, "currencyGained");
  s.results = s.resultsPanel.has_value();
  s.resultsBack = centreIfShown(host, "currencyGained.back");
  s.begin = centreIfShown(host, "howToBeginGame");
  s.retry = centreIfShown(host, "retryButton");
  s.openPowers = centreIfShown(host, "openPowersMenu");
  s.openMap = centreIfShown(host, "openMapMenu");
  s.window = centreIfShown(host, "mapAndPowersMenu").has_value();
  s.powersView = centreIfShown(host, "mapAndPowersMenu.powersMenu").has_value();
  s.tooltip = centreIfShown(host, "mapAndPowersMenu.powerUpTooltip").has_value() ||
              centreIfShown(host, "mapAndPowersMenu.mapTooltip").has_value();
  s.cancel = centreIfShown(host, "mapAndPowersMenu.cancelButton");
  for (size_t i = 0; i < kPowerIcons.size(); ++i) s.powers[i] = controlSight(host, kPowerIcons[i]);
  s.purchase = controlSight(host, "mapAndPowersMenu.purchasePowerButton");
  for (size_t i = 0; i < kMapPlaces.size(); ++i) s.stages[i] = controlSight(host, kMapPlaces[i]);
  s.play = controlSight(host, "mapAndPowersMenu.playMapLocationButton");
  s.resetNo = centreIfShown(host, "resetPanel.resetNo");
}

}  // namespace

// The view is built anew on each call, so nothing seen earlier carries over.
void botStep(Bot& bot, Runtime& runtime, GameHost& host) {
  BotView view;
  view.inRun = host.runInProgress();
  view.jumpButton = centreIfShown(host, "jumpButton");
  view.groundLeft = host.groundLeftAhead();
  view.grounded = host.riderGrounded();
  view.foe = host.foeAhead();
  view.speed = host.riderSpeed();
  if (view.inRun) {
    host.sightFight(view.fight);
    host.sightFlight(view.flight);
    host.sightCave(view.cave);
    // The pause is read from the button's clip, whose frame 2 stands for paused, even while the
    // button itself is hidden.
    view.fight.paused = frameOf(host, "pauseGameButton") == 2;
  } else {
    sightShell(host, view.shell);
  }
  bot.act(runtime, view);
}

std::unique_ptr<GameHost> makeGameHost(Runtime& runtime, const Options& options,
                                       const sound::SoundBank* sounds) {
  return std::make_unique<GameProgram>(runtime, options, sounds);
}

}  // namespace dusk
