#include "services/Startup/ButtonPrivacyOption.h"

#include "engine/core/GameObject.h"
#include "services/Startup/AdsStartupController.h"

namespace Telvar::Ads {

void ButtonPrivacyOption::Awake() {
    _btn.Reset(GetComponent<engine::Button>());
    if (_btn)
        _btn->onClick.AddListener([] {
            if (auto* startup = AdsStartupController::Instance.get()) startup->OpenPrivacyOptions();
        });
}

}  // namespace Telvar::Ads
