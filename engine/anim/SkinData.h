#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// A sprite part a slot can show, placed relative to the slot's bone.
struct AttachmentData {
    std::string name;
    std::shared_ptr<Sprite> sprite;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

// A named set of attachments per slot. Skins usually share attachment names so that
// changing the skin swaps every part's sprite at once; a skin named "default" backs
// the others.
struct SkinData {
    struct Entry {
        std::string slot;
        AttachmentData attachment;
    };
    std::string name;
    std::vector<Entry> attachments;
};

}  // namespace engine
