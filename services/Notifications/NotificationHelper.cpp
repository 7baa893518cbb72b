/*
 * Passes notification work to the SDK and keeps its failures away from the callers by going
 * through SafeCall. Initialize comes first, since it registers the channel that SendNotification
 * posts to. Permission is asked for in a coroutine, and the request it stores is what
 * IsPermissionGranted reads later.
 */
#include "services/Notifications/NotificationHelper.h"

#include "engine/async/Awaitables.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/SdkHost.h"

namespace {
sdk::INotificationsSdk& Sdk() { return sdk::SdkHost::Get().Notifications(); }
}  // namespace

void NotificationHelper::Awake() { Instance.Reset(this); }
void NotificationHelper::OnDestroy() {
    // Clears the reference only if it is still this object, so a newer helper that has taken over
    // in Awake stays registered.
    if (Instance.get() == this) Instance.Reset();
}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    if (!initialized) {
        // Set before the call, so a registration that fails is not tried again by a later
        // Initialize.
        initialized = true;
        sdk::SafeCall("Notification channel", [] {
            Sdk().RegisterNotificationChannel({ChannelId, "Default Channel", "Generic notifications", sdk::Importance::High});
        });
    }
    if (cancelPendingNotifications)
        sdk::SafeCall("Notification cancel", [] {
            Sdk().CancelAllScheduledNotifications();
            Sdk().CancelAllDisplayedNotifications();
        });
    // Runs on every Initialize, not just the first; no callback is needed because the result stays
    // in request.
    StartCoroutine(IE_RequestPermission(nullptr));
}

void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          engine::TimeSpan timeDelayFromNow, const char* smallIcon,
                                          const char* largeIcon, const char* customData,
                                          std::optional<engine::TimeSpan> repeatInterval) {
    sdk::Notification n;
    n.title = title;
    n.text = text;
    // The delay counts from this call, not from the moment the caller worked it out.
    n.fireTime = engine::DateTime::Now() + timeDelayFromNow;
    if (repeatInterval) n.repeatInterval = repeatInterval;
    if (smallIcon) n.smallIcon = smallIcon;
    if (largeIcon) n.largeIcon = largeIcon;
    if (customData) n.intentData = customData;
    sdk::SafeCall("Notification send", [&] { Sdk().SendNotification(n, ChannelId); });
}

void NotificationHelper::RequestPermision(std::function<void(sdk::PermissionStatus)> callback) {
    StartCoroutine(IE_RequestPermission(std::move(callback)));
}

engine::Routine NotificationHelper::IE_RequestPermission(std::function<void(sdk::PermissionStatus)> callback) {
    request = sdk::SafeCallOr("Notification permission", std::shared_ptr<sdk::PermissionRequest>(),
                              [] { return Sdk().RequestPermission(); });
    // When the request could not be made the coroutine ends here and the callback is not called.
    if (!request) co_return;
    // A second call may replace the field while this one waits; the local copy keeps polling the
    // request it started with.
    auto r = request;
    while (r->Status() == sdk::PermissionStatus::RequestPending) co_await engine::NextFrame();
    if (callback) callback(r->Status());
}

bool NotificationHelper::IsPermissionGranted() const {
    return request && request->Status() == sdk::PermissionStatus::Allowed;
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    return sdk::SafeCallOr("Notification intent", std::optional<std::string>(), [] { return Sdk().GetLastNotificationIntent(); });
}
