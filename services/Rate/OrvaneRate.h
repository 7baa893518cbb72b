#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "services/Rate/RatePopupTemplate.h"

namespace Orvane::Rate {

// Makes a rate popup from its template under a parent and shows it.
class OrvaneRate : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Orvane.Rate.OrvaneRate")
    std::string rateTemplate = RatePopupTemplate::TemplateName;
    engine::Ref<engine::Transform> canvasTrans;

    void CallRatePopup();
};

}  // namespace Orvane::Rate
