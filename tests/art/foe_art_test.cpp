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
