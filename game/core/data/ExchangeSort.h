#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace shoalkin {

// Sorts by exchanges: each place in turn takes every later item that `precedes` puts before the one it holds. It is not
// stable, and the game shows the order in which it leaves equal items, so a stable sort will not do in its place.
template <class Item, class Precedes>
void exchangeSort(std::vector<Item>& items, Precedes precedes) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (precedes(items[j], items[i])) std::swap(items[i], items[j]);
        }
    }
}

}  // namespace shoalkin
