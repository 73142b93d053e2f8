#pragma once
// The cells tiles are kept in: a few large atlas pages, each a grid of slots, a slot holding one
// large cell or, split, nine small ones. Room is found in free cells first, then by giving back
// the cells used longest ago; only when everything is in use in this frame do the pages grow
// beyond their budget. Such a page is given back once the moment has passed: while the pages are
// over budget the last one is drained (new tiles go elsewhere while they can, its cells left
// unused for a while are given back) and, once empty, dropped. Cells are numbered page by page,
// so dropping the last page keeps every other cell's number.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace dusk::sdl {

// What holds cells: its tiles, each a cell, `kNoCell` or some other state of the owner's own
// (negative). A cell given back to make room sets its tile to `kNoCell`.
struct CellOwner {
  static constexpr int kNoCell = -1;
  std::vector<int> tiles;
};

class PageCells {
 public:
  // The tiles of each size (small, large); each cell has a one-pixel gutter around its tile.
  static constexpr int kTileSize[2] = {32, 128};
  static constexpr int kSlotSide = kTileSize[1] + 2, kSmallSide = kTileSize[0] + 2;
  // A cell of the last page not used for this many frames is given back while it is drained
  // (about a second of frames).
  static constexpr uint64_t kDrainIdleFrames = 40;

  struct Cell {
    int page = 0, x = 0, y = 0;  // top-left of the cell's gutter in the page
    CellOwner* owner = nullptr;
    int tile = 0;
    uint64_t lastUsed = 0;
    uint32_t generation = 0;  // never the same twice for any cell, across pages dropped
    bool pending = false;     // its tile is being made (or, a stand-in, made again elsewhere):
                              // it is never given back
    int standIn = -1;         // while pending: the cell its tile is shown from meanwhile
  };
  struct Page {
    TexturePtr texture;
    SDL_FPoint white{0, 0};  // the centre of its white patch
    std::vector<int> freeSlots;
  };

  // Pages of `pageSide` texels square (a whole number of slots).
  PageCells(SDL_Renderer* renderer, int pageSide);
  PageCells(const PageCells&) = delete;
  PageCells& operator=(const PageCells&) = delete;

  // Once a frame: the pages may take about `budgetBytes`. Drains the last page while they take
  // more, and drops it once empty.
  void beginFrame(uint64_t frame, size_t budgetBytes);

  // A free cell of `sizeClass` (0 small, 1 large), owned by nobody, or -1. Not `mayGrow`, it is
  // never on the page being drained nor on a page beyond the budget.
  int allocate(int sizeClass, bool mayGrow = true);
  // Whether `cell` lies on the page being drained.
  bool draining(int cell) const { return cells_[size_t(cell)].page == drainingPage(); }
  // Gives `cell` back; its owner is left as it is.
  void free(int cell);
  // Gives `cell` back, its owner's tile set to `kNoCell`.
  void evict(int cell);
  // Marks `cell` as taken by a fresh use: a generation no cell has had.
  void renew(Cell& cell) { cell.generation = ++generations_; }

  bool contains(int cell) const { return cell >= 0 && size_t(cell) < cells_.size(); }
  Cell& cell(int i) { return cells_[size_t(i)]; }
  const Cell& cell(int i) const { return cells_[size_t(i)]; }
  size_t cellCount() const { return cells_.size(); }
  const Page& page(int i) const { return pages_[size_t(i)]; }
  size_t pageCount() const { return pages_.size(); }
  int pageSide() const { return pageSide_; }
  size_t bytes() const { return pages_.size() * pageSize(); }
  static int sizeClassOf(int cell) { return cell % kCellsPerSlot == 0 ? 1 : 0; }

 private:
  // A slot's ten cells sit side by side in `cells_` (the large one first), so a cell's slot and
  // size are its index over ten and whether the remainder is zero.
  static constexpr int kCellsPerSlot = 10;
  enum class SlotUse : uint8_t { Free, Large, Small };
  struct Slot {
    SlotUse use = SlotUse::Free;
    int smallTaken = 0;  // small cells owned, when split (the white patch counts as one)
  };
  static int slotOf(int cell) { return cell / kCellsPerSlot; }
  size_t pageSize() const { return size_t(pageSide_) * size_t(pageSide_) * 4; }
  int pageOfSlot(int slot) const { return slot / slotsPerPage_; }
  // The page to drain, or -1: the last, while the pages take more than the budget.
  int drainingPage() const;
  // Whether a cell's tile is being made or was shown within the last kDrainIdleFrames: such a
  // cell keeps the page it is on.
  bool inUseLately(const Cell& c) const {
    return c.pending || c.lastUsed + kDrainIdleFrames > frame_;
  }
  // Whether the cells used lately need more than the pages but the last.
  bool crowded() const;
  bool addPage();
  void dropLastPage();
  void drain();
  // A free slot on a page other than `skip`, or -1.
  int popSlot(int skip);
  // A free small cell on a page other than `skip`, or -1.
  int popSmall(int skip);
  // A slot: a free one, or from a new page within the budget, or (`mayEvict`) the one used
  // longest ago, all on pages not being drained. -1 if there is none.
  int takeSlot(bool mayEvict);
  // The room left when everything else is in use in this frame: the drained page's, else a
  // page beyond the budget.
  int lastResortSlot();
  bool evictOldestSlot(int skip);
  bool evictOldestSmall(int skip);
  void splitSlot(int slot);

  SDL_Renderer* renderer_;
  int pageSide_;
  int slotsPerPage_;
  uint64_t frame_ = 0;
  size_t budget_ = 0;
  uint32_t generations_ = 0;
  std::vector<Page> pages_;
  std::vector<Slot> slots_;
  std::vector<Cell> cells_;
  std::vector<int> freeSmall_;  // small cells of split slots, not owned
};

}  // namespace dusk::sdl
