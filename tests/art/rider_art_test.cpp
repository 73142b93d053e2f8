#include <gtest/gtest.h>

#include <memory>

#include "art/rider/figure_effects.h"
#include "art/rider/rider_art.h"
#include "platform/display.h"

namespace dusk::art {
namespace {

// Two bars, one above the other, as a cloak's tatters lie: only the upper one's top, and the
// lower one's where it reaches past the upper, face the open sky, though both tops face up.
TEST(RiderRim, LightsOnlyTheFiguresUpperOutline) {
  const std::vector<std::vector<Vec2>> bars = {{{0, 0}, {40, 0}, {40, 4}, {0, 4}},
                                               {{0, 10}, {60, 10}, {60, 14}, {0, 14}}};
  const figure_fx::TopEnvelope envelope(bars);
  EXPECT_FLOAT_EQ(envelope.light({20, 0}), 1);
  EXPECT_FLOAT_EQ(envelope.light({20, 10}), 0);
  EXPECT_FLOAT_EQ(envelope.light({50, 10}), 1);  // past the upper bar's end

  // The darkened stretch keeps its vertices, clear, so the figure's box does not change.
  Mesh lit, dark;
  auto none = [](Vec2) { return false; };
  const std::vector<Vec2> under = {{0, 10}, {40, 10}, {40, 14}, {0, 14}};
  figure_fx::lightEdges(lit, under, none);
  figure_fx::lightEdges(dark, under, none, figure_fx::kRim, [&](Vec2 q) { return envelope.light(q); });
  ASSERT_EQ(lit.vertices.size(), dark.vertices.size());
  for (const MeshVertex& v : dark.vertices) EXPECT_EQ(v.color.a, 0);
  lit.computeBounds();
  dark.computeBounds();
  EXPECT_EQ(lit.bounds.x, dark.bounds.x);
  EXPECT_EQ(lit.bounds.w, dark.bounds.w);
}

// The rules read the horse clip's width and its box against the ground even while a banish
// plays: what the banish adds must stay within the hit areas across and never reach below the
// hooves.
TEST(RiderBanish, StaysWithinTheHorsesHitAreasAcross) {
  Library lib;
  buildRiderArt(lib);
  Clip horse(*lib.find("deathHorse"));
  int seen = 0;
  for (int f = 1; f <= horse.totalFrames(); ++f) {
    horse.gotoAndStop(f);
    Rect added;
    for (const DisplayObject* c : horse.children())
      if (c->name == "soul" || c->name == "shaft" || c->name == "flash" || c->name == "plume")
        added.include(c->boundsIn(&horse));
    if (added.empty) continue;
    ++seen;
    EXPECT_GE(added.x, 14) << "frame " << f;
    EXPECT_LE(added.right(), 96) << "frame " << f;
    EXPECT_LE(added.bottom(), 77) << "frame " << f;
    EXPECT_LT(added.y, -200) << "frame " << f;  // the soul and the shaft climb into view
  }
  EXPECT_GE(seen, 100);  // all five banishes
}

// The dragon's wings beat within the horse's width: the rules take the clip's width for the
// front of the figure (the end of a platform, the aim ahead), so no frame of the flight or of
// the change into it may reach much past the gallop's box either way. The flight's loop meets
// itself: frame 170, from which the clip jumps back, shows frame 139's pose.
TEST(RiderDragon, BeatsWithinTheHorsesWidthAndLoopsOntoItself) {
  Library lib;
  buildRiderArt(lib);
  const Symbol& symbol = *lib.find("deathHorse");
  Clip horse(symbol);
  horse.gotoAndStop("_run");
  const Rect gallop = horse.boundsIn(&horse);
  const int from = symbol.frameOfLabel("_flight"), to = symbol.frameOfLabel("_ban_flight_default");
  ASSERT_GT(from, 0);
  for (int f = from; f < to; ++f) {
    horse.gotoAndStop(f);
    const Rect b = horse.boundsIn(&horse);
    EXPECT_GE(b.x, gallop.x - 14) << "frame " << f;
    EXPECT_LE(b.right(), gallop.right() + 10) << "frame " << f;
  }
  horse.gotoAndStop(170);
  const Rect loopEnd = horse.boundsIn(&horse);
  horse.gotoAndStop(139);
  const Rect loopStart = horse.boundsIn(&horse);
  EXPECT_NEAR(loopEnd.y, loopStart.y, 0.01f);
  EXPECT_NEAR(loopEnd.h, loopStart.h, 0.01f);
}

}  // namespace
}  // namespace dusk::art
