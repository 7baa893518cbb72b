/*
 * Hands the wired cue to the sound manager, and does nothing when there is none.
 */
#include "hub/SceneKits/MusicInvoker.h"

#include "framework/Audio/SoundManager.h"

namespace Varnel {

void MusicInvoker::InvokeMusic() {
    if (auto* sm = SoundManager::I()) sm->PlayMusic(audioCue.get());
}

}  // namespace Varnel
