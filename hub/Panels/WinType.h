#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "framework/Audio/AudioCueSO.h"

namespace MiniGames {

// A cheer of the level-complete popup: its text and its sound.
struct WinType {
    engine::Ref<AudioCueSO> SfxWin;
    std::string Text;
};

}  // namespace MiniGames
