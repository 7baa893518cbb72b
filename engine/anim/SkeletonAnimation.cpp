/*
 * Turns a skeleton and its animation state into a tree of game objects. Initialize builds one
 * object per bone and slot, index for index with the skeleton's lists, and every frame Update
 * advances the state, applies it to the skeleton and copies the pose to the objects through
 * UpdateParts. The object lists, the skeleton and the state belong together, so they are dropped
 * and rebuilt together.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <any>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::DestroyParts() {
    // The top parts take the rest with them.
    for (auto* list : {&_boneObjects, &_slotObjects})
        for (auto& o : *list)
            if (o && o->parent() == gameObject()) DestroyImmediate(o.get());
    _boneObjects.clear();
    _slotObjects.clear();
}

void SkeletonAnimation::Initialize(bool overwrite) {
    // Repeated calls with the same data keep the running animation; only overwrite or another data
    // pointer forces a rebuild.
    if (valid() && !overwrite && _builtFrom == skeletonData) return;
    DestroyParts();
    _skeleton.reset();
    _state.reset();
    // Recorded even when null, so that Update does not see a difference and rebuild on every frame
    // without data.
    _builtFrom = skeletonData;
    if (!skeletonData) return;
    _skeleton = std::make_unique<Skeleton>(skeletonData);
    _state = std::make_unique<SkeletonAnimationState>(skeletonData);
    if (!initialSkinName.empty()) _skeleton->SetSkin(initialSkinName);
    _skeleton->SetSlotsToSetupPose();
    // Part objects: bones under their parents, slots under their bones.
    for (auto& b : _skeleton->bones()) {
        // A parent bone has a lower index than its child, so its object already exists here. Bones
        // without a parent hang directly under this object.
        Transform* parent = b.parent >= 0 && _boneObjects[static_cast<size_t>(b.parent)]
                                ? _boneObjects[static_cast<size_t>(b.parent)]->transform()
                                : transform();
        _boneObjects.emplace_back(GameObject::Create(b.data->name, parent));
    }
    for (auto& s : _skeleton->slots()) {
        Transform* parent = s.bone >= 0 ? _boneObjects[static_cast<size_t>(s.bone)]->transform() : transform();
        GameObject* go = GameObject::Create(s.data->name, parent);
        if (makePart) {
            makePart(*go);
        } else {
            // In the world: a sprite renderer per part, drawn in slot order.
            int order = static_cast<int>(_slotObjects.size());
            // The order is the number of slots made so far: the first slot gets 0, the third gets
            // 2.
            go->AddComponent<SpriteRenderer>([order](SpriteRenderer& r) { r.sortingOrder = order; });
        }
        _slotObjects.emplace_back(go);
    }
    // This only sets the track. The animation reaches the skeleton with the next Update, so the
    // call below shows the setup pose.
    if (!startingAnimation.empty()) _state->SetAnimation(0, startingAnimation, startingLoop);
    UpdateParts();
}

// Null before a successful Initialize and for an unknown bone name.
GameObject* SkeletonAnimation::BoneObject(const std::string& bone) const {
    if (!_skeleton) return nullptr;
    int i = _skeleton->FindBoneIndex(bone);
    return i < 0 ? nullptr : _boneObjects[static_cast<size_t>(i)].get();
}

GameObject* SkeletonAnimation::SlotObject(const std::string& slot) const {
    if (!_skeleton) return nullptr;
    int i = _skeleton->FindSlotIndex(slot);
    return i < 0 ? nullptr : _slotObjects[static_cast<size_t>(i)].get();
}

void SkeletonAnimation::Update() {
    // Compares pointers, so assigning other data rebuilds the character, while editing the same
    // data in place does not. Data set to null removes the parts.
    if (_builtFrom != skeletonData) Initialize(true);
    if (!valid()) return;
    _state->Update(Time::deltaTime() * timeScale);
    if (!valid()) return;
    // Writes the pose first and then raises the queued call-backs, so handlers see the skeleton of
    // this frame.
    _state->Apply(*_skeleton);
    // Handlers may have rebuilt or cleared the character.
    if (valid()) UpdateParts();
}

void SkeletonAnimation::UpdateParts() {
    if (!_skeleton) return;
    auto& bones = _skeleton->bones();
    for (size_t i = 0; i < bones.size() && i < _boneObjects.size(); ++i) {
        GameObject* go = _boneObjects[i].get();
        // A part may have been destroyed from outside; the others are still posed.
        if (!go) continue;
        const auto& b = bones[i];
        // Bone values are relative to the parent bone, and the object tree mirrors the bones, so
        // local transforms suffice.
        go->transform()->set_localPosition(Vector3(b.x, b.y, 0));
        go->transform()->set_localEulerAngles(Vector3(0, 0, b.rotation));
        go->transform()->set_localScale(Vector3(b.scaleX, b.scaleY, 1));
    }
    auto& slots = _skeleton->slots();
    for (size_t i = 0; i < slots.size() && i < _slotObjects.size(); ++i) {
        GameObject* go = _slotObjects[i].get();
        if (!go) continue;
        const AttachmentData* a = _skeleton->GetAttachment(static_cast<int>(i), slots[i].attachment);
        // Hides the slot both for an empty name and for a name that neither the current nor the
        // default skin knows.
        go->SetActive(a != nullptr);
        if (!a) continue;
        // The slot object carries the offset of its attachment, which is therefore placed relative
        // to the slot's bone.
        go->transform()->set_localPosition(Vector3(a->x, a->y, 0));
        go->transform()->set_localEulerAngles(Vector3(0, 0, a->rotation));
        go->transform()->set_localScale(Vector3(a->scaleX, a->scaleY, 1));
        if (const PropertyBinding* sprite = AnimationBindings::Find("sprite", *go); sprite && sprite->setObject)
            sprite->setObject(*go, std::any(a->sprite));
        // A renderer without this binding keeps its own colour; the part is still placed and given
        // its sprite.
        if (const PropertyBinding* color = AnimationBindings::Find("color", *go); color && color->set) {
            const Color& c = slots[i].color;
            float v[4] = {c.r, c.g, c.b, c.a};
            color->set(*go, v);
        }
    }
}

}  // namespace engine
