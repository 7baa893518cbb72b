/*
 * Plays a wired sound and stores the returned key, which StopSFX needs; a new play overwrites the
 * key of the one before.
 */
#include "hub/SceneKits/AudioCuePlayer.h"

#include "framework/Audio/SoundManager.h"

namespace Varnel {

void AudioCuePlayer::PlaySFX() {
    if (auto* sm = SoundManager::I()) key = sm->PlaySFX(sfx.get());
}

void AudioCuePlayer::StopSFX() {
    if (auto* sm = SoundManager::I()) sm->StopSFX(key);
}

}  // namespace Varnel
