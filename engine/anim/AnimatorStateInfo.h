#pragma once
#include <string>

namespace engine {

// What a layer plays: the state's name hashes, its normalised time (1 per pass of
// its clip, counting up), its clip length and speed.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    // The short name or the full path ("Base Layer.Run").
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

}  // namespace engine
