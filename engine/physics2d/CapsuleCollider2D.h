#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A stadium of `size`: round ends along its direction (a circle when the size is square).
class CapsuleCollider2D : public Collider2D {
public:
    ENGINE_TYPE_NAME("CapsuleCollider2D")
    Vector2 size() const { return _size; }
    void set_size(Vector2 s);
    CapsuleDirection2D direction() const { return _direction; }
    void set_direction(CapsuleDirection2D d);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
