#pragma once
#include <cstdint>

namespace engine {

// Which pairs of the 32 object layers may touch; every pair does until told
// otherwise. Layers outside 0..31 are ignored.
class LayerMatrix {
public:
    // Returns whether the layers were in range (and the matrix set).
    bool SetIgnored(int a, int b, bool ignore) {
        if (!InRange(a) || !InRange(b)) return false;
        if (ignore) {
            _ignore[a] |= 1u << b;
            _ignore[b] |= 1u << a;
        } else {
            _ignore[a] &= ~(1u << b);
            _ignore[b] &= ~(1u << a);
        }
        return true;
    }
    bool Ignored(int a, int b) const { return InRange(a) && InRange(b) && (_ignore[a] & (1u << b)) != 0; }

private:
    static bool InRange(int layer) { return layer >= 0 && layer < 32; }
    uint32_t _ignore[32] = {};
};

}  // namespace engine
