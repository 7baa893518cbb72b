#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/Events/LoadEventChannelSO.h"
#include "framework/SceneManagement/GameSceneSO.h"

// The older first-scene starter: loads the managers scene, asks for the first
// gameplay scene with the loading overlay and unloads its own scene.
class InitializationLoader : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("InitializationLoader")
    engine::Ref<GameSceneSO> _managersScene;
    engine::Ref<GameSceneSO> _gamePlayScene;
    engine::Ref<LoadEventChannelSO> _loadEventChannelSO;

protected:
    void Start() override;

private:
    engine::Routine IE_Start();
};
