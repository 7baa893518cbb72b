#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// One opened camera. Frames are RGBA packed 0xRRGGBBAA, width * height, row 0 at
// the bottom of the texture.
class WebCamSource {
public:
    virtual ~WebCamSource() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int rotationAngle() const { return 0; }
    // Front cameras deliver pictures upside down, as phones do; the game flips them.
    virtual bool verticallyMirrored() const { return false; }
    // Writes the newest frame when one arrived since the last call.
    virtual bool Grab(double now, std::vector<uint32_t>& pixels) = 0;
};

}  // namespace engine
