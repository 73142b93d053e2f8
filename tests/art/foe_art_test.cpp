#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "art/foes/foe_kinds.h"
#include "art/symbol_library.h"
#include "platform/display.h"

namespace dusk::art {
namespace {

class FoeArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lib_ = std::make_unique<Library>();
    buildSymbolLibrary(*lib_);
  }
  static void TearDownTestSuite() { lib_.reset(); }
  static std::unique_ptr<Library> lib_;
};
std::unique_ptr<Library> FoeArt::lib_;

bool placesChild(const Symbol& s, std::string_view name) {
  return std::any_of(s.placements().begin(), s.placements().end(),
                     [&](const Placement& p) { return p.name == name; });
}

// Every row of the catalogue is on the enemy clip as the rules will read it: the kind label,
// the picture with its labels and children, the body box and the kind's own children.
TEST_F(FoeArt, TheEnemyClipCarriesEveryRowOfTheCatalogue) {
  const Symbol* enemy = lib_->find("mortalityLIB");
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->totalFrames(), kFoeClipFrames);
  EXPECT_EQ(enemy->labelAt(1), "");  // the rest frame belongs to no kind
  for (const FoeKindRow& row : kFoeKinds) {
    SCOPED_TRACE(std::string(row.label));
    Clip clip(*enemy);
    clip.gotoAndStop(row.label);
    EXPECT_EQ(clip.currentFrame(), row.firstFrame);
    for (const FrameLabel& extra : row.outerLabels) {
      EXPECT_EQ(enemy->frameOfLabel(extra.label), extra.frame);
      EXPECT_EQ(foeKindOfLabel(extra.label), row.kind);
    }
    DisplayObject* graphic = clip.childByName("mortalityGraphic");
    const Clip* picture = graphic ? graphic->asClip() : nullptr;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->symbol().name(), row.picture);
    for (const FrameLabel& label : row.pictureLabels)
      EXPECT_NE(picture->symbol().frameOfLabel(label.label), 0) << label.label;
    for (std::string_view child : row.pictureChildren)
      EXPECT_TRUE(placesChild(picture->symbol(), child)) << child;
    ASSERT_NE(clip.childByName("mortalityBoundingBox"), nullptr);
    for (const FoeChild& child : row.children) {
      const DisplayObject* c = clip.childByName(child.name);
      ASSERT_NE(c, nullptr) << child.name;
      EXPECT_EQ(c->visible(), child.shown) << child.name;
    }
    // A child that the row does not name is not on the kind's frames.
    for (std::string_view other : {"knightHeadShot", "enemyWeapon", "cloud", "sandsOfTime"}) {
      const bool named = std::any_of(row.children.begin(), row.children.end(),
                                     [&](const FoeChild& c) { return c.name == other; });
      if (!named) {
        EXPECT_EQ(clip.childByName(other), nullptr) << other;
      }
    }
  }
}

// The body box lies on the drawn body: nearly all of it over the picture, so a hit looks like
// a hit; and it is hidden, a pure hit area.
TEST_F(FoeArt, BodyBoxesLieOnTheDrawnBodies) {
  const Symbol* enemy = lib_->find("mortalityLIB");
  ASSERT_NE(enemy, nullptr);
  for (const FoeKindRow& row : kFoeKinds) {
    SCOPED_TRACE(std::string(row.label));
    Clip clip(*enemy);
    clip.gotoAndStop(row.label);
    const DisplayObject* box = clip.childByName("mortalityBoundingBox");
    const DisplayObject* picture = clip.childByName("mortalityGraphic");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(box->visible());
    const Rect b = box->boundsIn(&clip), p = picture->boundsIn(&clip);
    ASSERT_FALSE(b.empty);
    const float w = std::min(b.right(), p.right()) - std::max(b.x, p.x);
    const float h = std::min(b.bottom(), p.bottom()) - std::max(b.y, p.y);
    EXPECT_GE(std::max(0.0f, w) * std::max(0.0f, h), 0.85f * b.w * b.h);
    // And it is not a speck on a large picture either.
    EXPECT_GE(b.w * b.h, 0.12f * p.w * p.h);
  }
}

// Where the rules put a kind's origin above or below its ground, the picture stands on that
// ground: its lowest point is at the ground's height in the enemy clip, or a little below it
// (roots, hooves in the stride), never above it.
TEST_F(FoeArt, PicturesStandOnTheGroundTheRulesPlaceThemOn) {
  struct Case {
    std::string_view kind;
    float ground;  // y of the ground in the enemy clip
  };
  const Case cases[] = {
      {"leper", 9},      {"treeEnemy", -15}, {"roundRockEnemy", 18},  {"bouncyRock", -5},
      {"knight", -13},   {"peasant", -4},    {"Archer", -14},         {"lancerMercenary", -14},
      {"dualWieldMercenary", -14},
  };
  const Symbol* enemy = lib_->find("mortalityLIB");
  ASSERT_NE(enemy, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    Clip clip(*enemy);
    clip.gotoAndStop(c.kind);
    const Rect p = clip.childByName("mortalityGraphic")->boundsIn(&clip);
    EXPECT_GE(p.bottom(), c.ground - 1.5f);
    EXPECT_LE(p.bottom(), c.ground + 8);
  }
}

