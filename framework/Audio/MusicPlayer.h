/*
 * Holds the channels to listen to, the two tracks and the keys of their last play requests. An
 * unset event channel is skipped, and without _playMusicOn no request is made.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Audio/AudioConfigurationSO.h"
#include "framework/Audio/AudioCueSO.h"
#include "framework/Events/AudioCueEventChannelSO.h"
#include "framework/Events/VoidEventChannelSO.h"

// Switches between home music and in-game music on the game-state channels.
class MusicPlayer : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("MusicPlayer")
    engine::Ref<AudioCueEventChannelSO> _playMusicOn;
    engine::Ref<VoidEventChannelSO> _onSceneReady;
    engine::Ref<VoidEventChannelSO> _onReloadGame;
    engine::Ref<VoidEventChannelSO> _onEndGame;
    engine::Ref<VoidEventChannelSO> _onStartGame;
    engine::Ref<AudioCueSO> _musicHome;
    engine::Ref<AudioCueSO> _musicInGame;
    engine::Ref<AudioConfigurationSO> _audioConfig;
    // AudioManager answers music requests with Invalid, so with it both keys hold that value;
    // stopping still works because it ignores the key.
    AudioCueKey _keyAudioHome;
    AudioCueKey _keyAudioInGame;

    void PlayHomeMusic();
    void OnStartGame();
    void OnEndGame();
    void OnReloadGame();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
