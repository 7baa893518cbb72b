#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Plays every tween of one engine context, once a frame after LateUpdate.
class TweenManager {
public:
    void Add(TweenPtr t) { _tweens.push_back(std::move(t)); }
    void Update(float dt, float unscaledDt);
    int Kill(const void* target, bool complete);
    int KillById(const std::string& id, bool complete);
    int KillAll(bool complete);
    int Complete(const void* target);
    int Pause(const void* target);
    int Play(const void* target);
    bool IsTweening(const void* target) const;
    size_t Count() const;
    void Clear();

private:
    void Sweep();
    std::vector<TweenPtr> _tweens;
};

}  // namespace engine
