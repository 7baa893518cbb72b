/*
 * Tests names and tags by hash, not by text, so two strings with the same hash count as equal.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& name) const {
    int h = Animator::StringToHash(name);
    return h == fullPathHash || h == shortNameHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace engine
