/*
 * Passes the wired cue to SoundManager, or does nothing when none exists.
 */
#include "hub/SceneKits/SFXInvoker.h"

#include "framework/Audio/SoundManager.h"

namespace Varnel {

void SFXInvoker::InvokeAudio() {
    if (auto* sm = SoundManager::I()) sm->PlaySFX(audioCue.get());
}

}  // namespace Varnel
