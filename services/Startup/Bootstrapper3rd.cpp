#include "services/Startup/Bootstrapper3rd.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace {
engine::Ref<engine::GameObject> g_services;
}

void Bootstrapper3rd::Execute() {
    if (g_services) return;
    const engine::Prefab* prefab = engine::Prefabs::Get(TemplateName);
    if (!prefab) {
        engine::Debug::LogError(std::string("Resource template ") + TemplateName + " not register");
        return;
    }
    engine::GameObject* go = engine::Instantiate(*prefab);
    if (!go) return;
    go->set_name(TemplateName);
    engine::DontDestroyOnLoad(go);
    g_services.Reset(go);
}

engine::GameObject* Bootstrapper3rd::Services() { return g_services.get(); }
