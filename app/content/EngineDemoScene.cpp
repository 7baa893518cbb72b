#include "app/content/EngineDemoScene.h"

#include "engine/async/Async.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

namespace app {

namespace {
// Bobs up and down and logs a heartbeat every second of game time.
class DemoSpinner : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("App.DemoSpinner")
    void Start() override {
        engine::Tweens::LocalMoveY(transform(), 1.0f, 0.5f)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutSine);
        StartCoroutine(Heartbeat());
    }
    void Update() override { transform()->Rotate(engine::Vector3(0, 0, 90.0f * engine::Time::deltaTime())); }

private:
    engine::Routine Heartbeat() {
        for (int beat = 1;; ++beat) {
            co_await engine::WaitForSeconds(1.0f);
            engine::Debug::Log(fmt::format("demo heartbeat {}", beat));
        }
    }
};
}  // namespace

void RegisterEngineDemoScene() {
    engine::SceneManager::Register("EngineDemo", [](engine::Scene& scene) {
        auto* go = scene.CreateGameObject("Spinner");
        go->AddComponent<DemoSpinner>();
    });
}

}  // namespace app
