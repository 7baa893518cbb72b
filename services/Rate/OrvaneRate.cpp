/*
 * Creates the popup by template name and shows it at once, going straight to ShowPopup, so the
 * conditions in CheckShowRate do not apply here.
 */
#include "services/Rate/OrvaneRate.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "services/Rate/RateManager.h"

namespace Orvane::Rate {

void OrvaneRate::CallRatePopup() {
    const engine::Prefab* prefab = engine::Prefabs::Get(rateTemplate);
    if (!prefab) {
        engine::Debug::LogError("No rate popup template named " + rateTemplate);
        return;
    }
    engine::GameObject* popup = engine::Instantiate(*prefab, canvasTrans.get());
    if (auto* rate = popup ? popup->GetComponent<RateManager>() : nullptr) rate->ShowPopup();
}

}  // namespace Orvane::Rate
