#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/persist/DateTime.h"

namespace sdk {

// Android local notifications.
enum class Importance { None, Low, Default, High };
struct NotificationChannel {
    std::string id, name, description;
    Importance importance = Importance::Default;
};
struct Notification {
    std::string title, text;
    engine::DateTime fireTime;
    std::optional<engine::TimeSpan> repeatInterval;
    std::optional<std::string> smallIcon, largeIcon, intentData;
};
enum class PermissionStatus { RequestPending, Allowed, Denied, DeniedDontAskAgain, NotRequested };

// A permission request whose status moves from pending to an answer.
class PermissionRequest {
public:
    virtual ~PermissionRequest() = default;
    virtual PermissionStatus Status() const = 0;
};

class INotificationsSdk {
public:
    virtual ~INotificationsSdk() = default;
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual int SendNotification(const Notification& n, const std::string& channelId) = 0;
    virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
    // The custom data of the notification that opened the app.
    virtual std::optional<std::string> GetLastNotificationIntent() const = 0;
};

}  // namespace sdk
