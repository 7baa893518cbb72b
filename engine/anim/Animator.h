#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Runs an animator controller on its object: parameters, the states of each layer
// with their transitions, cross-fades between clips, state-machine behaviours and
// animation events. It is evaluated once a frame after LateUpdate; Play and
// CrossFade take effect at that evaluation. Disabling it returns it to its default
// states and parameter values unless keepAnimatorStateOnDisable.
class Animator : public Behaviour {
public:
    ENGINE_TYPE_NAME("Animator")
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    bool keepAnimatorStateOnDisable = false;

    static int StringToHash(const std::string& name);

    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name);
    bool GetBool(int id);
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name);
    int GetInteger(int id);
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name);
    float GetFloat(int id);

    // Switches to a state (short name or full path) at a normalised time; layer -1: the first
    // layer that has it. Without a time, a state already playing goes on where it is.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = -Mathf::Infinity);
    // Cross-fades to a state over a duration in units of the current state's length.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = -1,
                              float normalizedTimeOffset = 0.0f);
    // Back to the default states and parameter values.
    void Rebind();
    // Freezes the animator where it is / lets it run again.
    void StartPlayback() { _playback = true; }
    void StopPlayback() { _playback = false; }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    int layerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, int stateHash);

    // This animator's instance of an attached behaviour.
    template <class T>
    T* GetBehaviour() {
        EnsureInit();
        for (auto& [owner, list] : _behaviours)
            for (auto& b : list)
                if (auto* p = dynamic_cast<T*>(b.get())) return p;
        return nullptr;
    }

    // Advances by dt seconds (times speed) and applies the pose (called by the engine).
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        AnimatorControllerParameter def;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Request {
        AnimatorState* state = nullptr;
        float normalizedTime = 0;
        float duration = 0;  // seconds; 0: a switch
        bool active = false;
    };
    struct LayerRun {
        AnimatorState* current = nullptr;
        float time = 0;  // seconds in the current state
        bool fresh = true;  // events at time 0 still to come
        AnimatorState* next = nullptr;
        float nextTime = 0;
        bool nextFresh = true;
        float fadeTime = 0, fadeDuration = 0;
        float weight = 1;
        bool started = false;
        Request request;
        float requestDuration = 0;
        bool requestNormalized = false;
    };

    void EnsureInit();
    void ResetRuntime();
    Param* FindParam(const std::string& name, AnimatorControllerParameterType type);
    Param* FindParam(int id, AnimatorControllerParameterType type);
    void Queue(const std::string& stateName, int layer, float normalizedTime, float duration, bool normalizedDuration);
    bool ConditionsHold(const AnimatorTransition& t);
    bool ExitTimePassed(const AnimatorTransition& t, float prevN, float curN) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    // Enters a machine through its entry (calling its behaviours first); returns the state reached.
    AnimatorState* EnterMachine(AnimatorStateMachine* m, std::vector<AnimatorStateMachine*>& entered,
                                bool callEnter = true);
    void Begin(int layer, AnimatorState* dest, float normalizedStart, float durationSeconds,
               std::vector<AnimatorStateMachine*> entered, AnimatorStateMachine* reentered);
    void StartTransition(int layer, const AnimatorTransition& t);
    void Finish(int layer);
    AnimatorStateInfo Info(const AnimatorState* s, float time) const;
    static float Length(const AnimatorState* s);
    std::vector<std::unique_ptr<StateMachineBehaviour>>* BehavioursOf(const void* owner);
    void CallState(int layer, const AnimatorState* s, float time, int which);
    void CallMachine(AnimatorStateMachine* m, bool enter);

    std::shared_ptr<AnimatorController> _boundController;
    std::vector<Param> _params;
    std::vector<LayerRun> _layers;
    std::map<const void*, std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours;
    AnimationPose _pose;
    bool _playback = false;
    bool _resetOnEnable = false;
};

}  // namespace engine
