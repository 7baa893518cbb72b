#pragma once
#include "engine/physics3d/Collider.h"

namespace engine {

// A box of `size` around `center` (in the object's space).
class BoxCollider : public Collider {
public:
    ENGINE_TYPE_NAME("BoxCollider")
    Vector3 center() const { return _center; }
    void set_center(Vector3 c);
    Vector3 size() const { return _size; }
    void set_size(Vector3 s);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) override;
    Vector3 ShapeCenter() const override { return _center; }

private:
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
};

}  // namespace engine
