#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Stretched copies of pictures kept from frame to frame: most stretched draws
// (backgrounds, 9-slice pieces, scaled sprites) repeat at the same size every
// frame, and drawing one again is then an unscaled copy. Blended tinted draws
// keep their copy tinted and premultiplied, which leaves one multiply a channel. A stretch is kept from
// its second request on (one-off sizes of an animation never cost memory), the
// least recently used going first once the pictures pass the budget.
class StretchCache {
public:
    struct Key {
        uint64_t generation;  // the source picture's (PixelImage::generation)
        int sx0, sy0, sx1, sy1;
        int width, height;
        uint8_t flipX, flipY, linear;
        // Nonzero: the pixels are tinted by tint (0xAARRGGBB) and premultiplied,
        // ready to blend over the frame.
        uint8_t tinted = 0;
        uint32_t tint = 0;
        bool operator==(const Key&) const = default;
    };

    explicit StretchCache(size_t budgetBytes = size_t{48} << 20);

    // Per row, the longest run [begin, end) of one opaque pixel value.
    struct Run {
        int begin, end;
    };
    struct Kept {
        uint32_t* pixels = nullptr;  // width * height, rows packed
        Run* runs = nullptr;         // one per row
    };
    // The kept stretch for the key; when it is asked for the second time, fresh is
    // set and the returned pixels and row notes are for the caller to fill. Null
    // pixels when the key is not kept (first request, or too big for the budget).
    Kept Find(const Key& key, bool& fresh);
    size_t bytes() const { return _bytes; }
    void Clear();

private:
    struct Hash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::vector<uint32_t> pixels;
        std::vector<Run> runs;
        uint64_t lastUse = 0;
    };
    void EvictFor(size_t bytes);

    std::unordered_map<Key, Entry, Hash> _entries;
    size_t _budget;
    size_t _bytes = 0;
    uint64_t _tick = 0;
};

}  // namespace engine
