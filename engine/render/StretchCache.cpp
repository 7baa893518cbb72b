#include "engine/render/StretchCache.h"

namespace engine {

namespace {
// Keys seen once but not yet kept; past this many the oldest are forgotten.
constexpr size_t kMaxEntries = 4096;
}  // namespace

StretchCache::StretchCache(size_t budgetBytes) : _budget(budgetBytes) {}

size_t StretchCache::Hash::operator()(const Key& k) const {
    uint64_t h = k.generation * 0x9E3779B97F4A7C15ull;
    const int parts[] = {k.sx0, k.sy0, k.sx1, k.sy1, k.width, k.height,
                         k.flipX | (k.flipY << 1) | (k.linear << 2) | (k.tinted << 3), static_cast<int>(k.tint)};
    for (int p : parts) h = (h ^ static_cast<uint32_t>(p)) * 0x100000001B3ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

StretchCache::Kept StretchCache::Find(const Key& key, bool& fresh) {
    fresh = false;
    if (key.generation == 0 || key.width <= 0 || key.height <= 0) return {};
    const size_t count = static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
    const size_t bytes = count * sizeof(uint32_t) + static_cast<size_t>(key.height) * sizeof(Run);
    if (bytes > _budget / 4) return {};
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        if (_entries.size() >= kMaxEntries) EvictFor(0);
        _entries.emplace(key, Entry{{}, {}, ++_tick});
        return {};
    }
    Entry& e = it->second;
    e.lastUse = ++_tick;
    if (e.pixels.empty()) {
        EvictFor(bytes);  // never this entry: it is the most recent, and at most a quarter of the budget
        e.pixels.resize(count);
        e.runs.resize(static_cast<size_t>(key.height));
        _bytes += bytes;
        fresh = true;
    }
    return {e.pixels.data(), e.runs.data()};
}

// Drops the least recently used entries until bytes more fit in the budget and
// the table has room (entries only seen once go by the same order).
void StretchCache::EvictFor(size_t bytes) {
    while (!_entries.empty() && (_bytes + bytes > _budget || _entries.size() >= kMaxEntries)) {
        auto oldest = _entries.begin();
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        _bytes -= oldest->second.pixels.size() * sizeof(uint32_t) + oldest->second.runs.size() * sizeof(Run);
        _entries.erase(oldest);
    }
}

void StretchCache::Clear() {
    _entries.clear();
    _bytes = 0;
}

}  // namespace engine
