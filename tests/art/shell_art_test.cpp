#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/shell/intro_art.h"
#include "art/shell/menu_art.h"
#include "art/shell/run_interface_art.h"
#include "art/stage_layout.h"
#include "art/symbol_library.h"

namespace dusk::art {
namespace {

// What the game relies on in a symbol: frames, labels, stops, and the named children with
// their kind, span, the symbol they show and how they take the pointer.
struct Structure {
  int frames = 0;
  std::vector<std::pair<int, std::string>> labels;
  std::vector<int> stops;
  std::vector<std::tuple<std::string, PlacementKind, int, int, std::string, bool, bool>> children;
};

Structure structureOf(const Symbol& s) {
  Structure out;
  out.frames = s.totalFrames();
  out.labels = s.labels();
  for (int f = 1; f <= s.totalFrames(); ++f)
    if (s.stopsAt(f)) out.stops.push_back(f);
  for (const Placement& p : s.placements()) {
    if (p.name.empty()) continue;
    out.children.emplace_back(p.name, p.kind, p.firstFrame, p.lastFrame, p.symbol ? p.symbol->name() : "",
                              p.buttonMode, p.kind == PlacementKind::Clip && p.mouseChildren);
  }
  return out;
}

std::string describe(const Structure& s) {
  std::string out = std::to_string(s.frames) + " frames; labels";
  for (const auto& [f, l] : s.labels) out += " " + l + "@" + std::to_string(f);
  out += "; stops";
  for (int f : s.stops) out += " " + std::to_string(f);
  out += "; children";
  for (const auto& c : s.children)
    out += " " + std::get<0>(c) + (std::get<1>(c) == PlacementKind::Text ? " text" : " clip") + "[" +
           std::to_string(std::get<2>(c)) + ".." + std::to_string(std::get<3>(c)) + "] of '" + std::get<4>(c) +
           (std::get<5>(c) ? "' as button" : "'") + (std::get<6>(c) ? " with children" : "");
  return out;
}

const char* const kShellSymbols[] = {
    "tarnelBigLogo",  "cutScene",       "skipCinematicButton", "dusklopeTitle",      "howToBeginGame",
    "playButtonState", "retryButton",    "openMapMenu",         "openPowersMenu",     "trialsButton",
    "playTips",       "credits",        "soundEffectsToggle",  "musicToggle",        "lateralInterface",
    "shellBackGround", "tarnelLogo",     "PCVersion",           "pauseGameButton",    "pauseText",
    "pauseBackground", "jumpButton",     "blockButton",         "blockButtonExtenderArea", "trialComplete"};

class ShellArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    placeholders_ = new Library;
    buildStageLayout(*placeholders_);
    // The pictures first, then the layout, as the symbol library builds them.
    full_ = new Library;
    buildIntroArt(*full_);
    buildMenuArt(*full_);
    buildRunInterfaceArt(*full_);
    buildStageLayout(*full_);
  }
  static void TearDownTestSuite() {
    delete placeholders_;
    delete full_;
  }
  static const Symbol& drawn(const std::string& name) {
    const Symbol* s = full_->find(name);
    EXPECT_NE(s, nullptr) << name;
    return *s;
  }
  static Library* placeholders_;
  static Library* full_;
};
Library* ShellArt::placeholders_ = nullptr;
Library* ShellArt::full_ = nullptr;

// The pictures replace the layout's stand-ins, frame for frame and child for child.
TEST_F(ShellArt, KeepsTheStructureOfTheLayoutsStandIns) {
  for (const char* name : kShellSymbols) {
    const Symbol* stand = placeholders_->find(name);
    ASSERT_NE(stand, nullptr) << name;
    EXPECT_EQ(describe(structureOf(drawn(name))), describe(structureOf(*stand))) << name;
  }
}

// In the game's library the pictures come before the layout, which then adds no stand-in over
// them: the stage shows the pictures.
TEST_F(ShellArt, TheStagePlacesThePicturesNotTheStandIns) {
  Library game;
  buildSymbolLibrary(game);
  Library own;
  buildIntroArt(own);
  buildMenuArt(own);
  buildRunInterfaceArt(own);
  for (const char* name : kShellSymbols) {
    ASSERT_NE(own.find(name), nullptr) << name;
    ASSERT_NE(game.find(name), nullptr) << name;
    EXPECT_EQ(game.find(name)->placements().size(), own.find(name)->placements().size()) << name;
  }
  const Symbol* main = game.find("DusklopeMain");
  ASSERT_NE(main, nullptr);
  for (const Placement& p : main->placements()) {
    if (p.name == "cutScene" || p.name == "tarnelBigLogo" || p.name == "howToBeginGame") {
      EXPECT_EQ(p.symbol, game.find(p.name)) << p.name;
    }
  }
}

// Every frame a control can show is its own picture, so its states read apart.
TEST_F(ShellArt, EveryStateOfAControlLooksDifferent) {
  for (const char* name : {"pauseGameButton", "retryButton", "openMapMenu", "openPowersMenu", "trialsButton", "playTips", "credits",
                           "soundEffectsToggle", "musicToggle", "playButtonState", "skipCinematicButton"}) {
    const Symbol& s = drawn(name);
    std::set<const Mesh*> looks;
    for (int f = 1; f <= s.totalFrames(); ++f) {
      const Mesh* look = nullptr;
      for (const Placement& p : s.placements())
        if (p.kind == PlacementKind::Shape && p.firstFrame <= f && f <= p.lastFrame && !look) look = p.mesh;
      ASSERT_NE(look, nullptr) << name << " frame " << f;
      ASSERT_FALSE(look->indices.empty()) << name << " frame " << f;
      looks.insert(look);
    }
    EXPECT_EQ(static_cast<int>(looks.size()), s.totalFrames()) << name;
  }
}

