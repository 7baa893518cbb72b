#pragma once

namespace engine {
class GameObject;
}

// The "Services" template: one object holding every service manager.
class ServicesTemplate {
public:
    static void Build(engine::GameObject& root);
};
