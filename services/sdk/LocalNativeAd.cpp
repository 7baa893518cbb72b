/*
 * Keeps the set of registered clickable part names.
 */
#include "services/sdk/LocalNativeAd.h"

namespace sdk {

// Returns true for a new name and false for a repeat, until Destroy clears the set.
bool LocalNativeAd::RegisterClickable(const std::string& part) { return _parts.insert(part).second; }

}  // namespace sdk
