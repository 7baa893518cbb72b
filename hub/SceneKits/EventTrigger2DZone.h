#pragma once
#include "engine/events/WiredEvent.h"
#include "hub/SceneKits/Trigger2DPlayer.h"

namespace Varnel {

// A player zone whose reaction is wired in the scene.
class EventTrigger2DZone : public Trigger2DPlayer {
public:
    ENGINE_TYPE_NAME("Varnel.EventTrigger2DZone")
    engine::WiredEvent<> evtTrigger;

    void Trigger(engine::GameObject*) override { evtTrigger.Invoke(); }
};

}  // namespace Varnel
