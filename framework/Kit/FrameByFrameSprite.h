#pragma once
#include "engine/render/SpriteRenderer.h"
#include "framework/Kit/FrameByFrame.h"

// Plays a list of sprites on a sprite renderer.
class FrameByFrameSprite : public FrameByFrame<FrameByFrameSprite, engine::SpriteRenderer> {
public:
    ENGINE_TYPE_NAME("FrameByFrameSprite")
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;  // its own when not set
    static constexpr auto kTarget = &FrameByFrameSprite::m_spriteRenderer;

    engine::SpriteRenderer* SpriteRenderer() const { return m_spriteRenderer.get(); }
};
