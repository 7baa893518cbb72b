/*
 * Declares the helper that other services reach through Instance, which is set from Awake until
 * OnDestroy.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/persist/DateTime.h"
#include "services/sdk/INotificationsSdk.h"

// Wraps the platform's local notifications: one channel, the run-time permission,
// scheduling.
class NotificationHelper : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("NotificationHelper")
    static inline engine::Ref<NotificationHelper> Instance;
    static constexpr const char* ChannelId = "channel_id";

    void Initialize(bool cancelPendingNotifications);
    void SendNotification(const std::string& title, const std::string& text, engine::TimeSpan timeDelayFromNow,
                          const char* smallIcon = nullptr, const char* largeIcon = nullptr,
                          const char* customData = nullptr, std::optional<engine::TimeSpan> repeatInterval = {});
    // The callback runs once the player has answered, possibly frames later, and not at all if the
    // request fails to start.
    void RequestPermision(std::function<void(sdk::PermissionStatus)> callback);
    bool IsPermissionGranted() const;
    // Empty when the SDK has no intent to report or the query fails.
    std::optional<std::string> AppWasOpenFromNotification() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IE_RequestPermission(std::function<void(sdk::PermissionStatus)> callback);
    // Guards the channel registration only; cancelling and the permission request repeat with each
    // Initialize.
    bool initialized = false;
    // The latest permission request; null until one is made, which counts as not granted.
    std::shared_ptr<sdk::PermissionRequest> request;
};
