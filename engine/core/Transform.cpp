/*
 * Stores position, rotation and scale relative to the parent and computes world values on demand
 * by walking the parent links, so no world value is cached or can go stale. World setters convert
 * their input into the parent's space and hand it to the local setters, which end in Touch() to
 * record the change. The parent and child links belong to GameObject, so hierarchy calls read them
 * there and relink through SetParentObject.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::Touch() {
    // The version rises before the hook runs, so an OnTransformChanged override already sees the
    // new number.
    ++_version;
    hasChanged = true;
    OnTransformChanged();
}

void Transform::set_localPosition(Vector3 v) {
    _localPosition = v;
    Touch();
}
void Transform::set_localRotation(Quaternion q) {
    // Normalizing here keeps rounding errors from building up when Rotate multiplies onto the
    // stored value again and again.
    _localRotation = glm::normalize(q);
    Touch();
}
void Transform::set_localScale(Vector3 v) {
    _localScale = v;
    Touch();
}
Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(_localRotation); }
void Transform::set_localEulerAngles(Vector3 e) { set_localRotation(Quat::Euler(e)); }

Transform* Transform::parent() const {
    GameObject* go = gameObject();
    // Null means a root object, or a transform without a game object; the upward walks below end
    // on it.
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

Matrix4x4 Transform::LocalMatrix() const {
    // The order is translate * rotate * scale, so a point is scaled first and moved last. With
    // scale 2, no rotation and position (5,0,0), the point (1,0,0) becomes (7,0,0).
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), _localPosition);
    m = m * glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = LocalMatrix();
    // Each ancestor multiplies from the left because its matrix must act after those of its
    // descendants.
    for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
    return m;
}

// Needs a non-zero scale on each axis up the chain, since a flattened matrix has no inverse.
// set_position() under a parent depends on this too.
Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::set_position(Vector3 v) {
    Transform* p = parent();
    set_localPosition(p ? p->InverseTransformPoint(v) : v);
}

Quaternion Transform::rotation() const {
    Quaternion q = _localRotation;
    // Combines rotations only; scales along the chain play no part.
    for (Transform* p = parent(); p; p = p->parent()) q = p->_localRotation * q;
    return q;
}

void Transform::set_rotation(Quaternion q) {
    Transform* p = parent();
    // Solves parent * local = q for local, hence the inverse on the left.
    set_localRotation(p ? glm::inverse(p->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::set_eulerAngles(Vector3 e) { set_rotation(Quat::Euler(e)); }

Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    // Multiplies scales axis by axis and ignores rotation, so it is approximate when a rotated
    // child sits under a non-uniform scale. Under a parent scaled (2,1,1), a child turned 90
    // degrees about z still reports (2,1,1), though its own y axis is the stretched one.
    for (Transform* p = parent(); p; p = p->parent()) s *= p->_localScale;
    return s;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    set_position(p);
    set_rotation(q);
}

Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }

void Transform::set_up(Vector3 v) {
    Vector3 n = Vec::Normalized(v);
    set_rotation(glm::rotation(Vector3(0, 1, 0), n));
}

void Transform::set_right(Vector3 v) {
    Vector3 n = Vec::Normalized(v);
    set_rotation(glm::rotation(Vector3(1, 0, 0), n));
}

// w = 1 lets the matrix's translation apply, whereas TransformVector passes 0 to drop it but keep
// scale. TransformDirection uses rotation alone and so preserves length.
Vector3 Transform::TransformPoint(Vector3 p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1.0f)); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}
Vector3 Transform::TransformDirection(Vector3 d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0.0f)); }
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return Vector3(worldToLocalMatrix() * Vector4(v, 0.0f));
}

void Transform::Translate(Vector3 v, Space space) {
    if (space == Space::Self) {
        // The offset is turned by the rotation but not scaled, so moving by 1 covers one world
        // unit even on a scaled object.
        set_position(position() + TransformDirection(v));
    } else {
        set_position(position() + v);
    }
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion q = Quat::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left to turn about the world's.
        set_localRotation(_localRotation * q);
    } else {
        set_rotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) {
        set_localRotation(_localRotation * Quat::AngleAxis(degrees, axis));
    } else {
        set_rotation(Quat::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    set_rotation(Quat::LookRotation(d, up));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go) return;
    GameObject* np = p ? p->gameObject() : nullptr;
    if (np == go->parent()) return;
    // The world values must be read before the relink, because afterwards the same getters walk
    // the new parent's chain.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    go->SetParentObject(np);
    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        Vector3 ps = p ? p->lossyScale() : Vector3(1);
        // Divides out the new parent's scale: a world scale of 6 under a parent scale of 2 needs a
        // local 3. An axis where the parent's scale is 0 takes the world value undivided.
        auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
        set_localScale(Vector3(safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)));
    } else {
        // The local values are unchanged but the world placement may differ, so the change still
        // has to be counted.
        Touch();
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int i) const {
    auto& ch = gameObject()->children();
    if (i < 0 || i >= static_cast<int>(ch.size())) return nullptr;
    return ch[static_cast<size_t>(i)]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& ch : gameObject()->children()) {
        if (ch->name() == head) {
            if (slash == std::string::npos) return ch->transform();
            // A failed search below one match goes on to the next sibling of the same name, so
            // "Arm/Hand" finds Hand under a second Arm if the first has none.
            if (Transform* t = ch->transform()->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto* list = go->parent() ? &go->parent()->children() : nullptr;
    if (!list) {
        if (!go->scene()) return 0;
        // Root objects have no parent list, so their order comes from the scene.
        auto roots = go->scene()->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == go) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int i) {
    GameObject* go = gameObject();
    int count = go->parent() ? static_cast<int>(go->parent()->children().size())
                             : (go->scene() ? go->scene()->rootCount() : 1);
    // SetAsLastSibling relies on this clamp: its huge index becomes 2 among three siblings. The
    // inner max keeps the upper bound from dropping below 0.
    i = std::clamp(i, 0, std::max(0, count - 1));
    go->SetParentObject(go->parent(), i);
    Touch();
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* p) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == p) return true;
    return false;
}

void Transform::DetachChildren() {
    while (childCount() > 0) GetChild(0)->SetParent(nullptr, true);
}

uint64_t Transform::WorldVersion(const Transform* below) const {
    uint64_t v = 0;
    // Versions only grow, so along an unchanged chain a change to any member raises the sum: 3 + 5
    // = 8 becomes 9 once the parent moves. The walk stops before `below`, or at the root if
    // `below` is not an ancestor.
    for (const Transform* t = this; t && t != below; t = t->parent()) v += t->_version;
    return v;
}

}  // namespace engine
