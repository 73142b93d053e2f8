// Trials and medals: what completes each trial and what does not, the notification of a feat, a
// medal kept across program starts, the names a press on an icon gives, and the portal's pop-up.

#include <functional>

#include "game/core/display_moves.h"
#include "foe_fixture.h"

namespace dusk::testing {
namespace {

class Trials : public FoeFixture {
 protected:
  // Every trial undone again and the score values as the run began, so each case starts alike.
  void freshTrials() {
    Game& g = *game;
    if (!values_) values_ = static_cast<TuningValues&>(g);
    static_cast<TuningValues&>(g) = *values_;
    TrialProgress fresh;
    static_cast<TrialProgress&>(g) = fresh;
    for (Clip* m : {g.trialMarker1, g.trialMarker2, g.trialMarker3, g.trialMarker4, g.trialMarker5,
                    g.trialMarker6, g.trialMarker7})
      m->setVisible(true);
    g.trialCompleteAnimationWrapper->gotoAndStop(1);
    g.trialComplete->gotoAndStop(1);
    nextCase();
  }
  void duel(bool grounded, bool flying) {
    Game& g = *game;
    g.deathIsGrounded = grounded;
    g.deathIsFlying = flying;
    EnemyRecord& knight = foe("knight", 400, 200);
    DisplayObject& head = *knight.clip->childByName("knightHeadShot");
    head.setX(body(knight).x());
    head.setY(body(knight).y());
    centreOn(*knight.clip, head, *g.deathsGrip);
    g.lanceTest(0);
    ASSERT_TRUE(g.knightIsHit);
  }
  void birdStruck(float belowLance) {
    Game& g = *game;
    EnemyRecord& bird = foe("bird", 500, 200);
    onLanceTip(bird);
    bird.clip->setY(g.deathLance->y() + belowLance);
    g.deathsGrip->setScaleY(20);  // reaches down to it
    walk();
    g.deathsGrip->setScaleY(1);
    ASSERT_TRUE(bird.enemyHit);
  }
  std::optional<TuningValues> values_;
};

// Each trial at the edge of its condition: just short of it nothing changes; met, its flag is
// set, its marker hidden, its notification shown and its score values doubled.
TEST_F(Trials, EachTrialIsWonExactlyWhenItsConditionHolds) {
  using G = Game;
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<bool G::*> won;  // the flags set, in order; the first one's banner shows
    std::vector<Clip* G::*> markers;
    std::vector<uint32_t TuningValues::*> doubled;
    double runningFactor;  // scoreIncreaseSpeed's
  };
  const Case cases[] = {
      {"a score of 999", [this] { game->scoreCount = 999; game->scoreTrials(); }, {}, {}, {}, 1},
      {"a score of 1000", [this] { game->scoreCount = 1000; game->scoreTrials(); },
       {&G::trial1000get}, {&G::trialMarker1}, {}, 2},
      {"one kill from 900 to 5200",
       [this] { game->scoreCount = 5200; game->scoreTrials(); },
       {&G::trial1000get, &G::trial5000get}, {&G::trialMarker1, &G::trialMarker2}, {}, 4},
      {"a score of 10000", [this] { game->scoreCount = 10000; game->scoreTrials(); },
       {&G::trial1000get, &G::trial5000get, &G::trial10000get},
       {&G::trialMarker1, &G::trialMarker2, &G::trialMarker3}, {}, 8},
      {"a combo of 14", [this] { game->comboMultiplier = 13; game->addScore(1, "null"); },
       {}, {}, {}, 1},
      {"a combo of 15", [this] { game->comboMultiplier = 14; game->addScore(1, "null"); },
       {&G::trialKillObstaclesInARow}, {&G::trialMarker5},
       {&G::treeScore, &G::stoneGroundScore, &G::stoneBounceScore}, 1},
      {"a bird struck 25 px below the lance", [this] { birdStruck(25); }, {}, {}, {}, 1},
      {"a bird struck 26 px below the lance", [this] { birdStruck(26); },
       {&G::trialKillBirdFromAbove}, {&G::trialMarker6}, {&G::flyingEnemyScore}, 1},
      {"a duel won on the ground", [this] { duel(true, false); }, {}, {}, {}, 1},
      {"a duel won in dragon form", [this] { duel(false, true); }, {}, {}, {}, 1},
      {"a duel won in a jump", [this] { duel(false, false); },
       {&G::trialAerialKnightKill}, {&G::trialMarker7}, {&G::KnightScore, &G::KnightScoreCritical}, 1},
  };
  constexpr bool G::*kFlags[] = {&G::trial1000get,          &G::trial5000get,
                                 &G::trial10000get,         &G::trialWatchLeeperSuicide,
                                 &G::trialKillObstaclesInARow, &G::trialKillBirdFromAbove,
                                 &G::trialAerialKnightKill};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshTrials();
    Game& g = *game;
    const TuningValues before = g;
    c.act();
    for (int i = 0; i < 7; ++i) {
      const bool expected = std::find(c.won.begin(), c.won.end(), kFlags[i]) != c.won.end();
      EXPECT_EQ(g.*kFlags[i], expected) << "trial " << i + 1;
    }
    for (Clip* G::*m : c.markers) EXPECT_FALSE((g.*m)->visible());
    for (uint32_t TuningValues::*v : c.doubled) EXPECT_EQ(g.*v, 2 * (before.*v));
    EXPECT_DOUBLE_EQ(g.scoreIncreaseSpeed, before.scoreIncreaseSpeed * c.runningFactor);
    if (c.won.empty()) continue;
    // Only the first feat of the moment is shown; the others are kept but not queued.
    const int first = static_cast<int>(std::find(std::begin(kFlags), std::end(kFlags), c.won[0]) -
                                       std::begin(kFlags)) + 1;
    EXPECT_EQ(g.trialComplete->currentFrame(), first);
    EXPECT_EQ(g.trialCompleteAnimationWrapper->currentFrame(), 2);
  }
  // Once won, a trial stays won for the program's life: a second 1000 doubles nothing more.
  freshTrials();
  Game& g = *game;
  g.scoreCount = 1000;
  g.scoreTrials();
  const double speed = g.scoreIncreaseSpeed;
  g.beginFreshRun();
  g.scoreCount = 1200;
  g.scoreTrials();
  EXPECT_DOUBLE_EQ(g.scoreIncreaseSpeed, speed);
}

