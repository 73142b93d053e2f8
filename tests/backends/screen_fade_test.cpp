#include "backends/sdl/screen_fade.h"

#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/mesh.h"

namespace dusk::sdl {
namespace {

Mesh box(float w, float h) {
  Mesh m;
  m.bounds = Rect::of(0, 0, w, h);
  return m;
}

TEST(ScreenFade, AnotherScreenIsAnotherCoverWithMostOfTheStageChanged) {
  const Mesh stage = box(800, 480), hill = box(300, 120), foe = box(60, 60);
  Shape sky, hills, menu, panel, bat;
  const auto at = [](const Mesh& m, const DisplayObject& s, float x, float y, float alpha = 1) {
    return DrawItem{&m, nullptr, Affine::translate(x, y), alpha, &s};
  };
  // A run: the sky covers the stage, hills scroll over it; the menu waits beneath, drawn first.
  const DrawList run{{at(stage, menu, 0, 0), at(stage, sky, 0, 0), at(hill, hills, 100, 300)}};
  const size_t kSky = 1;
  struct Case {
    const char* what;
    DrawList next;
    size_t cover;  // the item that covers the stage
    bool newScreen;
  };
  const Case cases[] = {
      {"the world scrolls on",
       {{at(stage, menu, 0, 0), at(stage, sky, 0, 0), at(hill, hills, 92, 300)}},
       kSky,
       false},
      {"a foe comes in",
       {{at(stage, menu, 0, 0), at(stage, sky, 0, 0), at(hill, hills, 100, 300),
         at(foe, bat, 400, 100)}},
       kSky,
       false},
      {"a see-through veil over everything",
       {{at(stage, menu, 0, 0), at(stage, sky, 0, 0), at(hill, hills, 100, 300),
         at(stage, panel, 0, 0)}},
       kSky,
       false},
      {"a backdrop scrolled in far enough to cover the stage",
       {{at(stage, menu, 0, 0), at(stage, sky, 0, 0), at(hill, hills, 100, 300),
         at(stage, panel, 0, 0, 0.3f)}},
       3,
       false},
      {"a panel over everything",
       {{at(stage, menu, 0, 0), at(stage, sky, 0, 0), at(hill, hills, 100, 300),
         at(stage, panel, 0, 0)}},
       3,
       true},
      {"the run's pictures go, showing the menu beneath", {{at(stage, menu, 0, 0)}}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScreenFade fade;
    EXPECT_FALSE(fade.stepped(run, kSky));  // the first screen has nothing before it
    EXPECT_EQ(fade.stepped(c.next, c.cover), c.newScreen);
    if (c.newScreen) {
      // What was shown before stays, to be drawn over the new screen as it fades.
      ASSERT_EQ(fade.previous().items.size(), run.items.size());
      EXPECT_EQ(fade.previous().items[kSky].source, &sky);
    }
  }
}

}  // namespace
}  // namespace dusk::sdl
