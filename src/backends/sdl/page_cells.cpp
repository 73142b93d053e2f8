/*
 * Hands out numbers for cells on texture pages and takes them back. pages_, slots_ and cells_ grow
 * and shrink together and only at their ends, which keeps the index arithmetic between them true.
 * Free room is kept in two places: whole slots in each page's freeSlots, and small cells of split
 * slots in freeSmall_. beginFrame comes before a frame's allocations, because eviction compares
 * each cell's lastUsed with the frame set there. allocate only reserves a cell; the caller then
 * sets its owner, tile and lastUsed.
 */
#include "backends/sdl/page_cells.h"

#include <algorithm>

namespace dusk::sdl {

// Small cells lie three by three in a slot: 3 * 34 = 102 texels of its 130.
static_assert(3 * PageCells::kSmallSide <= PageCells::kSlotSide);

// Makes no page yet; the first allocation does. With pages 1040 texels a side there are 8 * 8 = 64
// slots a page, so 640 cell numbers.
PageCells::PageCells(SDL_Renderer* renderer, int pageSide)
    : renderer_(renderer),
      pageSide_(pageSide),
      slotsPerPage_((pageSide / kSlotSide) * (pageSide / kSlotSide)) {}

void PageCells::beginFrame(uint64_t frame, size_t budgetBytes) {
  frame_ = frame;
  budget_ = budgetBytes;
  drain();
}

int PageCells::drainingPage() const {
  // Worked out afresh on each call, so a page added beyond the budget becomes the draining one at
  // once. A single page is never drained, however small the budget.
  return pages_.size() > 1 && bytes() > budget_ ? int(pages_.size()) - 1 : -1;
}

bool PageCells::crowded() const {
  // The slots holding a cell used lately or being made, against the other pages' room with an
  // eighth to spare.
  int recent = 0;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot].use == SlotUse::Free) continue;
    const size_t first = slot * kCellsPerSlot;
    for (size_t i = first; i < first + kCellsPerSlot; ++i) {
      const Cell& c = cells_[i];
      if (c.owner && inUseLately(c)) {
        ++recent;
        break;
      }
    }
  }
  // With three pages of 64 slots the others hold 128, so 113 recent slots are crowded (904 > 896)
  // and 112 are not.
  return recent * 8 > (int(pages_.size()) - 1) * slotsPerPage_ * 7;
}

void PageCells::drain() {
  const int page = drainingPage();
  if (page < 0 || crowded()) return;
  const int first = page * slotsPerPage_ * kCellsPerSlot;
  bool empty = true;
  for (int i = first; i < int(cells_.size()); ++i) {
    const Cell& c = cells_[size_t(i)];
    // Free cells and the white patch have no owner, so they don't keep the page.
    if (!c.owner) continue;
    if (inUseLately(c)) {
      empty = false;
    } else {
      evict(i);
    }
  }
  if (empty) dropLastPage();
}

// No cell on the page may still have an owner, or that owner's tile would keep a number past the
// end of cells_.
void PageCells::dropLastPage() {
  const int firstSlot = (int(pages_.size()) - 1) * slotsPerPage_;
  // The page's free slots go with it, but freeSmall_ is shared by the pages: a number left there
  // would index beyond cells_.
  std::erase_if(freeSmall_, [firstSlot](int c) { return slotOf(c) >= firstSlot; });
  slots_.resize(size_t(firstSlot));
  cells_.resize(size_t(firstSlot) * kCellsPerSlot);
  pages_.pop_back();
}

