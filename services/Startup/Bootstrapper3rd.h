#pragma once

namespace engine {
class GameObject;
}

// The start-up entry: before the first scene loads, instantiates the "Services"
// template and keeps it for the whole run.
class Bootstrapper3rd {
public:
    static constexpr const char* TemplateName = "Services";
    static void Execute();
    // The running "Services" object, if any.
    static engine::GameObject* Services();
};
