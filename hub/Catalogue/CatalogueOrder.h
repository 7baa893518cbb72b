#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The catalogue's display order: favourites first (the most recently marked
// first), then by the position of the game's index in the remote order (a game
// not in it comes before the listed ones), then by load order (a stable sort).
class CatalogueOrder {
public:
    struct Entry {
        int index = 0;                 // the record's catalogue index
        int64_t timeMarkFavorite = -1; // -1: not a favourite
    };
    // Positions into entries (load order) in display order.
    static std::vector<size_t> Sort(const std::vector<Entry>& entries, const std::vector<int>& indexLevels);
};
