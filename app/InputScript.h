#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace app {

// A script of timed input in screen pixels (origin bottom left), one step a line:
//   <seconds> tap <x> <y>
//   <seconds> hold <x> <y> <duration>
//   <seconds> drag <x1> <y1> <x2> <y2> <duration>
//   <seconds> key <name> [duration]        (names: A..Z, 0..9, Space, Return, Escape, Left, Right, Up, Down, ...)
// Blank lines and lines starting with '#' are skipped. Times are real seconds from start.
struct InputStep {
    enum class Kind { Tap, Hold, Drag, Key };
    double at = 0;
    Kind kind = Kind::Tap;
    engine::Vector2 from{0, 0}, to{0, 0};
    double duration = 0;
    engine::KeyCode key = engine::KeyCode::None;
};

class InputScript {
public:
    // Parses the text; on a bad line returns nothing and names the line in error.
    static std::optional<std::vector<InputStep>> Parse(const std::string& text, std::string& error);
    static std::optional<engine::KeyCode> KeyByName(const std::string& name);
};

// Replays a script through the input simulator, frame by frame (kept across scenes).
class InputScriptPlayer : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("App.InputScriptPlayer")
    std::vector<InputStep> steps;

protected:
    void Update() override;

private:
    struct Active {
        InputStep step;
        bool pressed = false;
    };
    std::vector<Active> _active;
    size_t _next = 0;
    double _clock = 0;
};

}  // namespace app