class Medals : public GameFixture {
 protected:
  void restart() {
    game.reset();
    backend.reset();
    runtime.reset();
    toShell(desktopDev());
  }
  // Answers whether the run's end showed a notification.
  bool lowScoringRun() {
    game->beginFreshRun();
    game->scoreCount = 400;
    game->doTheGameOver("_ban_default");
    const bool shown = game->trialCompleteAnimationWrapper->currentFrame() != 1;
    throughResults();
    return shown;
  }
};

// The notification plays trial n as frame n and medal m as frame m + 7, on top of everything; a
// feat while it plays is dropped, and once it has come back to rest the next one shows.
TEST_F(Medals, TheNotificationShowsOneFeatAtATime) {
  toShell(desktopDev());
  Game& g = *game;
  Clip& wrapper = *g.trialCompleteAnimationWrapper;
  ASSERT_GT(wrapper.totalFrames(), 2);
  g.root().addChild(*g.fader);  // something above it
  g.showTrialComplete(3);
  EXPECT_EQ(g.trialComplete->currentFrame(), 3);
  EXPECT_EQ(g.root().getChildIndex(wrapper), g.root().numChildren() - 1);
  EXPECT_TRUE(wrapper.isPlaying());
  g.showTrialComplete(12);
  EXPECT_EQ(g.trialComplete->currentFrame(), 3);
  ASSERT_TRUE(stepUntil([&] { return wrapper.currentFrame() == 1 && !wrapper.isPlaying(); }, 200));
  g.showTrialComplete(5 + 7);
  EXPECT_EQ(g.trialComplete->currentFrame(), 12);
  ASSERT_TRUE(stepUntil([&] { return wrapper.currentFrame() == 1; }, 200));
  for (uint32_t bad : {0u, 17u}) {
    g.showTrialComplete(bad);
    EXPECT_EQ(wrapper.currentFrame(), 1) << bad;
  }
}

// A medal is won once: kept in the save record and shown on its clip at the next program start,
// where the trials begin again; winning it again shows no notification.
TEST_F(Medals, AMedalWonOnceIsKeptAcrossProgramStarts) {
  toShell(desktopDev());
  game->scoreCount = 1000;
  game->scoreTrials();
  ASSERT_TRUE(stepUntil([&] { return game->trialCompleteAnimationWrapper->currentFrame() == 1; }, 200));
  EXPECT_TRUE(lowScoringRun());
  EXPECT_EQ(game->achieve4->currentFrame(), 2);
  EXPECT_EQ(std::get<double>(save().get("achieve4")), 2);
  restart();
  Game& g = *game;
  EXPECT_EQ(g.achieve4->currentFrame(), 2);
  EXPECT_EQ(g.achieve3->currentFrame(), 1);
  EXPECT_FALSE(g.trial1000get);
  EXPECT_TRUE(g.trialMarker1->visible());
  EXPECT_FALSE(lowScoringRun());
  EXPECT_EQ(g.achieve4->currentFrame(), 2);
  EXPECT_EQ(std::get<double>(save().get("achieve4")), 2);
}

