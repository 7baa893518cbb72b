#pragma once
#include <vector>

#include "services/sdk/INotificationsSdk.h"

namespace sdk {

// Local notifications written to "notifications.json" in the data folder
// (channel, title, text, fire time); the permission answer comes from the settings.
class LocalNotificationsSdk : public INotificationsSdk {
public:
    static constexpr const char* FileName = "notifications.json";
    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    int SendNotification(const Notification& n, const std::string& channelId) override;
    std::shared_ptr<PermissionRequest> RequestPermission() override;
    std::optional<std::string> GetLastNotificationIntent() const override { return std::nullopt; }

    const std::vector<NotificationChannel>& channels() const { return _channels; }

private:
    void Write() const;
    struct Scheduled {
        int id;
        std::string channel;
        Notification n;
    };
    std::vector<NotificationChannel> _channels;
    std::vector<Scheduled> _scheduled;
    int _nextId = 1;
    bool _loaded = false;
};

}  // namespace sdk
