#include "engine/render/CharacterBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
std::shared_ptr<Mesh> SharedCapsule() {
    static auto m = Mesh::Capsule(12, 6);
    return m;
}
std::shared_ptr<Mesh> SharedSphere() {
    static auto m = Mesh::Sphere(14, 10);
    return m;
}

// A drawn part under a parent: the mesh scaled to size, at a local offset.
GameObject* Part(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh, Vector3 offset, Vector3 scale,
                 Color color) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(offset);
    go->transform()->set_localScale(scale);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->material = Material::Create();
    mr->material->set_color(color);
    return go;
}

// A joint that a limb hangs from; the limb's mesh runs down from it.
GameObject* Limb(const std::string& name, Transform* parent, Vector3 joint, float length, float thickness, Color color) {
    auto* j = GameObject::Create(name, parent);
    j->transform()->set_localPosition(joint);
    // The capsule is 2 tall and 1 wide: scaled to the limb and centred half a limb below the joint.
    Part("Mesh", j->transform(), SharedCapsule(), Vector3(0, -length * 0.5f, 0),
         Vector3(thickness, length * 0.5f, thickness), color);
    return j;
}
}  // namespace

GameObject* CharacterBuilder::Build(const std::string& name, const CharacterStyle& style, Transform* parent) {
    float h = style.height > 0 ? style.height : 1.8f;
    auto* root = GameObject::Create(name, parent);
    Transform* t = root->transform();
    float legLength = h * 0.42f, bodyHeight = h * 0.36f, headSize = h * 0.2f;
    float hipY = legLength, shoulderY = hipY + bodyHeight * 0.92f;
    float bodyWidth = h * 0.24f;
    Part("Body", t, SharedCapsule(), Vector3(0, hipY + bodyHeight * 0.5f, 0),
         Vector3(bodyWidth, bodyHeight * 0.5f, bodyWidth * 0.75f), style.body);
    Part("Head", t, SharedSphere(), Vector3(0, hipY + bodyHeight + headSize * 0.5f, 0), Vector3(headSize), style.skin);
    float limb = h * 0.085f;
    Limb("LeftArm", t, Vector3(-(bodyWidth * 0.5f + limb * 0.6f), shoulderY, 0), h * 0.34f, limb, style.skin);
    Limb("RightArm", t, Vector3(bodyWidth * 0.5f + limb * 0.6f, shoulderY, 0), h * 0.34f, limb, style.skin);
    Limb("LeftLeg", t, Vector3(-bodyWidth * 0.25f, hipY, 0), legLength, limb * 1.2f, style.limbs);
    Limb("RightLeg", t, Vector3(bodyWidth * 0.25f, hipY, 0), legLength, limb * 1.2f, style.limbs);
    return root;
}

}  // namespace engine