// The window's message area names what a press lands on; the secret medal keeps its name until
// won, and a press on no icon leaves the texts and the highlights where they were.
TEST_F(Medals, APressOnAnIconNamesItsFeat) {
  toShell(desktopDev());
  Game& g = *game;
  TextField* title = moves::textChild(g.trialsMessage, "trialTextMsgTitle");
  TextField* text = moves::textChild(g.trialsMessage, "trialTextMsg");
  ASSERT_TRUE(title && text);
  auto press = [&](DisplayObject* on) {
    PointerEvent e;
    e.target = on;
    e.currentTarget = g.trials;
    g.showTrialMessage(e);
  };
  struct Case {
    Clip* icon;
    int frame;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {g.trialsGrouper->childByName("trialIcon4")->asClip(), 1, "watch a leper run to his death",
       "double score from killing lepers"},
      {g.achieve2, 1, "???", "secret medal"},
      {g.achieve2, 2, "nice try, cheater", "go over a knight"},
      {g.achieve9, 2, "time favors death", "get a x50 combo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    c.icon->gotoAndStop(c.frame);
    // A press on a picture inside the icon names the icon.
    DisplayObject* deepest = c.icon;
    while (Container* holder = deepest->asContainer()) {
      if (holder->numChildren() == 0) break;
      deepest = holder->children().front();
    }
    press(deepest);
    EXPECT_FALSE(g.trialsClickOutofBoundries);
    EXPECT_EQ(title->text, c.title);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(g.trialsHighlight->x(), c.icon->x());
    EXPECT_EQ(g.achievesHighlight->y(), c.icon->y());
  }
  const float x = g.trialsHighlight->x();
  press(g.trialsMessage);
  EXPECT_TRUE(g.trialsClickOutofBoundries);
  EXPECT_EQ(title->text, "time favors death");
  EXPECT_EQ(g.trialsHighlight->x(), x);
}

// The portal's pop-up comes forward only on a configured portal domain of the desktop build;
// elsewhere each call pushes it further off, and nothing from outside can make it show.
TEST_F(Medals, ThePortalPopUpComesForwardOnlyOnItsDomains) {
  struct Case {
    const char* loadedFrom;
    std::array<std::string, 2> domains;
    BuildConfig config;
    bool shown;
  };
  const Case cases[] = {
      {"https://games.example/dusk/index.html", {"", "games.example"}, desktopDev(), true},
      {"https://GAMES.example/dusk", {"games.example", ""}, desktopDev(), true},
      {"app:/dusklope", {"", ""}, desktopDev(), false},
      {"https:///nohost", {"", ""}, desktopDev(), false},
      {"https://games.example@elsewhere.example/", {"games.example", ""}, desktopDev(), false},
      {"https://games.example/", {"games.example", ""}, androidDev(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loadedFrom);
    game.reset();
    backend.reset();
    runtime.reset();
    RuntimeOptions options;
    options.saveFolder = folder_;
    runtime = std::make_unique<Runtime>(options);
    runtime->services().setLoaderUrl(c.loadedFrom);
    art::buildStageLayout(runtime->library());
    GameSettings settings;
    settings.portalDomains = c.domains;
    game = std::make_unique<Game>(*runtime, c.config, settings, sounds);
    backend = std::make_unique<HeadlessBackend>(*runtime);
    game->boot();
    ASSERT_TRUE(stepUntil([&] { return game->startupFrameDone[2]; }));
    Game& g = *game;
    const float x = g.portalMedalPopUp->x();
    g.root().addChild(*g.fader);
    g.considerPortalMedal();
    g.considerPortalMedal();
    EXPECT_EQ(g.portalMedalPopUp->visible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(g.portalMedalPopUp->x(), 33);
      EXPECT_EQ(g.portalMedalPopUp->y(), 3);
      EXPECT_EQ(g.root().getChildIndex(*g.portalMedalPopUp), g.root().numChildren() - 1);
    } else {
      EXPECT_EQ(g.portalMedalPopUp->x(), c.config.variant == BuildConfig::Variant::Desktop ? x - 10000 : x);
    }
  }
}

}  // namespace
}  // namespace dusk::testing
