#include <gtest/gtest.h>

#include <array>

#include "backends/sdl/page_cells.h"

namespace dusk {
namespace {

using sdl::CellOwner;
using sdl::PageCells;

// Pages of 2 x 2 slots: the first slot holds the white patch, so a page has room for three large
// cells. The budget is one page.
struct Pages {
  static constexpr int kSide = 2 * PageCells::kSlotSide;
  static constexpr size_t kOnePage = size_t(kSide) * kSide * 4;

  Pages()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        cells(renderer.get(), kSide) {
    for (CellOwner& o : owners) o.tiles.assign(1, CellOwner::kNoCell);
  }

  void frame() { cells.beginFrame(++now, kOnePage); }
  // A large cell for owner `i`, used in this frame.
  int take(int i) {
    const int cell = cells.allocate(1);
    if (cell < 0) return cell;
    PageCells::Cell& c = cells.cell(cell);
    c.owner = &owners[size_t(i)];
    c.tile = 0;
    c.lastUsed = now;
    owners[size_t(i)].tiles[0] = cell;
    return cell;
  }
  int cellOf(int i) const { return owners[size_t(i)].tiles[0]; }
  void use(int i) { cells.cell(cellOf(i)).lastUsed = now; }
  // The first page full and one cell more, all used in this frame: a second page over budget.
  void crowd() {
    frame();
    for (int i = 0; i < 4; ++i) ASSERT_GE(take(i), 0);
    ASSERT_EQ(cells.pageCount(), 2u);
    ASSERT_EQ(cells.cell(cellOf(3)).page, 1);
  }

  sdl::SurfacePtr surface;
  sdl::RendererPtr renderer;
  PageCells cells;
  uint64_t now = 0;
  std::array<CellOwner, 8> owners;
};

TEST(PageCells, APageOverBudgetIsDroppedOnceIdleButNotWhileUsedOrPending) {
  enum class Over { Idle, UsedLately, Pending };
  for (const Over over : {Over::Idle, Over::UsedLately, Over::Pending}) {
    SCOPED_TRACE(int(over));
    Pages p;
    p.crowd();
    if (over == Over::Pending) p.cells.cell(p.cellOf(3)).pending = true;
    for (uint64_t i = 0; i <= PageCells::kDrainIdleFrames; ++i) {
      p.frame();
      for (int k = 0; k < 3; ++k) p.use(k);  // the first page stays in view
      if (over == Over::UsedLately) p.use(3);
    }
    p.frame();
    if (over == Over::Idle) {
      EXPECT_EQ(p.cells.pageCount(), 1u);
      EXPECT_EQ(p.cellOf(3), CellOwner::kNoCell) << "its owner is told";
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(p.cells.contains(p.cellOf(k)));
    } else {
      EXPECT_EQ(p.cells.pageCount(), 2u);
      EXPECT_EQ(p.cells.cell(p.cellOf(3)).page, 1);
    }
  }
}

TEST(PageCells, ThePageOverBudgetIsKeptWhileTheOthersAreCrowdedAndTakesNoNewTiles) {
  Pages p;
  p.crowd();
  // A small cell goes beside the first page's white patch, not on the page over budget.
  const int small = p.cells.allocate(0);
  ASSERT_GE(small, 0);
  EXPECT_EQ(p.cells.cell(small).page, 0);
  p.cells.cell(small).owner = &p.owners[4];
  p.owners[4].tiles[0] = small;
  // Owner 3's cell idles, but the first page is all in use: there is no room to drain into.
  for (uint64_t i = 0; i <= 2 * PageCells::kDrainIdleFrames; ++i) {
    p.frame();
    for (int k : {0, 1, 2, 4}) p.use(k);
  }
  ASSERT_EQ(p.cells.pageCount(), 2u);
  ASSERT_EQ(p.cells.cell(p.cellOf(3)).page, 1);
  // Owner 0 goes out of view: a new tile takes its cell rather than the free room of the page
  // over budget.
  p.frame();
  for (int k : {1, 2, 4}) p.use(k);
  ASSERT_GE(p.take(5), 0);
  EXPECT_EQ(p.cellOf(0), CellOwner::kNoCell);
  EXPECT_EQ(p.cells.cell(p.cellOf(5)).page, 0);
}

TEST(PageCells, GenerationsAreNeverReusedAcrossADroppedPage) {
  Pages p;
  p.crowd();
  PageCells::Cell& over = p.cells.cell(p.cellOf(3));
  p.cells.renew(over);
  const uint32_t before = over.generation;
  for (uint64_t i = 0; i <= PageCells::kDrainIdleFrames + 1; ++i) p.frame();
  ASSERT_EQ(p.cells.pageCount(), 1u);
  p.frame();
  for (int k = 0; k < 3; ++k) p.use(k);
  const int again = p.take(6);
  ASSERT_EQ(p.cells.cell(again).page, 1);
  p.cells.renew(p.cells.cell(again));
  EXPECT_GT(p.cells.cell(again).generation, before);
}

}  // namespace
}  // namespace dusk
