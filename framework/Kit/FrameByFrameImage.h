#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Plays a list of sprites on an image, one every m_timeWait seconds, counted in physics steps.
class FrameByFrameImage : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FrameByFrameImage")
    engine::Ref<engine::Image> m_Image;  // its own when not set
    float m_timeWait = 0.1f;
    std::vector<std::shared_ptr<engine::Sprite>> m_sprites;

    engine::Image* Image() const { return m_Image.get(); }
    bool IsVisible() const { return m_Image && m_Image->enabled(); }
    void SetVisible(bool visible) {
        if (m_Image) m_Image->set_enabled(visible);
    }
    engine::Vector3 Position() const;
    int Index() const { return m_index; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    int m_index = 0;
    float m_time = 0.0f;
};
