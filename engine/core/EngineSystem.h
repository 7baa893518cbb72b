#pragma once

namespace engine {

// A module of the engine that takes part in the frame (input, physics, rendering,
// audio). Systems live in the engine context and are called in a fixed order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}          // input is read here
    virtual void FixedStep(float) {}      // physics steps, before FixedUpdate
    virtual void AfterFixedUpdate() {}    // contact and trigger call-backs
    virtual void BeforeUpdate() {}
    virtual void AfterLateUpdate() {}     // after tweens
    virtual void Render() {}
    virtual void EndFrame() {}            // after end-of-frame waits
    virtual void Shutdown() {}            // the context is going away
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
};

}  // namespace engine
