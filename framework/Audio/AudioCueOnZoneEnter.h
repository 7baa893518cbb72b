#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics3d/Collider.h"
#include "framework/Audio/AudioCue.h"

// Plays the audio cue on its own object when a collider tagged _tagToDetect enters its 3D trigger.
class AudioCueOnZoneEnter : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("AudioCueOnZoneEnter")
    std::string _tagToDetect = "Player";

protected:
    void OnTriggerEnter(engine::Collider* other) override {
        if (!other || !other->gameObject()->CompareTag(_tagToDetect)) return;
        if (auto* cue = GetComponent<AudioCue>()) cue->PlayAudioCue();
    }
};
