#pragma once
// Counting what is still to come in a list of items that each say whether they are pending
// (the pictures' families and the sounds made after start-up).

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace dusk {

template <typename Item>
size_t countPending(const std::vector<Item>& items) {
  return size_t(std::count_if(items.begin(), items.end(), [](const Item& i) { return i.pending; }));
}

// The first pending item's index, taken in `order` (indices) when it is given, else in the
// items' own; with `unclaimedOnly`, one not yet handed to a worker. -1 when none is.
template <typename Item>
int firstPending(const std::vector<Item>& items, bool unclaimedOnly = false,
                 std::span<const size_t> order = {}) {
  for (size_t k = 0; k < (order.empty() ? items.size() : order.size()); ++k) {
    const size_t i = order.empty() ? k : order[k];
    if (i < items.size() && items[i].pending && !(unclaimedOnly && items[i].claimed))
      return int(i);
  }
  return -1;
}

// Marks item `i` as handed to a worker, when it is pending; false otherwise.
template <typename Item>
bool claimPending(std::vector<Item>& items, size_t i) {
  if (i >= items.size() || !items[i].pending || items[i].claimed) return false;
  items[i].claimed = true;
  return true;
}

}  // namespace dusk