bool PageCells::addPage() {
  const int side = pageSide_;
  TexturePtr t(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 side, side));
  if (!t) return false;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  const int page = int(pages_.size());
  pages_.push_back(Page{std::move(t), {}, {}});
  const int perSide = side / kSlotSide;
  for (int y = 0; y < perSide; ++y) {
    for (int x = 0; x < perSide; ++x) {
      slots_.push_back(Slot{});
      const int sx = x * kSlotSide, sy = y * kSlotSide;
      cells_.push_back(Cell{page, sx, sy});
      // The small cells cover the same texels as the large one, so a slot serves as one or the
      // other. Cell k = 5 lies in column 2, row 1, at (68, 34) in the slot.
      for (int k = 0; k < 9; ++k)
        cells_.push_back(Cell{page, sx + k % 3 * kSmallSide, sy + k / 3 * kSmallSide});
    }
  }
  Page& p = pages_.back();
  const int first = int(slots_.size()) - slotsPerPage_;
  // Pushed from last to first, as popSlot takes from the back and so fills the page from its
  // start.
  for (int i = int(slots_.size()) - 1; i > first; --i) p.freeSlots.push_back(i);
  // The first slot is split, and its first small cell is the page's white patch, never given out.
  splitSlot(first);
  const int white = first * kCellsPerSlot + 1;
  std::erase(freeSmall_, white);
  // This count is never given back, so the slot never falls to zero taken and is never handed out
  // whole over the patch.
  slots_[size_t(first)].smallTaken = 1;
  const Cell& w = cells_[size_t(white)];
  const std::vector<uint32_t> opaque(size_t(kSmallSide) * kSmallSide, 0xffffffffu);
  const SDL_Rect rect{w.x, w.y, kSmallSide, kSmallSide};
  SDL_UpdateTexture(p.texture.get(), &rect, opaque.data(), kSmallSide * 4);
  p.white = SDL_FPoint{(float(w.x) + kSmallSide / 2.0f) / float(side),
                       (float(w.y) + kSmallSide / 2.0f) / float(side)};
  return true;
}

// The slot must already be off its page's freeSlots. Its lowest small cell is pushed last, so
// popSmall finds it first.
void PageCells::splitSlot(int slot) {
  slots_[size_t(slot)] = Slot{SlotUse::Small, 0};
  for (int k = kCellsPerSlot - 1; k >= 1; --k) freeSmall_.push_back(slot * kCellsPerSlot + k);
}

void PageCells::free(int cell) {
  const int slot = slotOf(cell);
  Slot& s = slots_[size_t(slot)];
  if (sizeClassOf(cell) == 0) {
    freeSmall_.push_back(cell);
    if (--s.smallTaken > 0) return;
    // The slot becomes whole again, so its other small cells leave the list; otherwise the same
    // texels could be given out twice.
    std::erase_if(freeSmall_, [slot](int c) { return slotOf(c) == slot; });
  }
  s = Slot{};
  pages_[size_t(cells_[size_t(cell)].page)].freeSlots.push_back(slot);
}

void PageCells::evict(int cell) {
  Cell& c = cells_[size_t(cell)];
  c.owner->tiles[size_t(c.tile)] = CellOwner::kNoCell;
  c.owner = nullptr;
  free(cell);
}

int PageCells::popSlot(int skip) {
  for (int i = 0; i < int(pages_.size()); ++i) {  // the first pages first, so a frame's tiles
    Page& p = pages_[size_t(i)];                    // share pages
    if (i == skip || p.freeSlots.empty()) continue;
    const int slot = p.freeSlots.back();
    p.freeSlots.pop_back();
    // Still marked Free here; allocate marks it Large or splits it.
    return slot;
  }
  return -1;
}

int PageCells::popSmall(int skip) {
  for (size_t i = freeSmall_.size(); i-- > 0;) {
    const int cell = freeSmall_[i];
    if (cells_[size_t(cell)].page == skip) continue;
    freeSmall_.erase(freeSmall_.begin() + std::ptrdiff_t(i));
    return cell;
  }
  return -1;
}

