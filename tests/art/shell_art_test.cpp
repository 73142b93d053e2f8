#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/shell/fader_art.h"
#include "art/shell/info_window_art.h"
#include "art/shell/intro_art.h"
#include "art/shell/menu_art.h"
#include "art/shell/pause_art.h"
#include "art/shell/results_art.h"
#include "art/shell/run_overlay_art.h"
#include "art/shell/run_interface_art.h"
#include "art/stage_layout.h"
#include "art/symbol_library.h"

namespace dusk::art {
namespace {

// What the game relies on in a symbol: frames, labels, stops, and the named children with
// their kind, span, how many frames the symbol they show has and how they take the pointer.
// Which symbol a child shows is free: seven trial icons may each be their own picture.
struct Structure {
  int frames = 0;
  std::vector<std::pair<int, std::string>> labels;
  std::vector<int> stops;
  std::vector<std::tuple<std::string, PlacementKind, int, int, int, bool, bool>> children;
};

Structure structureOf(const Symbol& s) {
  Structure out;
  out.frames = s.totalFrames();
  out.labels = s.labels();
  for (int f = 1; f <= s.totalFrames(); ++f)
    if (s.stopsAt(f)) out.stops.push_back(f);
  for (const Placement& p : s.placements()) {
    if (p.name.empty()) continue;
    out.children.emplace_back(p.name, p.kind, p.firstFrame, p.lastFrame, p.symbol ? p.symbol->totalFrames() : 0,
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
           std::to_string(std::get<2>(c)) + ".." + std::to_string(std::get<3>(c)) + "] of " +
           std::to_string(std::get<4>(c)) + " frames" + (std::get<5>(c) ? " as button" : "") + (std::get<6>(c) ? " with children" : "");
  return out;
}

const char* const kShellSymbols[] = {
    "loadingCard",    "fader",          "tarnelBigLogo",  "cutScene",       "skipCinematicButton", "dusklopeTitle",      "howToBeginGame",
    "playButtonState", "retryButton",    "openMapMenu",         "openPowersMenu",     "trialsButton",
    "playTips",       "credits",        "soundEffectsToggle",  "musicToggle",        "lateralInterface",
    "shellBackGround", "tarnelLogo",     "PCVersion",           "pauseGameButton",    "pauseText",
    "pauseBackground", "jumpButton",     "blockButton",         "blockButtonExtenderArea", "trialComplete",
    // The info window and its pages.
    "trials", "trialsGrouper", "playTipsWindow", "medalsGrouper", "creditsWindow", "trialsMessage",
    "trialMouseUnblock", "trialMarker", "highlight", "resetAchievements", "achieve1", "achieve2", "achieve3",
    "achieve4", "achieve5", "achieve6", "achieve7", "achieve8", "achieve9", "trialIcon1", "trialIcon2", "trialIcon3",
    "trialIcon4", "trialIcon5", "trialIcon6", "trialIcon7",
    // The menu after a run.
    "youScored", "newHiScore", "statusMessage", "statusMessageBox", "resetHiScore", "resetPanel",
    "resetPanelText", "sendScore", "viewScore", "appStore", "androidMarket",
    // Over the run.
    "deathTextWrapper", "displayKillScore", "textWrapper", "score", "multipleKillShow",
    "multipleScoreAnimationBox", "scoreDisplayLIB",
    // The results panel and the powers window.
    "currencyGained", "back", "mapAndPowersBG", "powersMenu", "powerUpIcon1", "powerUpIcon7",
    "mouseOverFrame", "powerUpTooltip", "calibrateButton", "duskTips1", "purchasePowerButton",
    "unlockerButton", "cancelButton", "currencyViewer",
    // The pause screen's calibration and its screen.
    "calibratePause", "calibrateScreen", "saveCalibrationButton"};

// The stand-in a drawn symbol takes the place of, when its name differs: each icon is its own
// picture where the layout shares one.
std::string standInFor(const std::string& name) {
  if (name.rfind("trialIcon", 0) == 0) return "trialIcon";
  if (name.rfind("achieve", 0) == 0) return "medal";
  if (name.rfind("powerUpIcon", 0) == 0) return "powerUpIcon";
  return name;
}

class ShellArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    placeholders_ = new Library;
    buildStageLayout(*placeholders_);
    // The pictures first, then the layout, as the symbol library builds them.
    full_ = new Library;
    buildIntroArt(*full_);
    buildMenuArt(*full_);
    buildInfoWindowArt(*full_);
    buildResultsArt(*full_);
    buildRunOverlayArt(*full_);
    buildRunInterfaceArt(*full_);
    buildPauseArt(*full_);
    buildFaderArt(*full_);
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
    const Symbol* stand = placeholders_->find(standInFor(name));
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
  buildInfoWindowArt(own);
  buildResultsArt(own);
  buildRunOverlayArt(own);
  buildRunInterfaceArt(own);
  buildPauseArt(own);
  buildFaderArt(own);
  for (const char* name : kShellSymbols) {
    ASSERT_NE(own.find(name), nullptr) << name;
    ASSERT_NE(game.find(name), nullptr) << name;
    EXPECT_EQ(game.find(name)->placements().size(), own.find(name)->placements().size()) << name;
  }
  const Symbol* main = game.find("DusklopeMain");
  ASSERT_NE(main, nullptr);
  for (const Placement& p : main->placements()) {
    if (p.name == "cutScene" || p.name == "tarnelBigLogo" || p.name == "howToBeginGame" || p.name == "trials" ||
        p.name == "deathChatBox" || p.name == "statusMessage" || p.name == "loadingCard" ||
        p.name == "fader") {
      EXPECT_EQ(p.symbol, game.find(p.name)) << p.name;
    }
  }
}

// Every frame a control can show is its own picture, so its states read apart.
TEST_F(ShellArt, EveryStateOfAControlLooksDifferent) {
  for (const char* name : {"pauseGameButton", "retryButton", "openMapMenu", "openPowersMenu", "trialsButton", "playTips", "credits",
                           "soundEffectsToggle", "musicToggle", "playButtonState", "skipCinematicButton",
                           "resetAchievements", "resetHiScore", "sendScore", "viewScore", "achieve1", "achieve2",
                           "achieve9", "calibratePause", "saveCalibrationButton"}) {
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
  for (const char* name : {"tutorialPC", "tutorialMobile", "trialCompleteAnimationWrapper", "deathChatBox"}) {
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
  // One ribbon per feat, each with its own emblem (the info window's icon of it) and name.
  const Symbol& ribbon = drawn("trialComplete");
  std::set<const Symbol*> looks;
  std::set<std::string> names;
  for (const Placement& p : ribbon.placements()) {
    if (p.kind == PlacementKind::Clip) looks.insert(p.symbol);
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

namespace dusk::art {
namespace {

// What a symbol covers on a frame, its children's pictures and text boxes included, in its own
// space (poses are translations here, which is all these symbols use for placement).
Rect coverOf(const Symbol& s, int frame) {
  Rect out;
  for (const Placement& p : s.placements()) {
    if (p.firstFrame > frame || frame > p.lastFrame) continue;
    const PlacementPose& at = p.poseAt(frame);
    Rect r;
    if (p.kind == PlacementKind::Shape && p.mesh) r = p.mesh->bounds;
    if (p.kind == PlacementKind::Text) r = Rect::of(0, 0, p.textWidth, p.textHeight);
    if (p.kind == PlacementKind::Clip && p.symbol) r = coverOf(*p.symbol, p.startFrame);
    if (r.empty) continue;
    out.include(Vec2{at.x + r.x, at.y + r.y});
    out.include(Vec2{at.x + r.right(), at.y + r.bottom()});
  }
  return out;
}

// The info window rests above the stage with nothing of it showing, and comes down to hang
// between the side panel and the right edge, its chains running up out of sight.
TEST_F(ShellArt, TheInfoWindowHidesWhenUpAndHangsInViewWhenDown) {
  const Placement* placed = nullptr;
  for (const Placement& p : drawn("DusklopeMain").placements())
    if (p.name == "trials") placed = &p;
  ASSERT_NE(placed, nullptr);
  const PlacementPose up = placed->poseAt(1);
  const Rect cover = coverOf(drawn("trials"), 1);
  // Closed: from the rest at start-up to the overshoot of the slide up.
  for (float y : {up.y, up.y - 16.8f}) EXPECT_LE(y + cover.bottom(), 0.0f) << y;
  // Open: from the threshold of the slide down to its overshoot.
  for (float y : {100.05f, 103.55f}) {
    EXPECT_LT(y + cover.y, 0.0f) << "the chains reach above the stage at " << y;
    EXPECT_LE(y + cover.bottom(), 480.0f) << y;
  }
  EXPECT_GE(up.x + cover.x, 170.0f) << "clear of the side panel";
  EXPECT_LE(up.x + cover.right(), 800.0f);
}

// A press on an icon is told by the name of what it lands on, so a trial or a medal must take
// it as a whole: a named clip inside one would take it instead.
TEST_F(ShellArt, IconsTakePressesAsAWholeAndEachLooksItsOwn) {
  std::vector<std::vector<float>> looks;
  for (int i = 1; i <= 16; ++i) {
    const std::string name = i <= 7 ? "trialIcon" + std::to_string(i) : "achieve" + std::to_string(i - 7);
    const Symbol& s = drawn(name);
    std::vector<float> look;
    for (const Placement& p : s.placements()) {
      EXPECT_NE(p.kind, PlacementKind::Clip) << name << " holds clip " << p.name;
      if (p.kind == PlacementKind::Shape && p.lastFrame == s.totalFrames())
        for (const MeshVertex& v : p.mesh->vertices) look.insert(look.end(), {v.x, v.y, float(v.color.r)});
    }
    EXPECT_FALSE(look.empty()) << name;
    for (size_t j = 0; j < looks.size(); ++j) EXPECT_NE(looks[j], look) << name << " looks like icon " << j + 1;
    looks.push_back(std::move(look));
  }
}

// The taunt bubble rests bare in the menu, pops in from frame 2 growing past full size and
// settling, holds, fades, and is gone by the frame that hides it.
TEST_F(ShellArt, TheTauntRestsBarePopsInAndFadesBeforeItIsHidden) {
  const Symbol& s = drawn("deathChatBox");
  ASSERT_GE(s.totalFrames(), 97);
  EXPECT_TRUE(s.stopsAt(1));
  EXPECT_TRUE(s.stopsAt(s.totalFrames()));
  for (int f = 2; f < s.totalFrames(); ++f) EXPECT_FALSE(s.stopsAt(f)) << f;
  auto shown = [&](int frame) {
    float most = 0;
    for (const Placement& p : s.placements())
      if (p.firstFrame <= frame && frame <= p.lastFrame) most = std::max(most, p.poseAt(frame).alpha);
    return most;
  };
  EXPECT_EQ(shown(1), 0.0f);
  EXPECT_EQ(shown(97), 0.0f);
  EXPECT_EQ(shown(40), 1.0f);
  EXPECT_LT(shown(90), 0.5f);
  // The text keeps one wrapper over the whole timeline, so the text the game sets stays put.
  const Placement* wrapper = nullptr;
  const Placement* bubble = nullptr;
  for (const Placement& p : s.placements()) {
    if (p.name == "deathTextWrapper") wrapper = &p;
    if (p.kind == PlacementKind::Shape) bubble = &p;
  }
  ASSERT_NE(wrapper, nullptr);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(wrapper->firstFrame, 1);
  EXPECT_EQ(wrapper->lastFrame, s.totalFrames());
  EXPECT_EQ(describe(structureOf(*wrapper->symbol)), describe(structureOf(*placeholders_->find("deathTextWrapper"))));
  float peak = 0;
  for (int f = 2; f <= 12; ++f) peak = std::max(peak, bubble->poseAt(f).scaleX);
  EXPECT_LT(bubble->poseAt(2).scaleX, 0.6f);
  EXPECT_GT(peak, 1.02f);
  EXPECT_FLOAT_EQ(bubble->poseAt(40).scaleX, 1.0f);
  EXPECT_FLOAT_EQ(wrapper->poseAt(40).scaleX, 1.0f);
}

// Unseen hit areas lie over what they answer for: the reset panel's answers over their
// captions, the best-score reset's margin round its button.
TEST_F(ShellArt, HitAreasCoverWhatTheyAnswerFor) {
  const Symbol& panel = drawn("resetPanel");
  auto placement = [](const Symbol& s, auto match) -> const Placement* {
    for (const Placement& p : s.placements())
      if (match(p)) return &p;
    return nullptr;
  };
  for (auto [spot, caption] : {std::pair{"resetYes", "Yes"}, std::pair{"resetNo", "No"}}) {
    const Placement* area = placement(panel, [&](const Placement& p) { return p.name == spot; });
    const Placement* text = placement(panel, [&](const Placement& p) { return p.text == caption; });
    ASSERT_NE(area, nullptr) << spot;
    ASSERT_NE(text, nullptr) << caption;
    const Rect r = coverOf(*area->symbol, 1);
    const Vec2 c{text->poseAt(1).x + text->textWidth / 2, text->poseAt(1).y + text->textHeight / 2};
    EXPECT_TRUE(c.x > area->poseAt(1).x + r.x && c.x < area->poseAt(1).x + r.right()) << spot;
    EXPECT_TRUE(c.y > area->poseAt(1).y + r.y && c.y < area->poseAt(1).y + r.bottom()) << spot;
  }
  const Symbol& reset = drawn("resetHiScore");
  const Placement* margin =
      placement(reset, [](const Placement& p) { return p.name == "deleteTopScoreExtraBoundingBox"; });
  ASSERT_NE(margin, nullptr);
  const Rect m = coverOf(*margin->symbol, 1), button = coverOf(reset, 1);
  EXPECT_LE(margin->poseAt(1).x + m.x, 0.0f);
  EXPECT_LE(margin->poseAt(1).y + m.y, 0.0f);
  EXPECT_GE(margin->poseAt(1).x + m.right(), button.right() - 1);
}

}  // namespace
}  // namespace dusk::art
