/*
 * Binds a reward to its owner and the active scene, and checks both before paying out.
 */
#include "services/Ads/Rules/RewardRequest.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

RewardRequest::RewardRequest(std::function<void()> fn, const engine::Object* owner) : _fn(std::move(fn)) {
    if (owner) {
        _owner.Reset(const_cast<engine::Object*>(owner));
        // Tells "no owner was given" from "the owner is gone", since the reference is empty in
        // both cases.
        _hasOwner = true;
    }
    if (auto* s = engine::SceneManager::GetActiveScene()) {
        _sceneHandle = s->handle();
        _hasScene = true;
    }
}

void RewardRequest::Grant() {
    // Emptied before the checks and the call, so a nested or repeated Grant finds nothing to run.
    auto fn = std::move(_fn);
    _fn = nullptr;
    if (!fn) return;
    if (_hasOwner && !_owner) return;
    if (_hasScene) {
        bool alive = false;
        for (auto* s : engine::SceneManager::LoadedScenes())
            if (s->handle() == _sceneHandle) alive = true;
        if (!alive) {
            engine::Debug::LogWarning("Reward dropped: the scene that asked for it is gone");
            return;
        }
    }
    fn();
}
