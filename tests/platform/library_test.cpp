#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/symbol.h"

namespace dusk {
namespace {

TEST(Library, AdoptingKeepsAddressesAndTheFirstDefinitionOfAName) {
  Library main;
  Symbol& button = main.define("button", 3);

  Library part;
  Symbol& again = part.define("button", 1);  // drawn by both: the first library's wins
  Symbol& panel = part.define("panel", 2);
  Placement child;
  child.kind = PlacementKind::Clip;
  child.name = "inner";
  child.symbol = &again;  // the part's own button, which must outlive the merge
  child.lastFrame = 2;
  panel.place(child);
  Mesh mesh;
  mesh.vertices = {{0, 0, {}}, {10, 0, {}}, {0, 10, {}}};
  mesh.indices = {0, 1, 2};
  const Mesh* kept = part.addMesh(mesh);

  main.adopt(std::move(part));
  EXPECT_EQ(main.find("button"), &button);
  EXPECT_EQ(main.find("button")->totalFrames(), 3);
  EXPECT_EQ(main.find("panel"), &panel);
  EXPECT_EQ(kept->vertices.size(), 3u);
  ASSERT_EQ(main.all().size(), 2u);  // the shadowed button is not listed
  EXPECT_EQ(main.all()[1], &panel);
  EXPECT_EQ(part.find("panel"), nullptr);

  Clip clip(panel);  // its child still points at the part's button, alive and whole
  const DisplayObject* inner = clip.placementInstance("inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->asClip()->totalFrames(), 1);
}

}  // namespace
}  // namespace dusk
