#include "services/sdk/LocalNotificationsSdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

namespace {
// A request the stand-in answers on the next frame.
class LocalPermissionRequest : public PermissionRequest {
public:
    LocalPermissionRequest(PermissionStatus answer) : _answer(answer), _frame(engine::Time::frameCount()) {}
    PermissionStatus Status() const override {
        return engine::Time::frameCount() > _frame ? _answer : PermissionStatus::RequestPending;
    }

private:
    PermissionStatus _answer;
    int _frame;
};
}  // namespace

void LocalNotificationsSdk::RegisterNotificationChannel(const NotificationChannel& channel) {
    ThrowIfScripted("Notifications.RegisterNotificationChannel");
    for (auto& c : _channels)
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    _channels.push_back(channel);
}

void LocalNotificationsSdk::CancelAllScheduledNotifications() {
    ThrowIfScripted("Notifications.CancelAllScheduledNotifications");
    _scheduled.clear();
    Write();
}

void LocalNotificationsSdk::CancelAllDisplayedNotifications() {
    ThrowIfScripted("Notifications.CancelAllDisplayedNotifications");
}

int LocalNotificationsSdk::SendNotification(const Notification& n, const std::string& channelId) {
    ThrowIfScripted("Notifications.SendNotification");
    int id = _nextId++;
    _scheduled.push_back({id, channelId, n});
    Write();
    return id;
}

std::shared_ptr<PermissionRequest> LocalNotificationsSdk::RequestPermission() {
    ThrowIfScripted("Notifications.RequestPermission");
    auto& p = ServicesSettings::Current().notifications.permission;
    return std::make_shared<LocalPermissionRequest>(p == "denied" ? PermissionStatus::Denied : PermissionStatus::Allowed);
}

void LocalNotificationsSdk::Write() const {
    nlohmann::json arr = nlohmann::json::array();
    for (auto& s : _scheduled) {
        nlohmann::json j{{"id", s.id},
                         {"channel", s.channel},
                         {"title", s.n.title},
                         {"text", s.n.text},
                         {"fireTime", s.n.fireTime.ToIso()}};
        if (s.n.repeatInterval) j["repeatSeconds"] = s.n.repeatInterval->seconds;
        if (s.n.intentData) j["customData"] = *s.n.intentData;
        arr.push_back(j);
    }
    auto path = engine::Engine::Current().config().dataDir / FileName;
    std::ofstream f(path, std::ios::trunc);
    if (!f) {
        engine::Debug::LogWarning(std::string("Could not write ") + FileName);
        return;
    }
    f << arr.dump(2) << '\n';
}

}  // namespace sdk
