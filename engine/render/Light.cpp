/*
 * Reduces each light to a sample, sums the diffuse light of such samples at a surface point, and
 * keeps enabled lights registered with the render system, from whose list MeshRenderer takes the
 * samples it shades faces with.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

Light::Sample Light::Sampled() const {
    Sample s;
    s.point = type == LightType::Point;
    s.vector = s.point ? transform()->position() : transform()->forward();
    s.color = Color(color.r * intensity, color.g * intensity, color.b * intensity, 1.0f);
    s.range = range;
    return s;
}

Color Light::Shade(const std::vector<Sample>& lights, Color ambient, Vector3 n, Vector3 p) {
    float r = ambient.r, g = ambient.g, b = ambient.b;
    for (const Sample& l : lights) {
        float k;
        if (l.point) {
            Vector3 d = l.vector - p;
            float dist = glm::length(d);
            if (dist >= l.range || l.range <= 0) continue;
            float fade = 1.0f - dist / l.range;
            // With range 10, a face 5 units away looking straight at the light gets 0.5 * 0.5 =
            // 0.25. At the light itself there is no direction to divide out, so only the fade
            // counts.
            k = dist > 1e-6f ? std::max(0.0f, glm::dot(n, d / dist)) * fade * fade : fade;
        } else {
            // The vector is the direction of travel, so a lit face has its normal against it;
            // hence the minus.
            k = std::max(0.0f, -glm::dot(n, l.vector));
        }
        r += l.color.r * k;
        g += l.color.g * k;
        b += l.color.b * k;
    }
    return {std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f), 1.0f};
}

void Light::OnEnable() { Engine::Current().GetSystem<RenderSystem>().Register(this); }

void Light::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Find()) rs->Unregister(this);
}

}  // namespace engine
