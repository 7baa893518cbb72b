/*
 * Loads the reminder texts if none were assigned, then clears the old reminders and plans the new
 * ones through NotificationHelper. The helper must have run its Awake before Start gets here, or
 * nothing is scheduled.
 */
#include "services/Notifications/NotificationManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "services/Notifications/NotificationHelper.h"
#include "services/Notifications/NotificationSchedule.h"

void NotificationManager::Start() {
    if (!_data) _data.Reset(engine::Resources::Load<NotificationConfig>(NotificationConfig::ResourcePath));
    auto* helper = NotificationHelper::Instance.get();
    if (!helper) {
        engine::Debug::LogWarning("NotificationHelper not register");
        return;
    }
    // Must come before Schedule: the cancelling would otherwise wipe out the reminders just
    // planned.
    helper->Initialize(true);
    Schedule();
}

void NotificationManager::Schedule() {
    auto* helper = NotificationHelper::Instance.get();
    // Read once, so all the days are worked out from the same moment.
    auto now = engine::DateTime::Now();
    for (int i = 1; i <= NotificationSchedule::Days; ++i) {
        // The try sits inside the loop so that a day that fails is logged and the remaining days
        // still get their turn.
        try {
            if (!_data || _data->NotiContents().empty()) throw std::runtime_error("no notification texts");
            auto& contents = _data->NotiContents();
            auto& c = contents[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(contents.size())))];
            auto fire = NotificationSchedule::FireTime(now, i);
            helper->SendNotification(c.Tittle, c.Des, fire - now, nullptr, nullptr, "");
        } catch (const std::exception& ex) {
            engine::Debug::LogError("Notification of day " + std::to_string(i) + " skipped: " + ex.what());
        }
    }
}
