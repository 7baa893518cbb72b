#pragma once
#include <algorithm>
#include <map>
#include <vector>

// A map held as two parallel lists so that a scene or a data file can fill it.
template <class K, class V>
class InspectorDictionary : public std::map<K, V> {
public:
    std::vector<K> keyData;
    std::vector<V> valueData;

    // Refills the lists from the map, in the map's order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (auto& [k, v] : *this) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }
    // Refills the map from the lists, pair by pair up to the shorter list; a repeated key keeps the later value.
    void OnAfterDeserialize() {
        this->clear();
        size_t n = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < n; ++i) (*this)[keyData[i]] = valueData[i];
    }
};
