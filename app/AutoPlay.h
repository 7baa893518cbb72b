#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace app {

// Opens one mini-game once the hub's catalogue is up, as a tap on its cell would
// (kept across scenes, removed when done).
class AutoPlay : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("App.AutoPlay")
    std::string gameName;

    // Opens the game's cell in the catalogue shown; false while there is none.
    static bool OpenFromHub(const std::string& gameName);

protected:
    void Update() override;
};

}  // namespace app
