#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent.
// The hierarchy itself is owned by GameObject; Transform is its view.
class Transform : public Component {
public:
    ENGINE_TYPE_NAME("Transform")
    Transform() = default;

    Vector3 localPosition() const { return _localPosition; }
    void set_localPosition(Vector3 v);
    Quaternion localRotation() const { return _localRotation; }
    void set_localRotation(Quaternion q);
    Vector3 localScale() const { return _localScale; }
    void set_localScale(Vector3 v);
    Vector3 localEulerAngles() const;
    void set_localEulerAngles(Vector3 e);

    Vector3 position() const;
    void set_position(Vector3 v);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const;
    void set_eulerAngles(Vector3 e);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 right() const;
    Vector3 up() const;
    Vector3 forward() const;
    void set_up(Vector3 v);
    void set_right(Vector3 v);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Matrix4x4 LocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const;
    Vector3 InverseTransformDirection(Vector3 d) const;
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 v, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void LookAt(Vector3 target, Vector3 up = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const;
    void set_parent(Transform* p) { SetParent(p, true); }
    void SetParent(Transform* p, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int i) const;
    // A child by name, or a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* p) const;
    void DetachChildren();

    // Counts every change of this transform; systems compare it to follow code moves.
    uint64_t version() const { return _version; }
    // Bumped when this transform or any ancestor changes; with `below`, only
    // the ancestors below that one count (a collider's place on its body).
    uint64_t WorldVersion(const Transform* below = nullptr) const;
    bool hasChanged = true;

protected:
    virtual void OnTransformChanged() {}
    void Touch();

private:
    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    uint64_t _version = 1;
};

}  // namespace engine
