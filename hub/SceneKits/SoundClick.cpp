/*
 * Each frame checks for a new press first, then makes the optional UI test, then plays the cue.
 */
#include "hub/SceneKits/SoundClick.h"

#include "engine/input/Input.h"
#include "framework/Audio/SoundManager.h"
#include "hub/BaseLib/UIFocus.h"

void SoundClick::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    if (_checkUI && MyLib::UIFocus::CheckFocus()) return;
    if (auto* sm = SoundManager::I()) sm->PlaySFX(_audioCueSO.get());
}
