#pragma once
#include "engine/core/GameObject.h"

namespace Orvane::Rate {

// The rate-me popup as a template ("RatePopup"): its canvas, the sliding panel
// with five stars, the feedback panel and the submit buttons, wired to a
// RateManager on the root.
struct RatePopupTemplate {
    static constexpr const char* TemplateName = "RatePopup";
    static constexpr int SortingOrder = 800;
    static void Build(engine::GameObject& root);
};

}  // namespace Orvane::Rate
