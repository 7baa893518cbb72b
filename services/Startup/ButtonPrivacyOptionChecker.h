#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/WiredEvent.h"
#include "services/Startup/ButtonPrivacyOption.h"

namespace Telvar::Ads {

// Shows the privacy button only while the consent form says privacy options are required.
class ButtonPrivacyOptionChecker : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Telvar.Ads.ButtonPrivacyOptionChecker")
    engine::Ref<ButtonPrivacyOption> _buttonPrivacyOption;
    engine::WiredEvent<> _onButtonStatusOn;
    engine::WiredEvent<> _onButtonStatusOff;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();
};

}  // namespace Telvar::Ads
