/*
 * Ties each mini-game's scene name to the function that builds the scene. Only the builders'
 * addresses are handed over here, so a further game needs its header above and one more Register
 * call with its own name constant and builder.
 */
#include "games/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "games/puzzle/FlowFree/FlowFreeScene.h"
#include "games/puzzle/Locker/LockerScene.h"
#include "games/puzzle/WaterSort/WaterSortScene.h"
#include "games/voice/SoundChallenge/SoundChallengeScene.h"

namespace games {

void RegisterScenes() {
    engine::SceneManager::Register(MiniGames::Locker::kSceneName, &MiniGames::Locker::BuildLockerScene);
    engine::SceneManager::Register(MiniGames::FlowFree::kSceneName, &MiniGames::FlowFree::BuildFlowFreeScene);
    engine::SceneManager::Register(MiniGames::WaterSort::kSceneName, &MiniGames::WaterSort::BuildWaterSortScene);
    engine::SceneManager::Register(MiniGames::SoundChallenge::kSceneName,
                                   &MiniGames::SoundChallenge::BuildSoundChallengeScene);
}

}  // namespace games
