#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

// The current pose of one skeleton instance: each bone's local transform, each
// slot's attachment name and colour, and the skin that turns names into sprites.
class Skeleton {
public:
    struct Bone {
        const BoneData* data = nullptr;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        const SlotData* data = nullptr;
        int bone = -1;
        std::string attachment;
        Color color = Color::white();
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *_data; }
    std::vector<Bone>& bones() { return _bones; }
    std::vector<Slot>& slots() { return _slots; }
    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    int FindBoneIndex(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;

    // Changes the skin by name ("" for none); false (with an error) when there is no such skin.
    bool SetSkin(const std::string& name);
    const SkinData* skin() const { return _skin; }
    // The sprite part a slot shows for an attachment name: the skin's, else the default skin's.
    const AttachmentData* GetAttachment(int slot, const std::string& attachmentName) const;
    // Shows an attachment in a slot ("" hides it).
    void SetAttachment(const std::string& slot, const std::string& attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    const SkinData* _skin = nullptr;
};

}  // namespace engine
