#include "services/sdk/AdScript.h"

#include <random>

#include "services/sdk/ServicesSettings.h"

namespace sdk {

namespace {
bool TakeOne(std::map<std::string, int>& counts, const std::string& format) {
    auto it = counts.find(format);
    if (it == counts.end() || it->second <= 0) return false;
    --it->second;
    return true;
}
}  // namespace

bool AdScript::LoadFills(const std::string& format) {
    auto& a = ServicesSettings::Current().ads;
    if (TakeOne(a.failLoads, format)) return false;
    if (a.fillRate >= 1.0f) return true;
    if (a.fillRate <= 0.0f) return false;
    // Its own generator: the ads draw nothing from the game's random sequence.
    static std::mt19937 rng(20240611u);
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng) < a.fillRate;
}

bool AdScript::ShowFails(const std::string& format) {
    return TakeOne(ServicesSettings::Current().ads.failShows, format);
}

}  // namespace sdk
