#pragma once
#include <string>

// The stored name of the last mini-game played.
struct CommonSaveVariable {
    static constexpr const char* KEY_JUST_PLAY = "MiniGameJustPlay";
    static std::string NameMinigameJustPlay();
    static void SetNameMinigameJustPlay(const std::string& name);
};
