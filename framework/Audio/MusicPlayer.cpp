/*
 * Turns game-state events into requests on the music channel and keeps each track's key for the
 * later stop. The handlers are present only while the component is enabled, so each Add in
 * OnEnable needs its Remove in OnDisable.
 */
#include "framework/Audio/MusicPlayer.h"

void MusicPlayer::OnEnable() {
    if (_onSceneReady) _onSceneReady->OnEventRaised.Add(this, &MusicPlayer::PlayHomeMusic);
    if (_onStartGame) _onStartGame->OnEventRaised.Add(this, &MusicPlayer::OnStartGame);
    if (_onEndGame) _onEndGame->OnEventRaised.Add(this, &MusicPlayer::OnEndGame);
    if (_onReloadGame) _onReloadGame->OnEventRaised.Add(this, &MusicPlayer::OnReloadGame);
}

void MusicPlayer::OnDisable() {
    if (_onSceneReady) _onSceneReady->OnEventRaised.Remove(this, &MusicPlayer::PlayHomeMusic);
    if (_onStartGame) _onStartGame->OnEventRaised.Remove(this, &MusicPlayer::OnStartGame);
    if (_onEndGame) _onEndGame->OnEventRaised.Remove(this, &MusicPlayer::OnEndGame);
    if (_onReloadGame) _onReloadGame->OnEventRaised.Remove(this, &MusicPlayer::OnReloadGame);
}

void MusicPlayer::PlayHomeMusic() {
    if (_playMusicOn) _keyAudioHome = _playMusicOn->RaisePlayEvent(_musicHome.get(), _audioConfig.get());
}

void MusicPlayer::OnStartGame() {
    if (!_playMusicOn) return;
    // Stopping first means that AudioManager finds nothing playing, so the in-game track starts
    // from 0 instead of cross-fading from the home track.
    _playMusicOn->RaiseStopEvent(_keyAudioHome);
    if (_musicInGame) _keyAudioInGame = _playMusicOn->RaisePlayEvent(_musicInGame.get(), _audioConfig.get());
}

void MusicPlayer::OnEndGame() {
    if (_playMusicOn) _playMusicOn->RaiseStopEvent(_keyAudioInGame);
}

void MusicPlayer::OnReloadGame() {
    if (!_playMusicOn) return;
    // Either track may be on at a reload, so both are stopped.
    _playMusicOn->RaiseStopEvent(_keyAudioHome);
    _playMusicOn->RaiseStopEvent(_keyAudioInGame);
}
