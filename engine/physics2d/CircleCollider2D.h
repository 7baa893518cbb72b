#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A disc of `radius` centred on the offset (scaled by the larger of x and y).
class CircleCollider2D : public Collider2D {
public:
    ENGINE_TYPE_NAME("CircleCollider2D")
    float radius() const { return _radius; }
    void set_radius(float r);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
