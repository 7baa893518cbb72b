#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

namespace Varnel {

// Scene-wired outcome: starts the play, now or after a delay of game time. The delayed
// call dies with the invoker, so a wait outliving its scene reaches no later play.
class GameStartInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.GameStartInvoker")

    void InvokeStart();
    void InvokeStart(float delay);

private:
    engine::Routine IE_InvokeStart(float delay);
};

}  // namespace Varnel
