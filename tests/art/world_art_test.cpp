/*
 * Builds the world art once into a library shared by the suite, then checks what other code relies
 * on: sky cycle lengths, ground widths and heights by frame, and the labels and named children of
 * the background piece.
 */
#include <gtest/gtest.h>

#include <memory>

#include "art/world/world_art.h"
#include "platform/display.h"

namespace dusk::art {
namespace {

class WorldArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lib_ = std::make_unique<Library>();
    buildWorldArt(*lib_);
  }
  static void TearDownTestSuite() { lib_.reset(); }
  static float widthAt(int frame) {
    // A new clip for each measurement, so no frame or state carries over from the one before.
    Clip c(*lib_->find("landScapeLIB"));
    c.gotoAndStop(frame);
    return c.width();
  }
  static std::unique_ptr<Library> lib_;
};
std::unique_ptr<Library> WorldArt::lib_;

TEST_F(WorldArt, SkyClipsShareOneCycleOfAbout750Frames) {
  for (const char* name : {"gradient", "sunset", "moon", "clouds", "horizon", "darkness"}) {
    const Symbol* s = lib_->find(name);
    // Asserted, because the next line dereferences s.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->totalFrames(), kSkyCycleFrames) << name;
    EXPECT_EQ(kSkyCycleFrames, 750);
  }
}

TEST_F(WorldArt, SegmentWidthsFitTheGenerator) {
  struct Span {
    int first, last;
    float lo, hi;
  };
  // Small, medium, big and jousting frames of every ground kind.
  const Span spans[] = {{2, 4, 280, 360},    {21, 24, 280, 360},  {41, 44, 280, 360},
                        {5, 10, 400, 600},   {25, 30, 400, 600},  {45, 50, 400, 600},
                        {13, 18, 700, 1000}, {33, 38, 700, 1000}, {53, 58, 700, 1000},
                        {20, 20, 860, 940},  {40, 40, 860, 940},  {60, 60, 860, 940}};
  for (const Span& s : spans)
    for (int f = s.first; f <= s.last; ++f) {
      // The limits give 12 units of slack at each end: a small frame may measure from 268 to 372.
      EXPECT_GE(widthAt(f), s.lo - 12) << "frame " << f;
      EXPECT_LE(widthAt(f), s.hi + 12) << "frame " << f;
    }
  // The tree must stand on this segment: at a width of 1300 it is at 975 + 310 = 1285. Below 1240
  // it would fall past the end.
  EXPECT_GT(widthAt(1), 1300);  // the tutorial's tree stands at 3/4 of it plus 310
  EXPECT_GT(widthAt(19), 600);  // a second of ground ahead of the tutorial's horse
  EXPECT_GT(widthAt(15), 700);
  // Every body runs far below the bottom of the stage.
  Clip c(*lib_->find("landScapeLIB"));
  for (int f : {2, 21, 41, 60}) {
    c.gotoAndStop(f);
    EXPECT_GT(c.height(), 480) << "frame " << f;
  }
}

TEST_F(WorldArt, BackgroundPieceKeepsItsRunsAndChildren) {
  Clip piece(*lib_->find("landscapeBackgroundMountainLIB"));
  EXPECT_EQ(piece.totalFrames(), 18);
  // Three runs of six frames start at 1, 7 and 13, so peasantVillageN is on frame 6 + N and ruinsN
  // on 12 + N.
  const std::pair<const char*, int> labels[] = {
      {"firstMountain", 1}, {"firstPeasantVillage", 7}, {"peasantVillage2", 8},
      {"peasantVillage6", 12}, {"firstRuin", 13}, {"ruins2", 14}, {"ruins6", 18}};
  for (const auto& [label, frame] : labels)
    EXPECT_EQ(piece.symbol().frameOfLabel(label), frame) << label;
  // Houses and ruin slots per variant, as the dressing expects them.
  piece.gotoAndStop(7);
  // The present child and the absent next one together pin the count: village3 is the last house
  // on frame 7.
  EXPECT_NE(piece.childByName("village3"), nullptr);
  EXPECT_EQ(piece.childByName("village4"), nullptr);
  piece.gotoAndStop(12);
  EXPECT_NE(piece.childByName("village7"), nullptr);
  piece.gotoAndStop(16);
  EXPECT_NE(piece.childByName("ruin4"), nullptr);
  EXPECT_EQ(piece.childByName("ruin5"), nullptr);
  piece.gotoAndStop(18);
  EXPECT_NE(piece.childByName("ruin5"), nullptr);
  // The beacons are looked for in all three runs: frames 1 and 6, then 9, then 15.
  for (int f : {1, 6, 9, 15}) {
    piece.gotoAndStop(f);
    EXPECT_NE(piece.childByName("mountainAccessoryLowerLeftBeacon"), nullptr);
    EXPECT_NE(piece.childByName("mountainAccessoryUpperRightBeacon"), nullptr);
  }
}

}  // namespace
}  // namespace dusk::art
