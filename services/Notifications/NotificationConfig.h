#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

struct NotiContent {
    std::string Tittle;
    std::string Des;
};

// The reminder texts: one is drawn at random for each scheduled day.
class NotificationConfig : public engine::Asset {
public:
    ENGINE_TYPE_NAME("NotificationConfig")
    static constexpr const char* ResourcePath = "NotificationConfig";
    std::vector<NotiContent>& NotiContents() { return _notiContents; }
    void Read(const nlohmann::json& j) override;

private:
    std::vector<NotiContent> _notiContents;
};
