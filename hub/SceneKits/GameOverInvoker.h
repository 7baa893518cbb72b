#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

namespace Varnel {

// Scene-wired outcome: reports a loss, now or after a delay of game time. The delayed
// call dies with the invoker, so a wait outliving its scene reaches no later play.
class GameOverInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.GameOverInvoker")

    void InvokeLose();
    void InvokeLose(float delay);

private:
    engine::Routine IE_InvokeLose(float delay);
};

}  // namespace Varnel
