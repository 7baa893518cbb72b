#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// Plays a list of sprites on a sprite renderer, one every m_timeWait seconds, counted in physics steps.
class FrameByFrameSprite : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("FrameByFrameSprite")
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;  // its own when not set
    float m_timeWait = 0.1f;
    std::vector<std::shared_ptr<engine::Sprite>> m_sprites;

    engine::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.get(); }
    bool IsVisible() const { return m_spriteRenderer && m_spriteRenderer->enabled(); }
    void SetVisible(bool visible) {
        if (m_spriteRenderer) m_spriteRenderer->set_enabled(visible);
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
