/*
 * Keeps one shared, ordered list of layer names, where a name's index is its depth, and a counter
 * that rises when the list grows.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {

namespace {
// Built on first call, so a registration from another file's static initialiser works too.
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}
int g_version = 1;
}  // namespace

void SortingLayer::Register(const std::string& name) {
    if (name.empty() || Exists(name)) return;
    Names().push_back(name);
    ++g_version;
}

const std::vector<std::string>& SortingLayer::layers() { return Names(); }

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    // Nothing removes "Default", so this second search succeeds and the index stays in range.
    if (it == n.end()) it = std::find(n.begin(), n.end(), "Default");
    return static_cast<int>(it - n.begin());
}

bool SortingLayer::Exists(const std::string& name) {
    auto& n = Names();
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayer::version() { return g_version; }

}  // namespace engine
