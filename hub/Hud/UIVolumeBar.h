#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The microphone level of the voice games, with its milestone marks.
class UIVolumeBar : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("UIVolumeBar")
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::Image> _microImage;
    std::vector<engine::Ref<engine::Image>> _milestoneImages;

    void UpdateVisual(float volume);
    void UpdateMilestoneColor(engine::Color color);
    // Only the milestone at index shows (none for an index outside the list).
    void ShowMilestone(int index);
    void Show();
    void Hide();
    void ShowIconMicro();
    void HideIconMicro();
};
