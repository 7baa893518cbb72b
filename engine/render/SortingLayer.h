#pragma once
#include <string>
#include <vector>

namespace engine {

// The named sorting layers of 2D drawing, back to front: "Default" first, then
// the layers registered, in the order registered.
class SortingLayer {
public:
    // Adds a layer in front of the others (no effect when it exists).
    static void Register(const std::string& name);
    static const std::vector<std::string>& layers();
    // Position of a layer back to front; unknown names count as "Default".
    static int GetLayerValueFromName(const std::string& name);
    static bool Exists(const std::string& name);
    // Changes with every registration (renderers cache their layer value).
    static int version();
};

}  // namespace engine
