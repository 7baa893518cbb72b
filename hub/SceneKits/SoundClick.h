#pragma once
#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueSO.h"
#include "hub/BaseLib/GameBehaviour.h"

// Plays a cue on every press of the primary pointer; with _checkUI, not on
// presses over the UI.
class SoundClick : public MyLib::GameBehaviour {
public:
    ENGINE_TYPE_NAME("SoundClick")
    engine::Ref<AudioCueSO> _audioCueSO;
    bool _checkUI = false;

protected:
    void Update() override;
};
