#pragma once
#include <string>

#include "engine/anim/PropertyBinding.h"

namespace engine {

// The properties animations can drive, by name. The transform's, the active flag,
// and the renderers' colour and sprite are built in; other modules register theirs.
// Several bindings may share a name for different components; the first one the
// target object has is used.
class AnimationBindings {
public:
    static void Register(PropertyBinding binding);
    // The binding of a property ("localPosition") that the target has, or null.
    static const PropertyBinding* Find(const std::string& name, GameObject& target);
    // Splits "localPosition.x" into the property and its component index (-1 for a
    // property without components); false when no such property is registered.
    static bool Parse(const std::string& path, std::string& property, int& component);
};

}  // namespace engine
