/*
 * Holds the strings by which scene-building code looks up shared assets; the hub's builder passes
 * FavoriteGamesChanged and SkinChanged to GetAsset to find its event channels.
 */
#pragma once

// The hub's scene and channel names.
namespace HubNames {
inline constexpr const char* LoadingScene = "Loading";
inline constexpr const char* FavoriteGamesChanged = "FavoriteGamesChangedChannel";
inline constexpr const char* SkinChanged = "SkinChangedChannel";
inline constexpr const char* ThemeChanged = "ThemeChangedChannel";
inline constexpr const char* GameComplete = "GameCompleteChannel";
inline constexpr const char* GameContinue = "GameContinueChannel";
}  // namespace HubNames
