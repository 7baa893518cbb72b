#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Telvar::Ads {

// A button that reopens the privacy options form.
class ButtonPrivacyOption : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Telvar.Ads.ButtonPrivacyOption")
    engine::Ref<engine::Button> _btn;

protected:
    void Awake() override;
};

}  // namespace Telvar::Ads
