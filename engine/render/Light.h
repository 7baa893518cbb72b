#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

// Lights the 3D meshes with flat shading. A directional light shines along its
// object's forward (+Z); a point light from its position, fading to nothing at range.
// Fields are plain values, so tweens can drive colour and intensity.
class Light : public Behaviour {
public:
    ENGINE_TYPE_NAME("Light")
    LightType type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;

    // The light as the mesh shading uses it for one frame.
    struct Sample {
        bool point = false;
        Vector3 vector{0, 0, 1};  // direction the light travels (directional) or position (point)
        Color color = Color::white();  // colour times intensity
        float range = 10.0f;
    };
    Sample Sampled() const;
    // Shading of a face with the given normal at a point: ambient plus every light.
    static Color Shade(const std::vector<Sample>& lights, Color ambient, Vector3 normal, Vector3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
