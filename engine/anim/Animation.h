#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The legacy clip player: named clips on the object, played by name. A clip that
// plays once stops at its end (holding its last values); a looping one goes on until
// stopped. Clip values and events are applied once a frame after LateUpdate.
class Animation : public Behaviour {
public:
    ENGINE_TYPE_NAME("Animation")
    // The default clip, played by Play() and on enable when playAutomatically.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // applied to states added afterwards

    void AddClip(std::shared_ptr<AnimationClip> c, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(_states.size()); }
    AnimationState* GetState(const std::string& name);

    // Plays the default clip / a named clip from its start (a clip already playing
    // goes on where it is) and stops the others; false when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Fades the named clip in and the others out over fadeLength seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Writes the playing clips' values at their current times now.
    void Sample();

    // Advances the playing clips by dt seconds and applies them (called by the engine).
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationState& EnsureState(const std::shared_ptr<AnimationClip>& c, const std::string& name);
    void StartState(AnimationState& s);
    std::vector<std::unique_ptr<AnimationState>> _states;
    AnimationPose _pose;
};

}  // namespace engine
