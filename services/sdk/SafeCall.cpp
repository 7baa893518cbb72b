/*
 * Throws a std::runtime_error when the settings' throwOn holds exactly the given call name.
 */
#include "services/sdk/SafeCall.h"

#include <stdexcept>

#include "services/sdk/ServicesSettings.h"

namespace sdk {

void ThrowIfScripted(const char* call) {
    if (ServicesSettings::Current().throwOn.count(call)) throw std::runtime_error(std::string("scripted failure of ") + call);
}

}  // namespace sdk
