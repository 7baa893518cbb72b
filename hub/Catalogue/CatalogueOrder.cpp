/*
 * Sorts positions instead of records, leaving the entries untouched. Each comparison searches
 * indexLevels linearly, which suits short lists.
 */
#include "hub/Catalogue/CatalogueOrder.h"

#include <algorithm>
#include <numeric>

std::vector<size_t> CatalogueOrder::Sort(const std::vector<Entry>& entries, const std::vector<int>& indexLevels) {
    auto position = [&](int index) -> int {
        auto it = std::find(indexLevels.begin(), indexLevels.end(), index);
        return it == indexLevels.end() ? -1 : static_cast<int>(it - indexLevels.begin());
    };
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Entry& ea = entries[a];
        const Entry& eb = entries[b];
        // Non-favourites hold -1, so this one comparison also puts them after any real time mark.
        // Equal marks fall through to the remote order.
        if (ea.timeMarkFavorite != eb.timeMarkFavorite) return ea.timeMarkFavorite > eb.timeMarkFavorite;
        return position(ea.index) < position(eb.index);
    });
    return order;
}
