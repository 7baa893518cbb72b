#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Keeps its rectangle at an aspect ratio (width / height): one side follows the
// other, or the rectangle fits inside (or envelopes) its parent, centred.
class AspectRatioFitter : public Behaviour, public ILayoutController {
public:
    ENGINE_TYPE_NAME("AspectRatioFitter")
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1.0f;

    void SetLayout() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
