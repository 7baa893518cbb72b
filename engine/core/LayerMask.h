#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// A set of the 32 object layers as bits, and the project's table of layer names.
// Layers 0, 1, 2, 4 and 5 carry their usual names ("Default", "TransparentFX",
// "Ignore Raycast", "Water", "UI"); the game names the others at start-up.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    // Bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // Names a layer (8..31 are free for the game); an empty name clears it.
    static void SetLayerName(int layer, const std::string& name);
};

}  // namespace engine
