/*
 * Sends haptics and sounds to their services, each behind its own check.
 */
#include "hub/Common/HubFeedback.h"

#include "engine/device/Haptics.h"
#include "framework/Audio/SoundManager.h"
#include "framework/Manager/DataManager.h"

void HubFeedback::PlayHaptic(Haptic preset) {
    auto* data = DataManager::I();
    // Only a loaded setting can silence the haptic; without a data manager it plays.
    if (data && !data->SaveData().IsHaptic) return;
    engine::Haptics::Play(static_cast<int>(preset));
}

void HubFeedback::PlaySound(TypeSound sound) {
    if (auto* sm = SoundManager::I()) sm->PlaySFX(sound);
}

void HubFeedback::Tap() {
    PlayHaptic(Haptic::LightImpact);
    PlaySound(TypeSound::SFX_Click);
}
