#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    ENGINE_TYPE_NAME("BoxCollider2D")
    Vector2 size() const { return _size; }
    void set_size(Vector2 s);

protected:
    void BuildShapes(ShapeSink& sink) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
