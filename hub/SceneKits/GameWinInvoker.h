#pragma once
#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

namespace Varnel {

// Scene-wired outcome: reports a win, now or after a delay of game time. The delayed
// call dies with the invoker, so a wait outliving its scene reaches no later play.
class GameWinInvoker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Varnel.GameWinInvoker")

    void InvokeWin();
    void InvokeWin(float delay);

private:
    engine::Routine IE_InvokeWin(float delay);
};

}  // namespace Varnel
