#pragma once

namespace engine {
class Scene;
}

namespace MiniGames::Locker {

inline constexpr const char* kSceneName = "Locker";

// The code lock's scene: the lock, the falling code, three slots and the keypad
// under the play panels.
void BuildLockerScene(engine::Scene& scene);

}  // namespace MiniGames::Locker
