#pragma once
#include <vector>

namespace engine {

// Where a recording's samples come from: mono floats in -1..1 at the rate the
// recording asked for.
class MicrophoneFeed {
public:
    virtual ~MicrophoneFeed() = default;
    // Appends the samples that arrived since the last call. due: how many the
    // frame clock says have passed (a live device delivers what it has instead).
    virtual void Pull(std::vector<float>& out, int due) = 0;
};

}  // namespace engine
