#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A named animation of a skeleton: keyed bone motion (relative to the setup pose),
// slot attachment and colour changes, and events.
struct SkeletonAnimationData {
    enum class BoneProperty { Rotate, Translate, Scale };
    struct BoneKey {
        float time = 0;
        float x = 0, y = 0;  // Rotate: x is the angle added to the setup rotation
        bool stepped = false;  // hold until the next key instead of interpolating
    };
    struct BoneTimeline {
        std::string bone;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<BoneKey> keys;
    };
    struct AttachmentKey {
        float time = 0;
        std::string attachment;  // "" hides the slot
    };
    struct AttachmentTimeline {
        std::string slot;
        std::vector<AttachmentKey> keys;
    };
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct ColorTimeline {
        std::string slot;
        std::vector<ColorKey> keys;
    };
    struct EventKey {
        float time = 0;
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };

    std::string name;
    float duration = 0;  // 0: the time of the last key
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    std::vector<EventKey> events;

    float Duration() const;
};

}  // namespace engine
