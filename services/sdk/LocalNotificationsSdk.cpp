/*
 * Keeps notification channels and scheduled notifications in memory and mirrors the schedule to a
 * JSON file; nothing here delivers a notification. Sending or cancelling changes the list and then
 * calls Write, which replaces the whole file. Permission requests are objects to be polled through
 * Status, answered either by a fixed refusal or by the engine's permission callbacks.
 */
#include "services/sdk/LocalNotificationsSdk.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Permission.h"
#include "services/sdk/SafeCall.h"
#include "services/sdk/ServicesSettings.h"

namespace sdk {

namespace {
// A request the stand-in answers on the next frame.
class LocalPermissionRequest : public PermissionRequest {
public:
    LocalPermissionRequest(PermissionStatus answer) : _answer(answer), _frame(engine::Time::frameCount()) {}
    // The comparison is strict, so a request made in frame 100 is pending throughout that frame
    // and answers from frame 101. Callers always see the pending state first if they poll at once.
    PermissionStatus Status() const override {
        return engine::Time::frameCount() > _frame ? _answer : PermissionStatus::RequestPending;
    }

private:
    PermissionStatus _answer;
    int _frame;
};

// A request the device's notification permission answers: at once when it is
// granted already, else when the player (or the permission setting) answers.
class DevicePermissionRequest : public PermissionRequest {
public:
    DevicePermissionRequest() : _status(std::make_shared<PermissionStatus>(PermissionStatus::RequestPending)) {
        // With permission already granted the status is final on construction and the user is not
        // asked.
        if (engine::Permission::HasUserAuthorizedPermission(engine::Permission::Notifications)) {
            *_status = PermissionStatus::Allowed;
            return;
        }
        // The callbacks hold only a weak reference, so an answer that arrives after the request
        // was dropped is ignored instead of writing to freed memory.
        std::weak_ptr<PermissionStatus> status = _status;
        engine::PermissionCallbacks callbacks;
        callbacks.PermissionGranted = [status](const std::string&) {
            if (auto s = status.lock()) *s = PermissionStatus::Allowed;
        };
        callbacks.PermissionDenied = [status](const std::string&) {
            if (auto s = status.lock()) *s = PermissionStatus::Denied;
        };
        engine::Permission::RequestUserPermission(engine::Permission::Notifications, callbacks);
    }
    PermissionStatus Status() const override { return *_status; }

private:
    // Shared so that the callbacks can reach the status without holding a pointer to the request
    // itself.
    std::shared_ptr<PermissionStatus> _status;
};
}  // namespace

// Channel ids are unique: registering an existing id replaces that channel in its place in the
// list.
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
    // The file is rewritten too, leaving an empty array rather than the old entries.
    _scheduled.clear();
    Write();
}

void LocalNotificationsSdk::CancelAllDisplayedNotifications() {
    ThrowIfScripted("Notifications.CancelAllDisplayedNotifications");
}

// Ids start at 1 and are not reused by this object, even after a cancel. An entry stays in the
// list after its fire time has passed, until everything is cancelled.
int LocalNotificationsSdk::SendNotification(const Notification& n, const std::string& channelId) {
    ThrowIfScripted("Notifications.SendNotification");
    int id = _nextId++;
    _scheduled.push_back({id, channelId, n});
    Write();
    return id;
}

std::shared_ptr<PermissionRequest> LocalNotificationsSdk::RequestPermission() {
    ThrowIfScripted("Notifications.RequestPermission");
    // A scripted refusal stands in for the device; otherwise the device's permission answers.
    if (ServicesSettings::Current().notifications.permission == "denied")
        return std::make_shared<LocalPermissionRequest>(PermissionStatus::Denied);
    return std::make_shared<DevicePermissionRequest>();
}

// Writes the full schedule each time, so the file does not depend on what it held before.
void LocalNotificationsSdk::Write() const {
    nlohmann::json arr = nlohmann::json::array();
    for (auto& s : _scheduled) {
        nlohmann::json j{{"id", s.id},
                         {"channel", s.channel},
                         {"title", s.n.title},
                         {"text", s.n.text},
                         {"fireTime", s.n.fireTime.ToIso()}};
        // The optional keys are left out when unset, so a reader must not expect them in each
        // entry.
        if (s.n.repeatInterval) j["repeatSeconds"] = s.n.repeatInterval->seconds;
        if (s.n.intentData) j["customData"] = *s.n.intentData;
        arr.push_back(j);
    }
    auto path = engine::Engine::Current().config().dataDir / FileName;
    std::ofstream f(path, std::ios::trunc);
    // A failed open is only logged: the in-memory schedule stays, and the next change tries to
    // write again.
    if (!f) {
        engine::Debug::LogWarning(std::string("Could not write ") + FileName);
        return;
    }
    f << arr.dump(2) << '\n';
}

}  // namespace sdk
