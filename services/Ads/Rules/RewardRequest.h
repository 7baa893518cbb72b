#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// The reward call-back of one rewarded request: granted at most once, and never
// once its owner (or the scene it was asked in) is gone.
class RewardRequest {
public:
    RewardRequest() = default;
    RewardRequest(std::function<void()> fn, const engine::Object* owner);
    // Runs the call-back if it is still due and its owner and scene live; then it is spent.
    void Grant();
    void Clear() { _fn = nullptr; }
    bool pending() const { return static_cast<bool>(_fn); }

private:
    std::function<void()> _fn;
    engine::Ref<engine::Object> _owner;
    bool _hasOwner = false;
    int _sceneHandle = 0;
    bool _hasScene = false;
};
