#pragma once
#include <string>
#include <vector>

#include "engine/anim/BoneData.h"
#include "engine/anim/SkeletonAnimationData.h"
#include "engine/anim/SkinData.h"
#include "engine/anim/SlotData.h"

namespace engine {

// A 2D character authored in code: bones (parents first), slots in draw order, skins
// and animations.
struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* FindAnimation(const std::string& n) const {
        for (auto& a : animations)
            if (a.name == n) return &a;
        return nullptr;
    }
    const SkinData* FindSkin(const std::string& n) const {
        for (auto& s : skins)
            if (s.name == n) return &s;
        return nullptr;
    }
};

}  // namespace engine