bool PageCells::evictOldestSlot(int skip) {
  // The slot used longest ago, if nothing in it was used in this frame.
  int oldest = -1;
  uint64_t oldestUse = 0;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    const Slot& s = slots_[slot];
    if (s.use == SlotUse::Free || pageOfSlot(int(slot)) == skip) continue;
    const int first = int(slot) * kCellsPerSlot;
    const bool large = s.use == SlotUse::Large;
    uint64_t used = 0;
    int owned = 0;
    bool busy = false;
    for (int i = large ? first : first + 1; i < (large ? first + 1 : first + kCellsPerSlot); ++i) {
      const Cell& c = cells_[size_t(i)];
      if (!c.owner) continue;
      ++owned;
      busy = busy || c.pending || c.lastUsed >= frame_;
      // A slot is as old as its latest used cell: with cells used in frames 5 and 90 it counts as
      // 90.
      used = std::max(used, c.lastUsed);
    }
    // A split slot holding the white patch has one more taken than owned: it is never given.
    const bool whole = large ? owned == 1 : owned == s.smallTaken;
    if (busy || !whole || owned == 0) continue;
    if (oldest < 0 || used < oldestUse) {
      oldest = int(slot);
      oldestUse = used;
    }
  }
  if (oldest < 0) return false;
  const int first = oldest * kCellsPerSlot;
  // Evicting the last owned cell puts the whole slot on freeSlots, where takeSlot then pops it.
  for (int i = first; i < first + kCellsPerSlot; ++i)
    if (cells_[size_t(i)].owner) evict(i);
  return true;
}

bool PageCells::evictOldestSmall(int skip) {
  // The small cell used longest ago, if it was not used in this frame.
  int oldest = -1;
  for (size_t i = 0; i < cells_.size(); ++i) {
    const Cell& c = cells_[i];
    if (sizeClassOf(int(i)) != 0 || c.pending || !c.owner || c.lastUsed >= frame_ ||
        c.page == skip)
      continue;
    if (oldest < 0 || c.lastUsed < cells_[size_t(oldest)].lastUsed) oldest = int(i);
  }
  if (oldest < 0) return false;
  evict(oldest);
  return true;
}

int PageCells::takeSlot(bool mayEvict) {
  const int draining = drainingPage();
  if (const int slot = popSlot(draining); slot >= 0) return slot;
  // The first page is made whatever the budget. After that, pages of 4,326,400 bytes under a
  // budget of 10,000,000 stop at two.
  if ((pages_.empty() || bytes() + pageSize() <= budget_) && addPage()) return popSlot(-1);
  if (mayEvict && evictOldestSlot(draining)) return popSlot(draining);
  return -1;
}

int PageCells::lastResortSlot() {
  if (const int slot = popSlot(-1); slot >= 0) return slot;
  return addPage() ? popSlot(-1) : -1;  // over budget, not stalled
}

int PageCells::allocate(int sizeClass, bool mayGrow) {
  if (sizeClass == 1) {
    int slot = takeSlot(true);
    if (slot < 0 && mayGrow) slot = lastResortSlot();
    if (slot < 0) return -1;
    slots_[size_t(slot)].use = SlotUse::Large;
    return slot * kCellsPerSlot;
  }
  const int draining = drainingPage();
  int cell = popSmall(draining);
  if (cell < 0) {
    // Without eviction at first, so that one old small cell is given up before a whole slot is.
    int slot = takeSlot(false);
    if (slot < 0 && evictOldestSmall(draining)) cell = popSmall(draining);
    // Also reached when the evicted small cell was its slot's last: the slot became whole, so
    // popSmall found nothing and the slot is popped here.
    if (cell < 0 && slot < 0) slot = takeSlot(true);
    if (cell < 0 && slot < 0 && !mayGrow) return -1;
    if (cell < 0 && slot < 0) cell = popSmall(-1);  // the drained page's
    if (cell < 0 && slot < 0) slot = lastResortSlot();
    if (cell < 0) {
      if (slot < 0) return -1;
      splitSlot(slot);
      // The split has just put its first small cell at the back of the list, so slot 7 gives cell
      // 71.
      cell = popSmall(-1);
    }
  }
  // Counted when handed out, before it has an owner; free takes it off again.
  ++slots_[size_t(slotOf(cell))].smallTaken;
  return cell;
}

}  // namespace dusk::sdl
