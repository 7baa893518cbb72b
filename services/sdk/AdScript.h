#pragma once
#include <string>

namespace sdk {

// The scripted outcome of one load or show of an ad format, from the settings:
// a pending scripted failure first, then the fill rate.
class AdScript {
public:
    static bool LoadFills(const std::string& format);
    static bool ShowFails(const std::string& format);
};

}  // namespace sdk
