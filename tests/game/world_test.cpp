/*
 * Steps the landscape generator by hand and checks what each newly placed platform gets: height,
 * gap, size, ground kind, tents and background pieces, and then how the camera and the background
 * layers move. Each test recycles segments one at a time and reads the result from the segment and
 * from counters kept on the game, which carry over from one platform to the next. Scripted random
 * numbers fix exact positions and so depend on the order of the draws; seeded runs check rules
 * that must hold over many platforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game_fixture.h"

namespace dusk::testing {
namespace {

// Drives the generator directly: the frame loop stays off, the horse stands far from the ground
// so no segment becomes active, and each call recycles the oldest segment.
class World : public GameFixture {
 protected:
  void SetUp() override {
    toShell(desktopDev());
    setStage("stage1");
    g().resetRunState();
    g().layOutFirstPlatforms(false);
    g().deathHorse->setX(-100000);
  }
  Game& g() { return *game; }
  // The stage is written to the save, not to the game. Tests change it in the middle of a run, and
  // the next platforms already follow the new stage.
  void setStage(const char* stage) { save().set("stageSelected", StoreValue(std::string(stage))); }
  PlatformSegment& seg(uint32_t k) { return g().landScapeArray[k]; }

  // Recycles the oldest segment and returns its index.
  uint32_t recycleNext() {
    // Segments are used in turn, 0, 1, 2, 0, so the one before next_ is also the one placed last.
    const uint32_t k = next_;
    next_ = (next_ + 1) % 3;
    // The cleared flag and a place far to the left make segment k the one that createPlatforms
    // reuses.
    seg(k).nextPlatformCreated = false;
    seg(k).clip->setX(-10000);
    g().createPlatforms();
    return k;
  }
  uint32_t next_ = 0;
};

TEST_F(World, GapFormulaHalvesUntilTheFirstKnightFalls) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed);
    g().killedFirstKnight = killed;
    g().deathHorseCurrentSpeed = 8;
    // Both counters are shared between platforms; clearing them keeps the limit on rises and drops
    // in a row from overruling the scripted drop.
    g().goingUpCounter = g().goingDownCounter = 0;
    // Adding 2 steps back by one without going below zero. With next_ at 0 this gives 2, while 0u
    // - 1 would wrap to 4294967295, which leaves 0 when divided by 3.
    const uint32_t prev = (next_ + 2) % 3;
    const float prevRight = seg(prev).clip->x() + seg(prev).clip->width();
    const float prevY = seg(prev).clip->y();
    // Drop (0.9, depth 0.5), big size (0, 0, offset 0), gap r1 0.25 and r2 0.5.
    runtime->random().script({0.9, 0.5, 0.0, 0.0, 0.0, 0.25, 0.5});
    const uint32_t k = recycleNext();
    // Nothing left over shows that the generator made at least the seven scripted draws; a new
    // draw in between would shift the meaning of all later ones.
    EXPECT_EQ(runtime->random().scriptedLeft(), 0u);
    const float y = seg(k).clip->y();
    // y grows downwards, so a drop adds to it: 50 + 8 * 0.5 = 54 at this speed.
    EXPECT_FLOAT_EQ(y, prevY + 50 + 8 * 0.5f);
    EXPECT_EQ(g().jumpHighToLowModifier, 54u);
    EXPECT_EQ(g().easyPlatforms, killed ? 1u : 2u);
    // The sum is 54 + 10 + 2 + 32 + 8.5 = 106.5. It is used whole once a knight has fallen and
    // halved to 53.25 before that.
    const double gap = (54 + 10 + 0.25 * 8 + 4 * 8 + 17 * 0.5) / (killed ? 1 : 2);
    EXPECT_NEAR(seg(k).clip->x(), prevRight + gap, 1e-3);
    EXPECT_EQ(seg(k).clip->currentFrame(), 13);
  }
}

TEST_F(World, NeverMoreThanThreeRisesOrDropsInARow) {
  runtime->random().reseed(7);
  int run = 0;  // > 0 rises in a row, < 0 drops
  float prevY = seg(2).clip->y();
  for (int i = 0; i < 400; ++i) {
    const float y = seg(recycleNext()).clip->y();
    const float d = y - prevY;
    prevY = y;
    // A larger y is a drop, of 50 to 58; a rise may reach 80. An unchanged height lands in the
    // else branch and fails there, since each platform must move by at least 50.
    if (d > 0) {
      EXPECT_GE(d, 50);
      EXPECT_LE(d, 58);
      // A change of direction starts the count again at one, so the size of run is the length of
      // the current streak and its sign the direction.
      run = run < 0 ? run - 1 : -1;
    } else {
      EXPECT_GE(-d, 50);
      EXPECT_LE(-d, 80);
      run = run > 0 ? run + 1 : 1;
    }
    ASSERT_LE(std::abs(run), 3) << "at platform " << i;
    // Keep the numbers small; only differences matter.
    for (PlatformSegment& s : g().landScapeArray) s.clip->setY(s.clip->y() - d);
    // The shift applied to the segments is applied here too, or the next difference would be off
    // by d.
    prevY -= d;
  }
}

TEST_F(World, SizesFollowTheSmallOneRule) {
  runtime->random().reseed(3);
  int smalls = 0;
  for (int i = 0; i < 300; ++i) {
    // The counter is 0 right after a small platform and grows by one with each big one, so
    // comparing it before and after tells which size was drawn, even where the jousting frame
    // hides it.
    const uint32_t before = g().bigPlatformsInARow;
    const PlatformSegment& s = seg(recycleNext());
    const uint32_t after = g().bigPlatformsInARow;
    // The jousting frame replaces the size drawn, which still counts.
    if (after == 0) {
      ++smalls;
      EXPECT_GE(before, 2u) << "platform " << i;  // two big ones after a small one
      if (!s.isAKnightPlatform) {
        // Each ground kind has its own twenty frames, and the remainder removes the kind: frames 3
        // and 23 both give 3. Small platforms stay at 4 or below.
        EXPECT_LE(s.clip->currentFrame() % 20, 4);
      }
    } else {
      EXPECT_EQ(after, before + 1);
      EXPECT_LE(after, 3u);
    }
    if (before < 2 && !s.isAKnightPlatform) {
      EXPECT_FALSE(s.nextPlatformIsSmall);
    }
  }
  // With at most three big platforms in a row, 300 platforms hold at least 75 small ones, so the
  // bound leaves some room.
  EXPECT_GT(smalls, 60);
}

TEST_F(World, KnightCycleAndGroundKinds) {
  runtime->random().reseed(11);
  for (int n = 1; n <= 27; ++n) {
    const PlatformSegment& s = seg(recycleNext());
    // The ground changes each time the count of nine wraps: platforms 1 to 8 have kind 0, 9 to 17
    // kind 1, 18 to 26 kind 2, and 27 is back at kind 0.
    const int kind = (n / 9) % 3;
    const int frame = s.clip->currentFrame();
    SCOPED_TRACE(n);
    EXPECT_EQ(s.platformCount, n % 9);
    EXPECT_EQ(g().platformType, static_cast<uint32_t>(kind));
    if (n % 9 == 8) {
      EXPECT_TRUE(s.isAKnightPlatform);
      // The jousting frame is the last of its kind's twenty: 20, 40 and 60 for platforms 8, 17 and
      // 26. Ordinary platforms stay strictly between those frames.
      EXPECT_EQ(frame, 20 + kind * 20);
      EXPECT_TRUE(g().joustTent->visible());
      EXPECT_FLOAT_EQ(g().joustTent->x(), s.clip->x() + s.clip->width() - 150);
      EXPECT_FLOAT_EQ(g().joustFlags->x(), s.clip->x() + 200);
    } else {
      EXPECT_FALSE(s.isAKnightPlatform);
      EXPECT_GT(frame, kind * 20);
      EXPECT_LT(frame, kind * 20 + 20);
    }
    EXPECT_FALSE(s.createdEnemies);
  }
  // A held cycle repeats the count and stops the scenery counter.
  g().allowLightningCloudSpawn = false;
  // This is the segment placed last, platform 27, whose count is 27 % 9 = 0.
  const int32_t held = seg((next_ + 2) % 3).platformCount;
  const uint32_t mountainCount = g().platformsUntilMountain;
  EXPECT_EQ(seg(recycleNext()).platformCount, held);
  EXPECT_EQ(g().platformsUntilMountain, mountainCount);
}

TEST_F(World, BackgroundPiecesOnlyBehindBigPlatformsOfLaterStages) {
  runtime->random().reseed(5);
  for (int i = 0; i < 90; ++i) {
    const uint32_t k = recycleNext();
    EXPECT_EQ(g().landscapeBackgroundMountainArray[k].bgType, "none");
  }
  for (BackgroundPiece& p : g().landscapeBackgroundMountainArray) EXPECT_FALSE(p.clip->visible());

  setStage("stage2");
  int dressed = 0;
  for (int i = 0; i < 300; ++i) {
    const uint32_t untilBefore = g().platformsUntilMountain;
    const uint32_t k = recycleNext();
    const PlatformSegment& s = seg(k);
    const BackgroundPiece& piece = g().landscapeBackgroundMountainArray[k];
    // Small platforms and the jousting platform, whose count is 8, get no background piece, even
    // when one is due.
    if (s.nextPlatformIsSmall || s.platformCount >= 8) {
      EXPECT_EQ(piece.bgType, "none");
      continue;
    }
    // The new platform is counted before the choice is made: with 4 waiting it becomes the fifth,
    // and a piece is then certain. Earlier ones are left to chance, and a placed piece sets the
    // counter back to 0.
    if (untilBefore + 1 >= 5) {
      EXPECT_NE(piece.bgType, "none") << "platform " << i;
    }
    if (piece.bgType == "none") continue;
    ++dressed;
    EXPECT_NE(piece.bgType, "village");  // villages are for stage 3
    EXPECT_EQ(g().platformsUntilMountain, 0u);
    EXPECT_FLOAT_EQ(piece.clip->x(), s.clip->x() + s.clip->width() / 2);
    if (piece.bgType != "mountain") continue;
    // Visible ledges never crowd each other.
    for (uint32_t a = 5 * k; a < 5 * k + 5; ++a)
      for (uint32_t b = a + 1; b < 5 * k + 5; ++b) {
        // Segment k owns the five ledges from 5 * k on, so segment 2 has 10 to 14.
        const Clip& p = *g().landScapeMountainAccessoryArray[a].clip;
        const Clip& q = *g().landScapeMountainAccessoryArray[b].clip;
        if (!p.visible() || !q.visible()) continue;
        // A pair is too close only if it is near in both directions. Ledges 50 apart sideways may
        // share a height, and ledges 60 apart in height may share an x.
        EXPECT_FALSE(std::abs(p.x() - q.x()) < 45 && std::abs(p.y() - q.y()) < 53);
      }
  }
  EXPECT_GT(dressed, 10);
}

TEST_F(World, VillageWithOnlyHouseFiveFreeOffersNoStandingPoint) {
  setStage("stage3");
  // Segment 0 goes behind segment 2 as a big platform of frame 15 and gets a village.
  // Height 0.9/0.5; size 0, 0, offset 2/6 -> frame 15; gap 0, 0; dress 0.9; village 0.3, 0.9;
  // variant 3 + round(2 r) with r 0.1 -> 3: "peasantVillage4". Houses 1..5 from the bag
  // {1,3,4,5,6,7}: looks 3, 4, 5, 6, then 1 for house 5; then 0.7 gives house 2 look 2.
  g().platformsUntilMountain = 0;
  // The looks listed above come out if a draw r picks entry round(r * (n - 1)) of the n looks
  // left: 0.2 gives entry 1 with six, five and four left (looks 3, 4, 5), 0.5 gives entry 1 of
  // three (look 6), and 0 gives entry 0 (look 1).
  runtime->random().script({0.9, 0.5, 0.0, 0.0, 2.0 / 6 + 0.01, 0.0, 0.0, 0.9, 0.3, 0.9, 0.1,
                            0.2, 0.2, 0.2, 0.5, 0.0, 0.7});
  const uint32_t k = recycleNext();
  const BackgroundPiece& piece = g().landscapeBackgroundMountainArray[k];
  ASSERT_EQ(piece.bgType, "village");
  EXPECT_EQ(piece.clip->currentLabel(), "peasantVillage4");
  EXPECT_EQ(runtime->random().scriptedLeft(), 0u);
  EXPECT_FALSE(piece.nextMountainHasHighGround);
  for (uint32_t a = 5 * k; a < 5 * k + 5; ++a) {
    const MountainAccessory& acc = g().landScapeMountainAccessoryArray[a];
    // With nowhere to stand, all five ledges of the segment are hidden and parked far off to the
    // left.
    EXPECT_FALSE(acc.clip->visible());
    EXPECT_FLOAT_EQ(acc.clip->x(), -5000);
  }
}

TEST_F(World, VerticalFollowDirections) {
  struct Case {
    const char* name;
    float platformY;
    bool grounded, flying;
    double gravity;
    float expectedShift;  // + down, - up
  };
  const Case cases[] = {
      {"high platform", 150, true, false, 1, 2},
      {"low platform", 250, true, false, 1, -3.5f},
      {"inside the band", 205, true, false, 1, 0},
      {"rising rider", 205, false, false, -4, 2},
      {"flying high", 240, false, true, 0, 0.8f},
      {"flying low", 270, false, true, 0, -1.4f},
      {"falling, low", 250, false, false, 5, -3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g().gameOver = false;
    g().activeLandscape = 0;
    seg(0).clip->setY(c.platformY);
    g().deathIsGrounded = c.grounded;
    g().deathIsFlying = c.flying;
    // Flying divides the camera step by this value: 2 / 2.5 = 0.8 down and 3.5 / 2.5 = 1.4 up, as
    // the two flying rows expect.
    g().tiltGeneralModifier = c.flying ? 2.5 : 1;
    g().gravityPull = c.gravity;
    g().flightDirection = 0;
    g().deathHorse->setY(100);
    g().paralaxtree1->setX(300);   // on screen: follows downwards
    g().paralaxtree2->setX(2000);  // ahead: stays
    g().paralaxtree1->setY(198);
    g().paralaxtree2->setY(198);
    const float tent = g().joustTent->y();
    g().verticalCameraFollow();
    EXPECT_NEAR(seg(0).clip->y(), c.platformY + c.expectedShift, 1e-4);
    EXPECT_NEAR(g().joustTent->y(), tent + c.expectedShift, 1e-4);
    // A rider in the air who is not flying keeps his height while the world moves down; in upward
    // shifts he moves along with it.
    const bool horseMoves = c.expectedShift > 0 ? (c.grounded || c.flying) : true;
    EXPECT_NEAR(g().deathHorse->y(), 100 + (horseMoves ? c.expectedShift : 0), 1e-4);
    // The tree on screen follows downward shifts only, so at -3.5 it stays at 198.
    EXPECT_NEAR(g().paralaxtree1->y(), 198 + std::max(0.0f, c.expectedShift), 1e-4);
    EXPECT_FLOAT_EQ(g().paralaxtree2->y(), 198);
  }
  // Uses the height left by the last row: 250 - 3.5 = 246.5, so the limit is 256.5 less the
  // modifier.
  EXPECT_NEAR(g().getFlightBoundries(), seg(0).clip->y() - g().deathToPlatformModifier + 10, 1e-4);
}

TEST_F(World, MountainPairsComeRoundOneAtATime) {
  const float right = g().stageRightLimitBeacon->x();
  g().paralax3a->setX(-650);
  g().paralax3b->setX(-620);
  g().paralaxCity->setX(-601);
  runtime->random().script({0.5, 0.0, 0.5, 0.5});
  g().recycleBackgroundLayers();
  // The new place is reckoned from the partner at -620. The partner is due as well but has to wait
  // for the next call, or the two would lose their spacing.
  EXPECT_FLOAT_EQ(g().paralax3a->x(), right - 620 + 75 + 62.5f);
  EXPECT_FLOAT_EQ(g().paralax3b->x(), -620);
  EXPECT_FLOAT_EQ(g().paralaxCity->x(), right);
  g().recycleBackgroundLayers();
  EXPECT_GT(g().paralax3b->x(), g().paralax3a->x());
  // The mist drifts on after the run is over and wraps at -223.
  g().gameOver = true;
  g().additionalBackGroundScrollSpeed = 0;
  g().mist->setX(-220);
  g().scrollBackgroundLayers();
  g().recycleBackgroundLayers();
  EXPECT_FLOAT_EQ(g().mist->x(), 0);
}

}  // namespace
}  // namespace dusk::testing
