/*
 * Fixes each channel's asset name as a compile-time constant, so code that wires a channel refers
 * to an identifier and a misspelt one fails to compile. The constants hold plain text and no
 * channel; the asset itself comes from a lookup by that text. Being inline, they can be included
 * from many source files without duplicate definitions.
 */
#pragma once

// The names of the framework's channel assets (engine::GetAsset<T>(name)); every
// scene that wires a channel uses these, so raisers and listeners meet on one asset.
namespace ChannelNames {
// The text has to match the asset's own name, so renaming an asset means changing its string here
// too.
inline constexpr const char* LoadGameplay = "LoadGameplayChannel";
inline constexpr const char* LoadMenu = "LoadMenuChannel";
inline constexpr const char* ColdStartupLocation = "ColdStartupLocationChannel";
inline constexpr const char* Fade = "FadeChannel";
inline constexpr const char* ToggleLoadingScreen = "ToggleLoadingScreenChannel";
inline constexpr const char* SceneReady = "SceneReadyChannel";
inline constexpr const char* ModeChanged = "ModeChangedChannel";
inline constexpr const char* GamePaused = "GamePausedChannel";
inline constexpr const char* WebCamDisabled = "WebCamDisabledChannel";
inline constexpr const char* GameLoad = "GameLoadChannel";
inline constexpr const char* GameStart = "GameStartChannel";
inline constexpr const char* GameWin = "GameWinChannel";
inline constexpr const char* GameLose = "GameLoseChannel";
inline constexpr const char* GameRevive = "GameReviveChannel";
inline constexpr const char* GameReload = "GameReloadChannel";
inline constexpr const char* GameQuit = "GameQuitChannel";
inline constexpr const char* ChangeCoin = "ChangeCoinChannel";
inline constexpr const char* SFX = "SFXChannel";
inline constexpr const char* Music = "MusicChannel";
inline constexpr const char* MasterVolume = "MasterVolumeChannel";
inline constexpr const char* MusicVolume = "MusicVolumeChannel";
inline constexpr const char* SFXVolume = "SFXVolumeChannel";
}  // namespace ChannelNames
