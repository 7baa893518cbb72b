/*
 * Keeps the changeable pose of one character apart from its shared, constant data. The constructor
 * resolves bone and parent names to indices, then copies the setup pose; later calls change the
 * pose, the skin or the attachment names. Bones, slots and the skin point into the data, which the
 * shared pointer keeps alive, so its lists must not be altered meanwhile.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Debug.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    for (const auto& b : _data->bones) {
        Bone bone;
        bone.data = &b;
        // The search sees only bones already added, so a found parent has a lower index than its
        // child. An unknown parent leaves -1, the same as a root.
        bone.parent = b.parent.empty() ? -1 : FindBoneIndex(b.parent);
        if (!b.parent.empty() && bone.parent < 0)
            Debug::LogWarning("Skeleton '" + _data->name + "': bone '" + b.name + "' has an unknown parent '" +
                              b.parent + "' (parents come first)");
        _bones.push_back(bone);
    }
    for (const auto& s : _data->slots) {
        Slot slot;
        slot.data = &s;
        slot.bone = FindBoneIndex(s.bone);
        if (slot.bone < 0) Debug::LogWarning("Skeleton '" + _data->name + "': slot '" + s.name + "' has no bone");
        _slots.push_back(slot);
    }
    SetToSetupPose();
}

// Linear search; with duplicate names the first one is found, and -1 means none.
int Skeleton::FindBoneIndex(const std::string& name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].data->name == name) return static_cast<int>(i);
    return -1;
}

int Skeleton::FindSlotIndex(const std::string& name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].data->name == name) return static_cast<int>(i);
    return -1;
}

Skeleton::Bone* Skeleton::FindBone(const std::string& name) {
    int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &_bones[static_cast<size_t>(i)];
}

Skeleton::Slot* Skeleton::FindSlot(const std::string& name) {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &_slots[static_cast<size_t>(i)];
}

bool Skeleton::SetSkin(const std::string& name) {
    if (name.empty()) {
        _skin = nullptr;
        return true;
    }
    const SkinData* s = _data->FindSkin(name);
    // A failed change keeps the skin that was set before.
    if (!s) {
        Debug::LogError("Skeleton '" + _data->name + "': no skin named '" + name + "'");
        return false;
    }
    _skin = s;
    return true;
}

// Looks up the pair of slot name and attachment name. If the current skin has no "hat" for this
// slot, the "hat" of the skin named "default" is used; null means that the slot has nothing to
// show.
const AttachmentData* Skeleton::GetAttachment(int slot, const std::string& attachmentName) const {
    if (slot < 0 || slot >= static_cast<int>(_slots.size()) || attachmentName.empty()) return nullptr;
    const std::string& slotName = _slots[static_cast<size_t>(slot)].data->name;
    auto find = [&](const SkinData* skin) -> const AttachmentData* {
        if (!skin) return nullptr;
        for (const auto& e : skin->attachments)
            if (e.slot == slotName && e.attachment.name == attachmentName) return &e.attachment;
        return nullptr;
    };
    if (const AttachmentData* a = find(_skin)) return a;
    return find(_data->FindSkin("default"));
}

void Skeleton::SetAttachment(const std::string& slot, const std::string& attachmentName) {
    // The name is stored unchecked and resolved by GetAttachment when needed; an unknown slot is
    // ignored.
    if (Slot* s = FindSlot(slot)) s->attachment = attachmentName;
}

// Resets bones, attachment names and colours, but leaves the skin as it is.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : _bones) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : _slots) {
        s.attachment = s.data->attachment;
        s.color = s.data->color;
    }
}

}  // namespace engine
