/*
 * Resolves Default to the clip's wrap mode, or Once without a clip.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

WrapMode AnimationState::EffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip ? clip->wrapMode : WrapMode::Once;
}

}  // namespace engine
