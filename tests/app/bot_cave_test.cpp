// The bot's height through a cave: the way's middle, a mouth's gap, and ore steered round.

#include <gtest/gtest.h>

#include "app/bot.h"

namespace dusk {
namespace {

// With the horse's front fixed at x 160, an ore's x decides whether it lies ahead (240, 260, 330,
// 600) or is already passed (30).
FightView withOre(std::initializer_list<Vec2> ores) {
  FightView f;
  f.horseFront = 160;
  for (Vec2 at : ores) {
    FoeSight& s = f.foes[f.foeCount++];
    s.kind = "ore";
    s.at = at;
  }
  return f;
}

TEST(BotInACave, HoldsTheWayThroughTheMouthsAndRoundTheOre) {
  struct Case {
    const char* why;
    std::optional<float> gapTop, gapBottom;
    std::initializer_list<Vec2> ores;
    float y, expected;
  };
  // A single ore rules out heights from 79 above it to 35 below. At 210 the exits are 131 and 245,
  // so y 200 goes under (45 against 69) and y 120 goes over. With ores at 200 and 120, 121 falls
  // inside the second one's band of 41 to 155, which leaves 235.
  const Case cases[] = {
      {"the way's middle", {}, {}, {}, 100, 180},
      {"a mouth's gap", 130, 300, {}, 100, 193},
      {"ore ahead: under it, the nearer", {}, {}, {{260, 210}}, 200, 245},
      {"ore ahead: over it, the nearer", {}, {}, {{260, 210}}, 120, 131},
      {"ore far ahead is left for later", {}, {}, {{600, 200}}, 200, 180},
      {"ore passed is left behind", {}, {}, {{30, 200}}, 200, 180},
      {"ore in a mouth's gap: over, since under is shut", 130, 300, {{260, 250}}, 240, 171},
      {"two ores: the height free of both", {}, {}, {{240, 200}, {330, 120}}, 200, 235},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CaveSight cave;
    cave.crossing = true;
    cave.gapTop = c.gapTop;
    cave.gapBottom = c.gapBottom;
    EXPECT_FLOAT_EQ(caveHoldY(cave, withOre(c.ores), c.y), c.expected);
  }
}

}  // namespace
}  // namespace dusk
