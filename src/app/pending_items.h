#pragma once
// Counting what is still to come in a list of items that each say whether they are pending
// (the pictures' families and the sounds made after start-up).

#include <algorithm>
#include <cstddef>
#include <vector>

namespace dusk {

template <typename Item>
size_t countPending(const std::vector<Item>& items) {
  return size_t(std::count_if(items.begin(), items.end(), [](const Item& i) { return i.pending; }));
}

// The first pending item's index; -1 when none is.
template <typename Item>
int firstPending(const std::vector<Item>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].pending) return int(i);
  return -1;
}

}  // namespace dusk
