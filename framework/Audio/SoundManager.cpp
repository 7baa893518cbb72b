/*
 * Resolves a sound to a cue, picks the channel and the configuration, and raises a play request
 * through the shared Play. The returned key comes from whoever handles the channel and is what the
 * stop methods expect.
 */
#include "framework/Audio/SoundManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

AudioCueSO* SoundManager::Cue(TypeSound type) {
    auto it = _mapper.find(type);
    // An entry whose cue is unset counts as missing. The warning shows the enum's number, such as
    // 1 for SFX_Win.
    if (it == _mapper.end() || !it->second) {
        engine::Debug::LogWarning(fmt::format("No cue is set for sound {}", static_cast<int>(type)));
        return nullptr;
    }
    return it->second.get();
}

AudioCueKey SoundManager::Play(AudioCueEventChannelSO* channel, AudioCueSO* cue, AudioConfigurationSO* settings,
                               engine::Vector3 position) {
    // Returns before raising, so a missing cue does not reach the channel's handlers.
    if (!channel || !cue) return AudioCueKey::Invalid;
    return channel->RaisePlayEvent(cue, settings, position);
}

// AudioManager answers Invalid for music even when the track starts.
AudioCueKey SoundManager::PlayMusic(AudioCueSO* cue) {
    return Play(_playMusicOn.get(), cue, _audioConfig.get(), engine::Vector3(0));
}
AudioCueKey SoundManager::PlaySFX(AudioCueSO* cue) {
    return Play(_playSFXOn.get(), cue, _audioConfig.get(), engine::Vector3(0));
}
AudioCueKey SoundManager::PlaySFX(TypeSound type, AudioConfigurationSO* settings) {
    return Play(_playSFXOn.get(), Cue(type), settings, engine::Vector3(0));
}
AudioCueKey SoundManager::PlaySFX(TypeSound type) {
    return Play(_playSFXOn.get(), Cue(type), _audioConfig.get(), engine::Vector3(0));
}
AudioCueKey SoundManager::PlaySFX(TypeSound type, engine::Vector3 position) {
    return Play(_playSFXOn.get(), Cue(type), _audioConfig_3D.get(), position);
}
// False without a channel, without a listener or when the handler refuses the key.
bool SoundManager::StopSFX(AudioCueKey key) { return _playSFXOn && _playSFXOn->RaiseStopEvent(key); }
bool SoundManager::StopMusic(AudioCueKey key) { return _playMusicOn && _playMusicOn->RaiseStopEvent(key); }