// The pictures' own timelines: a loop stays within its label's frames however long it plays,
// and a death runs once and stops on its last frame.
TEST_F(FoeArt, LoopsStayInTheirSpansAndDeathsStopAtTheirEnd) {
  struct Case {
    std::string_view picture, label;
    int first, last;  // the frames it may show
    bool stops;       // ends stopped on `last`
  };
  const Case cases[] = {
      {"enemyLeper", "_run", 1, 8, false},           {"enemyLeper", "_death", 12, 24, true},
      {"enemyBird", "_fly", 1, 8, false},            {"enemyBird", "_death", 9, 20, true},
      {"enemyTree", "", 2, 12, true},                {"enemyKnight", "", 1, 12, false},
      {"enemyKnight", "_death2", 25, 36, true},      {"enemyGoat", "_idle", 1, 12, false},
      {"enemyPeasant", "_walk", 5, 12, false},       {"enemyPeasant", "_death4", 41, 48, true},
      {"enemyFlyingKnight", "_attack", 1, 28, false}, {"enemyFlyingKnight", "_headshot", 41, 52, true},
      {"enemyDualWieldMercenary", "_jump", 16, 37, false},
      {"enemyDualWieldMercenary", "_attack", 10, 29, true},
      {"enemyLancerMercenary", "_attack", 2, 13, true}, {"enemyBat", "_flight", 1, 8, false},
      {"enemyStraightArrow", "_hit", 5, 12, true},   {"archerArrow", "_flight", 2, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + std::string(c.label));
    const Symbol* s = lib_->find(c.picture);
    ASSERT_NE(s, nullptr);
    Clip clip(*s);
    if (c.label.empty())
      clip.gotoAndPlay(c.first);
    else
      clip.gotoAndPlay(c.label);
    for (int f = 0; f < 90; ++f) {
      clip.advance();
      ASSERT_GE(clip.currentFrame(), c.first) << "after " << f;
      ASSERT_LE(clip.currentFrame(), c.last) << "after " << f;
    }
    if (c.stops) {
      EXPECT_EQ(clip.currentFrame(), c.last);
      EXPECT_FALSE(clip.isPlaying());
    }
  }
}

// The bolt's own timeline ends the deadly window: hidden and stopped on its frame 21.
TEST_F(FoeArt, TheBoltHidesAndStopsItselfOnFrame21) {
  Clip bolt(*lib_->find("enemyLightning"));
  bolt.gotoAndPlay(1);
  for (int f = 0; f < 40; ++f) bolt.advance();
  EXPECT_EQ(bolt.currentFrame(), 21);
  EXPECT_FALSE(bolt.visible());
  EXPECT_FALSE(bolt.isPlaying());
}

TEST(FoeKinds, LabelsAndSpawnTagsFindTheirKind) {
  struct Case {
    std::string_view text;
    std::optional<FoeKind> byLabel, byTag;
  };
  const Case cases[] = {
      {"treeEnemy", FoeKind::Tree, std::nullopt},
      {"stuckRockFrameLabel", FoeKind::StuckRock, std::nullopt},
      {"getBouncyRockFrameReference", FoeKind::BouncyRock, std::nullopt},
      {"spawn_rockStuck", std::nullopt, FoeKind::StuckRock},
      {"spawn_fallingRock", std::nullopt, FoeKind::FallingRockCave},
      {"noChoice", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"Leper", std::nullopt, std::nullopt},  // labels are compared exactly
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foeKindOfLabel(c.text), c.byLabel) << c.text;
    EXPECT_EQ(foeKindOfSpawnTag(c.text), c.byTag) << c.text;
  }
  // Every drawn tag of the spawn bags belongs to exactly one kind.
  for (std::string_view tag :
       {"spawn_rockRolling", "spawn_rockStuck", "spawn_rockBounce", "spawn_leper", "spawn_bird",
        "spawn_tree", "spawn_archer", "spawn_goat", "spawn_peasants", "spawn_straightArrow",
        "spawn_flyingKnight", "spawn_lightning", "spawn_dualWieldMercenary",
        "spawn_lancerMercenary", "spawn_ore", "spawn_bat", "spawn_fallingRock"})
    EXPECT_EQ(std::count_if(kFoeKinds.begin(), kFoeKinds.end(),
                            [&](const FoeKindRow& r) { return r.spawnTag == tag; }),
              1)
        << tag;
}

}  // namespace
}  // namespace dusk::art
