/*
 * Provides a SoundManager whose channels are answered by listeners that note cue names. A play
 * request travels from the manager through its channel to a listener here, which returns a key,
 * and a stop request brings that key back. The listeners hold a pointer to the recorder, so it
 * must stay in place while the channels are in use.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Core.h"
#include "framework/Audio/SoundManager.h"

// A sound facade whose effect and music requests are recorded by cue name.
struct SoundRecorder {
    std::vector<std::string> sfx, music, stopped;
    SoundManager* manager = nullptr;

    SoundRecorder() {
        auto* sfxChannel = engine::GetAsset<AudioCueEventChannelSO>("sfxChannel");
        auto* musicChannel = engine::GetAsset<AudioCueEventChannelSO>("musicChannel");
        sfxChannel->OnAudioCuePlayRequested.Add([this](AudioCueSO* cue, AudioConfigurationSO*, engine::Vector3) {
            sfx.push_back(cue->name());
            // The size is taken after the push, so the first effect gets key 1 and the second key
            // 2.
            return AudioCueKey(static_cast<int>(sfx.size()), cue);
        });
        sfxChannel->OnAudioCueStopRequested.Add([this](AudioCueKey key) {
            // A key without a cue is noted as an empty string, so the request still shows in the
            // list.
            stopped.push_back(key.AudioCue ? key.AudioCue->name() : std::string());
            return true;
        });
        musicChannel->OnAudioCuePlayRequested.Add([this](AudioCueSO* cue, AudioConfigurationSO*, engine::Vector3) {
            music.push_back(cue->name());
            // Music requests share one fixed number, so their keys differ only by cue.
            return AudioCueKey(100, cue);
        });
        manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>([=](SoundManager& s) {
            s._playSFXOn = sfxChannel;
            s._playMusicOn = musicChannel;
        });
    }
    static AudioCueSO* Cue(const std::string& name) { return engine::GetAsset<AudioCueSO>(name); }
};
