#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace MiniGames::SoundChallenge {

inline constexpr const char* kSceneName = "SoundChallenge";

// The number-wall runner's scene: the runner with its nine looks, the course of
// the stored level built from the data, the follow camera, the microphone
// level bar, the first-voice hint and the play panels.
void BuildSoundChallengeScene(engine::Scene& scene);

// The runner: a figure per number (1 to 9) under one physics body.
engine::GameObject* BuildRunner(engine::Scene& scene);

}  // namespace MiniGames::SoundChallenge
