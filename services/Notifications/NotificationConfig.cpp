/*
 * Refills the reminder texts from JSON; a missing list throws and leaves them empty.
 */
#include "services/Notifications/NotificationConfig.h"

void NotificationConfig::Read(const nlohmann::json& j) {
    _notiContents.clear();
    for (auto& e : j.at("_notiContents"))
        _notiContents.push_back({e.value("Tittle", std::string()), e.value("Des", std::string())});
}
