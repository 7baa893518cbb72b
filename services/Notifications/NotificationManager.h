#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "services/Notifications/NotificationConfig.h"

// At every launch: cancels every earlier reminder and schedules 30 daily ones.
class NotificationManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("NotificationManager")
    engine::Ref<NotificationConfig> _data;

protected:
    void Start() override;

private:
    void Schedule();
};
