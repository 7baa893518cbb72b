#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/Utils/EnumNames.h"

// Extension methods of the framework.
namespace Extension {

// In place: for i from 0 to count - 2, swaps item i with a uniform j in [i, count).
template <class T>
void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    for (int i = 0; i < n - 1; ++i) {
        int j = engine::Random::Range(i, n);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// Shuffles the list in place and returns a copy in the new order.
template <class T>
std::vector<T> GetInstanceShuffle(std::vector<T>& list) {
    Shuffle(list);
    return list;
}

// When the text names a member of T, sets result and returns true; otherwise the default and false.
template <class T>
bool TryParse(T, std::string_view valueToParse, T& result) {
    for (auto& [value, name] : EnumNames<T>::Get())
        if (name == valueToParse) {
            result = value;
            return true;
        }
    result = T{};
    return false;
}

}  // namespace Extension
