/*
 * Forwards a preset to the engine's haptics as its integer value, and silently drops the request
 * when no DataManager is found or the saved IsHaptic setting is off.
 */
#include "framework/Manager/HapticManager.h"

#include "engine/device/Haptics.h"
#include "framework/Manager/DataManager.h"

void HapticManager::PlayHaptic(HapticPreset type) {
    auto* dm = DataManager::I();
    if (!dm || !dm->SaveData().IsHaptic) return;
    engine::Haptics::Play(static_cast<int>(type));
}