// Each page of the cinematic tells its part in one line of text; the rest frame is bare.
TEST_F(ShellArt, EachCinematicPageCarriesOneLine) {
  const Symbol& s = drawn("cutScene");
  auto linesOn = [&](int frame) {
    std::vector<std::string> lines;
    for (const Placement& p : s.placements())
      if (p.kind == PlacementKind::Text && p.firstFrame <= frame && frame <= p.lastFrame &&
          p.poseAt(frame).alpha > 0.5f)
        lines.push_back(p.text);
    return lines;
  };
  std::set<std::string> seen;
  for (const char* label : {"cin1", "cin2", "cin3"}) {
    const std::vector<std::string> lines = linesOn(s.frameOfLabel(label));
    ASSERT_EQ(lines.size(), 1u) << label;
    EXPECT_FALSE(lines[0].empty()) << label;
    seen.insert(lines[0]);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(linesOn(s.frameOfLabel("cinematicRest")).empty());
}

// The logo animates between its resting card and the frame that hides it: what frame 1 shows
// is a card and nothing else, and the last frames have faded back to it.
TEST_F(ShellArt, TheLogoRestsOnABareCardAndEndsOnOne) {
  const Symbol& s = drawn("tarnelBigLogo");
  auto shownOn = [&](int frame) {
    int n = 0;
    for (const Placement& p : s.placements())
      if (p.firstFrame <= frame && frame <= p.lastFrame && p.poseAt(frame).alpha > 0.01f) ++n;
    return n;
  };
  EXPECT_EQ(shownOn(1), 1);
  EXPECT_EQ(shownOn(kMakerLogoFrames), 1);
  EXPECT_GT(shownOn(40), 2);
  EXPECT_GT(shownOn(100), 4);
}

}  // namespace
}  // namespace dusk::art

namespace dusk::art {
namespace {

float alphaOn(const Placement& p, int frame) {
  return p.firstFrame <= frame && frame <= p.lastFrame ? p.poseAt(frame).alpha : 0.0f;
}

// The animated clips run longer than the layout's one-frame stand-ins, but keep their names,
// labels and named children, each child living through the whole timeline.
TEST_F(ShellArt, AnimatedClipsKeepTheStandInsChildrenOverTheirWholeTimeline) {
  for (const char* name : {"tutorialPC", "tutorialMobile", "trialCompleteAnimationWrapper"}) {
    Structure want = structureOf(*placeholders_->find(name));
    const Structure got = structureOf(drawn(name));
    EXPECT_GT(got.frames, 1) << name;
    EXPECT_EQ(got.labels, want.labels) << name;
    for (auto& c : want.children) std::get<3>(c) = got.frames;
    EXPECT_EQ(got.children, want.children) << name;
  }
}

// The feat ribbon rests unseen on frame 1, its only stop; played from frame 2 it shows the
// ribbon fully and fades out again before the clip wraps back to rest.
TEST_F(ShellArt, TheFeatNotificationRestsUnseenAndFadesBackToRest) {
  const Symbol& s = drawn("trialCompleteAnimationWrapper");
  ASSERT_EQ(s.totalFrames(), kFeatRibbonFrames);
  for (int f = 1; f <= s.totalFrames(); ++f) EXPECT_EQ(s.stopsAt(f), f == 1) << f;
  float peak = 0;
  for (const Placement& p : s.placements()) {
    EXPECT_EQ(alphaOn(p, 1), 0.0f);
    EXPECT_LT(alphaOn(p, s.totalFrames()), 0.05f);
    if (p.name == "trialComplete") peak = alphaOn(p, s.totalFrames() / 2);
  }
  EXPECT_EQ(peak, 1.0f);
  // One ribbon per feat, each its own picture and name.
  const Symbol& ribbon = drawn("trialComplete");
  std::set<const Mesh*> looks;
  std::set<std::string> names;
  for (const Placement& p : ribbon.placements()) {
    if (p.kind == PlacementKind::Shape) looks.insert(p.mesh);
    if (p.kind == PlacementKind::Text && p.textStyle.face == FontFace::Body) names.insert(p.text);
  }
  EXPECT_EQ(static_cast<int>(looks.size()), kFeatCount);
  EXPECT_EQ(static_cast<int>(names.size()), kFeatCount);
}

// The hints loop without stopping; at the middle of each hint exactly one line of each size
// shows, and every hint says something else.
TEST_F(ShellArt, TheTutorialHintsLoopOneAtATime) {
  for (const char* name : {"tutorialPC", "tutorialMobile"}) {
    const Symbol& s = drawn(name);
    ASSERT_EQ(s.totalFrames(), kTutorialFrames) << name;
    for (int f = 1; f <= s.totalFrames(); ++f) EXPECT_FALSE(s.stopsAt(f)) << name << " " << f;
    std::set<std::string> seen;
    for (int hint = 0; hint < kTutorialFrames / kTutorialHintFrames; ++hint) {
      const int mid = hint * kTutorialHintFrames + kTutorialHintFrames / 2;
      int lines = 0;
      for (const Placement& p : s.placements())
        if (p.kind == PlacementKind::Text && alphaOn(p, mid) > 0.5f) {
          ++lines;
          seen.insert(p.text);
        }
      EXPECT_EQ(lines, 2) << name << " hint " << hint;
    }
    EXPECT_EQ(seen.size(), 6u) << name;
  }
}

}  // namespace
}  // namespace dusk::art
