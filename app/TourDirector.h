#pragma once
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"

namespace app {

// The headless tour: launch, the hub, each mini-game of the catalogue for a few
// seconds and back to the hub, one screenshot per stop, then quit.
class TourDirector : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("App.TourDirector")
    std::string directory;
    float secondsPerGame = 4.0f;

protected:
    void Start() override;

private:
    engine::Routine IE_Tour();
    engine::Routine IE_Shot(std::string file);
    int _shots = 0;
};

}  // namespace app
